/*
 * Runs the same four tests on each row of a table of effects: moving knobs, moving options, hasty
 * changes to the next effect, and extreme settings. A row says how to switch its effect on and
 * off, which words to move and how far, and how loud or rough it may get. The fixture owns an
 * engine and a ClickListener, which plays a chord through it and measures what appears above 16
 * kHz. A change is made first and then judged by expectNoClick(), which carries the roughness it
 * leaves over to the next change.
 */
#include "dsp/FilterDesign.h"
#include "dsp/Knob.h"
#include "support/EngineRig.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

/** What every effect owes the people on the dance floor: no click and no runaway, whatever is done to it. */
namespace tvl::test
{
namespace
{
struct Control
{
    // The first word to write; offset is added to it. The value written is a share of maximum, so
    // a share of 1 writes maximum itself.
    Word word;
    int maximum = knobMaximum;

    /** Along a row of words. */
    int offset = 0;
};

using Controls = std::vector<Control>;
using Switch = std::function<void (EngineRig&, bool on)>;

// The rows of the table fill these fields by position, so a new field belongs at the end, with a
// default, or the values in the rows shift.
struct Effect
{
    // Ends up in the test's name, so it must be unique and made of letters, digits or underscores.
    // rowAfter() also finds a row by it.
    const char* name;
    Switch select;
    Controls knobs;
    Controls options;

    /** The highest peak allowed for an input at full scale. */
    float bound;

    /** It distorts, hisses or strikes by design, so a change is judged against how it sounds before and after. */
    bool isRough = false;

    /** What its filter adds above 16 kHz while it sweeps through there. */
    float sweepRoughness = 0.0f;

    /** It plays eight times faster: ramps get that much steeper, and the chord's top note would pass for a click. */
    bool racesUpwards = false;
};

template <typename Code>
Switch selects (Word word, Code code)
{
    // The word and code are captured by value, because the switch is kept in the table long after
    // this call. Off writes the enum's own none, so Code must have one.
    return [=] (EngineRig& rig, bool on) { rig.set (word, on ? code : Code::none); };
}

// ---- Isolate

const Controls isolateKnobs { { Word::isoHiVolume }, { Word::isoMidVolume }, { Word::isoLowVolume } };

Controls isolateOptions (int maximum)
{
    return { { Word::isolateLowMin, maximum }, { Word::isolateLowMax, maximum },  { Word::isolateMidMin, maximum },
             { Word::isolateMidMax, maximum }, { Word::isolateHighMin, maximum }, { Word::isolateHighMax, maximum },
             { Word::isolateFreq1, 2 },        { Word::isolateFreq2, 2 } };
}

const Controls cutAddOptions { { Word::isolateLowMin, 2 }, { Word::isolateLowMax, 2 },  { Word::isolateMidMin, 1 },
                               { Word::isolateMidMax, 2 }, { Word::isolateHighMin, 1 }, { Word::isolateHighMax, 2 } };

// ---- Scene

const Controls sceneKnobs { { Word::sceneVolume }, { Word::sub1Volume }, { Word::sub2Volume } };

Controls withEchoTimes (Controls options, int longest = 6)
{
    // Each tap has its own word in the row that starts at sceneSub1Time, so each becomes an option
    // of its own and is moved separately.
    for (int tap = 0; tap < numEchoTaps; ++tap)
        options.push_back ({ Word::sceneSub1Time, longest, tap });

    return options;
}

const Controls noiseOptions { { Word::sceneCenter, 2 },      { Word::sceneSub1Lower, 7 },
                              { Word::sceneSub1Upper, 3 },   { Word::sceneSub2ModType, 4 },
                              { Word::sceneSub2ResType, 2 }, { Word::sceneSub2ModResSelect, 1 } };

// These lists and the table are built in the order in which they stand in the file. The table
// copies the lists, so they must stay above it.
const Controls filterEchoOptions = withEchoTimes ({ { Word::sceneCenter, 2 },
                                                    { Word::sceneSub1Feedback, 2 },
                                                    { Word::sceneSub1Lower, 2 },
                                                    { Word::sceneSub1Upper, 2 },
                                                    { Word::sceneSub2ModType, 4 },
                                                    { Word::sceneSub2ResType, 2 },
                                                    { Word::sceneSub2ModResSelect, 1 } });

const Controls crushOptions =
    withEchoTimes ({ { Word::sceneCenter, 2 }, { Word::sceneSub1Feedback, 2 }, { Word::sceneSub2ModType, 4 } });

const Controls echoOptions = withEchoTimes ({ { Word::sceneCenter, 1 }, { Word::sceneSub2Type, 2 } }, 8);
const Controls spiralOptions = withEchoTimes ({ { Word::sceneCenter, 2 }, { Word::sceneSub2Type, 1 } });
const Controls reverbOptions { { Word::sceneCenter, 1 }, { Word::sceneSub1Time, 2 }, { Word::sceneSub2Type, 2 } };

// ---- Release

Switch pulls (ReleaseEffect effect)
{
    return [=] (EngineRig& rig, bool on)
    {
        // The effect is chosen in both directions, so that letting go is heard with the same
        // effect as the pull. Off returns the lever to 0 and marks it as returned.
        rig.set (Word::releaseEffect, effect);
        rig.set (Word::leverReturned, ! on);
        rig.set (Word::releaseLever, on ? leverWordsPerPosition : 0);
    };
}

// The lever takes the place of the knobs for the release effects, so the knob tests sweep it
// through its whole travel.
const Controls lever { { Word::releaseLever } };
const Controls releaseOptions {
    { Word::releaseArea, 8, 0 }, { Word::releaseArea, 8, 1 }, { Word::releaseArea, 8, 2 }, { Word::releaseFeedback, 1 }
};

// ---- K-ZONE

const Controls kzoneKnobs { { Word::kzoneLevelVolume }, { Word::pitchVolume } };

Controls kzoneOptions (Word trackEnabled)
{
    return { { trackEnabled, 1 }, { Word::pitchMinus, 11 }, { Word::pitchPlus, 11 } };
}

void holdRoll (EngineRig& rig, bool on)
{
    rig.set (Word::rollTrigger, on ? RollCode::start : RollCode::release);
}

void playLongSample (EngineRig& rig, bool on)
{
    // Static, because the engine is given a pointer and every rig in the run can share the one
    // sample. At its own speed, six seconds outlast NoKnobClicks, which listens for 9 × 0.25 =
    // 2.25 seconds.
    static const SampleBanks samples { { sine (311.0, 0.2f, seconds (6.0)) } };

    rig.engine.offerSamples (&samples);
    rig.set (Word::activeBank, on ? 1 : 0);
    rig.set (Word::padTrigger, on ? PadCode::start : PadCode::release);
}

// ---- The table

const std::vector<Effect> effects {
    // Isolate
    { "Isolator", selects (Word::isolateEffect, IsolateEffect::isolator), isolateKnobs, isolateOptions (3), 8.0f },
    { "CutAdd", selects (Word::isolateEffect, IsolateEffect::cutAdd), isolateKnobs, cutAddOptions, 12.0f },
    { "TransRoll", selects (Word::isolateEffect, IsolateEffect::transRoll), isolateKnobs, isolateOptions (2), 5.0f },
    { "GateDrive", selects (Word::isolateEffect, IsolateEffect::gateDrive), isolateKnobs, isolateOptions (2), 4.0f,
      true },

    // Scene. The spirals clip their loop, and the reverbs slide by whole frames; their own tests listen closer.
    { "BpfEcho", selects (Word::sceneEffect, SceneEffect::bpfEcho), sceneKnobs, filterEchoOptions, 8.0f },
    { "Echo", selects (Word::sceneEffect, SceneEffect::echo), sceneKnobs, echoOptions, 20.0f },
    { "Noise", selects (Word::sceneEffect, SceneEffect::noise), sceneKnobs, noiseOptions, 8.0f, true, 0.015f },
    { "SpiralUp", selects (Word::sceneEffect, SceneEffect::spiralUp), sceneKnobs, spiralOptions, 4.0f, true },
    { "ReverbUp", selects (Word::sceneEffect, SceneEffect::reverbUp), sceneKnobs, reverbOptions, 8.0f, true },
    { "HpfEcho", selects (Word::sceneEffect, SceneEffect::hpfEcho), sceneKnobs, filterEchoOptions, 8.0f },
    { "LpfEcho", selects (Word::sceneEffect, SceneEffect::lpfEcho), sceneKnobs, filterEchoOptions, 8.0f, false, 0.01f },
    { "CrushEcho", selects (Word::sceneEffect, SceneEffect::crushEcho), sceneKnobs, crushOptions, 8.0f, true },
    { "SpiralDown", selects (Word::sceneEffect, SceneEffect::spiralDown), sceneKnobs, spiralOptions, 4.0f, true },
    { "ReverbDown", selects (Word::sceneEffect, SceneEffect::reverbDown), sceneKnobs, reverbOptions, 8.0f, true },

    // Release
    { "ReleaseEcho", pulls (ReleaseEffect::echo), lever, releaseOptions, 2.1f },
    { "VinylBrake", pulls (ReleaseEffect::vinylBrake), lever, releaseOptions, 2.0f },
    { "BackSpin", pulls (ReleaseEffect::backSpin), lever, releaseOptions, 2.0f, false, 0.0f, true },

    // K-ZONE
    { "Roll", holdRoll, kzoneKnobs, kzoneOptions (Word::rollEnabled), 1.5f },
    { "SamplerPad", playLongSample, kzoneKnobs, kzoneOptions (Word::padEnabled), 2.0f },
};

const Effect& rowAfter (const Effect& effect)
{
    // This compares the name pointers, not their text. It works because a test parameter is a copy
    // of its row and holds the same pointer. The modulo makes the last row, SamplerPad, lead back
    // to Isolator.
    const auto row = std::ranges::find (effects, effect.name, &Effect::name) - effects.begin();
    return effects[static_cast<std::size_t> (row + 1) % effects.size()];
}

/** Plays a chord with a note in each band and listens above 16 kHz, where the chord has nothing and a click has. */
class ClickListener
{
public:
    explicit ClickListener (EngineRig& rigToPlay) : rig (rigToPlay) {}

    float roughnessOver (int frames)
    {
        float roughness = 0.0f;

        // Plays whole blocks, so a length that is no multiple of blockFrames is rounded up.
        for (int played = 0; played < frames; played += blockFrames)
        {
            auto block = nextOfChord();
            rig.process (block);
            // Four second-order sections in series are steep enough to hold back the note at 5003
            // Hz. Their states live on between calls, since restarting them in the middle of the
            // chord would itself sound like a click.
            DspFilters::biquadSeries (block, block, { treble, treble, treble, treble }, states);
            roughness = std::max (roughness, peak (block));
        }

        return roughness;
    }

    // At eight times the speed the 5003 Hz note would pass 16 kHz and be measured, while 907 Hz
    // only reaches 7256 Hz. Dropping the note is a sudden change as well, so some listening has to
    // go by before the next judgement.
    void leaveOutTopNote() { topNoteGain = 0.0f; }

private:
    StereoBlock nextOfChord()
    {
        // A whole number of cycles of each note, so the loop has no seam.
        static const std::array notes { sine (113.0, 0.2f, engineRateHz), sine (907.0, 0.2f, engineRateHz),
                                        sine (5003.0, 0.1f, engineRateHz) };
        StereoBlock block;

        for (auto& frame : block)
        {
            frame = notes[0][position] + notes[1][position] + notes[2][position] * topNoteGain;
            position = (position + 1) % engineRateHz;
        }

        return block;
    }

    EngineRig& rig;
    int position = 0;
    float topNoteGain = 1.0f;
    BiquadCoefficients treble = FilterDesign::highPass (FilterDesign::prewarped (16000.0));
    std::array<BiquadState, 4> states {};
};

class EveryEffect : public testing::TestWithParam<Effect>
{
protected:
    /** What a jump of 0.014 leaves above 16 kHz. Ramping a whole note in one block leaves a quarter of it. */
    float click = 0.002f;

    EveryEffect()
    {
        allowFor (effect);

        rig.set (Word::beatMs, 200);
        // The result is dropped on purpose: this covers the engine's fade-in and the start of the
        // treble filters, which no test should blame on its effect.
        listener.roughnessOver (seconds (0.05));
    }

    void allowFor (const Effect& heard)
    {
        isRough |= heard.isRough;

        if (heard.racesUpwards)
        {
            // The limit rises from 0.002 to 0.016. The factor applies anew on every call, so an
            // effect that races should be allowed for once per test.
            listener.leaveOutTopNote();
            click *= 8.0f;
        }
    }

    void set (const Control& control, double share)
    {
        rig.set (control.word, control.offset, std::lround (share * control.maximum));
    }

    void setAll (const Controls& controls, double share)
    {
        for (const auto& control : controls)
            set (control, share);
    }

    /** Listens to the change just made, for long enough that a smoothed knob can cross its whole range. */
    void expectNoClick (const testing::Message& change, float roughnessMeanwhile = 0.0f)
    {
        // The stretch after the change has to be measured before the change can be judged, as a
        // rough effect's limit depends on it. With 0.03 before and 0.05 after, the limit is 0.002
        // + 2 × 0.05 = 0.102, plus any sweep roughness. A plain effect gets no such allowance.
        const float during = std::max (roughnessMeanwhile, listener.roughnessOver (seconds (0.2)));
        const float after = listener.roughnessOver (seconds (0.05));

        EXPECT_LT (during, click + effect.sweepRoughness + (isRough ? 2.0f * std::max (before, after) : 0.0f))
            << change;
        EXPECT_LT (after, isRough ? 1.0f : click) << change;
        before = after;
    }

    const Effect& effect = GetParam();
    bool isRough = false;
    EngineRig rig;
    // Declared after rig, which it refers to.
    ClickListener listener { rig };
    float before = 0.0f;
};

using Message = testing::Message;

// Found by GoogleTest through the namespace of Effect, and used for the test names below. Without
// it the struct would be printed as raw bytes, which make no valid name.
void PrintTo (const Effect& effect, std::ostream* out)
{
    *out << effect.name;
}
} // namespace

TEST_P (EveryEffect, NoKnobClicks)
{
    setAll (effect.knobs, 0.5);
    effect.select (rig, true);
    expectNoClick (Message() << "switched on");

    for (const auto& knob : effect.knobs)
    {
        // From the middle to the top, then across the whole range in one step. Ending at 0.5 puts
        // the knob back in the middle before the next one moves.
        for (double share : { 1.0, 0.0, 0.7, 0.5 })
        {
            set (knob, share);
            expectNoClick (Message() << "word " << static_cast<int> (knob.word) << " to " << share);
        }
    }
}

TEST_P (EveryEffect, NoOptionClicks)
{
    effect.select (rig, true);

    for (double knobs : { 0.2, 0.9 })
    {
        setAll (effect.knobs, knobs);
        setAll (effect.options, 0.0);
        expectNoClick (Message() << "options to 0 and knobs to " << knobs);

        // An option stays at its maximum once set, so later ones are tried on top of the earlier
        // ones. The second round then drops them all to 0 at once, and that is judged too.
        for (const auto& option : effect.options)
        {
            set (option, 1.0);
            expectNoClick (Message() << "word " << static_cast<int> (option.word) << " with knobs at " << knobs);
        }
    }
}

TEST_P (EveryEffect, NoChangeOfEffectClicksHoweverHasty)
{
    const auto& next = rowAfter (effect);
    allowFor (next);
    // Lets the loss of the top note, if allowFor() has just dropped it, go by unjudged.
    listener.roughnessOver (seconds (0.5));

    for (const auto* each : { &effect, &next })
        setAll (each->knobs, 0.3);

    // In the fade-out, at the switch, in the fade-in and after it.
    for (int gap : { 2, 5, 7, 12 })
    {
        effect.select (rig, true);
        expectNoClick (Message() << "switched on");
        float roughness = 0.0f;

        // Each throw is followed by a gap, so with a gap of 2 the next effect comes on just two
        // blocks after this one was last told to stop. The roughness of these steps is handed to
        // expectNoClick() below, which would otherwise miss it.
        for (bool on : { false, true, false })
        {
            effect.select (rig, on);
            roughness = std::max (roughness, listener.roughnessOver (blocks (gap)));
        }

        next.select (rig, true);
        expectNoClick (Message() << "to " << next.name << " in steps of " << gap << " blocks", roughness);
        next.select (rig, false);
    }
}

TEST_P (EveryEffect, StaysBoundedAtTheExtremes)
{
    const auto input = noise (1.0f, seconds (1.0));
    effect.select (rig, true);

    for (auto [knobs, options] : { std::pair { 1.0, 1.0 }, { 1.0, 0.0 }, { 0.0, 1.0 } })
    {
        setAll (effect.knobs, knobs);
        setAll (effect.options, options);
        ASSERT_LT (peak (rig.play (input)), effect.bound) << "knobs at " << knobs << ", options at " << options;
    }

    // Default-seeded, so every run draws the same settings and a failure can be repeated.
    std::mt19937 random;

    for (int round = 0; round < 16; ++round)
    {
        // The share is 0 or 1, so each control jumps between its ends. The rig is not reset, so
        // whatever still rings from one round meets the settings of the next.
        for (const auto* controls : { &effect.knobs, &effect.options })
            for (const auto& control : *controls)
                set (control, static_cast<double> (random() % 2));

        // Rounds 3, 7, 11 and 15 have the long beat, so the beat time also leaps both ways while
        // sound is in the engine.
        rig.set (Word::beatMs, round % 4 == 3 ? 3000 : 120);
        ASSERT_LT (peak (rig.play (between (input, 0, seconds (0.2)))), effect.bound) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P (, EveryEffect, testing::ValuesIn (effects), testing::PrintToStringParamName());
} // namespace tvl::test
