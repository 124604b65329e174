/*
 * Checks the roll, which captures the input from a start code on and then jumps about in that
 * recording. RollRig feeds one long input in pieces and counts the frames played, so a test can
 * work out which input frame should be heard after a jump and compare the two, often exactly.
 * Noise serves for finding positions, because neighbouring frames differ; low sines serve for
 * finding clicks, because their own steps are small. Codes act on the audio played after them, so
 * the order of the roll calls is the timeline of each test.
 */
#include "KzoneRig.h"

namespace tvl::test
{
namespace
{
/** Plays one long input piece by piece, so that what comes out can be found in it. */
struct RollRig : KzoneRig
{
    explicit RollRig (Signal programme = noise (0.5f, seconds (2))) : input (std::move (programme)) {}

    Signal run (int frames)
    {
        // `now` counts the input frames played so far, and so is also the input position of the
        // next frame. The input must be long enough for the whole test.
        now += frames;
        return play (between (input, now - frames, now));
    }

    Signal roll (RollCode code, int frames, int offsetMs = 0)
    {
        set (Word::rollTrigger, code);
        // The offset is written every time, so a call without one sends 0 and does not inherit the
        // offset of an earlier jump.
        set (Word::triggerDelayMs, offsetMs);
        return run (frames);
    }

    /** How far the output of a jump, once its fades are over, is from the input that starts at `position`. */
    float errorAfterJump (Excerpt output, int position) const
    {
        // The old sound fades out for fadeFrames, then `position` is heard as the new one fades
        // in. Both sides skip that second fade, which leaves the stretch at full level.
        return largestDifference (from (output, 2 * fadeFrames), from (input, position + fadeFrames));
    }

    /** The same for a jump to the live input; call it straight after. */
    float errorFromLive (const Signal& output) const
    {
        // The input moves on during the fade-out, so at the landing it is fadeFrames past the
        // frame this output began with. That beginning is found from `now`, which must still mark
        // the end of the output.
        return errorAfterJump (output, now - static_cast<int> (output.size()) + fadeFrames);
    }

    float errorOfLive (RollCode code, int offsetMs = 0) { return errorFromLive (roll (code, blocks (30), offsetMs)); }

    Signal input;
    int now = 0;
};

constexpr int beat = seconds (0.25);
constexpr float rounding = 1.0e-5f;
} // namespace

TEST (Roll, TheFirstPassIsTheInputAtAnyLevel)
{
    for (int level : { 0, 60, 128, 255 })
    {
        RollRig rig;
        rig.set (Word::kzoneLevelVolume, level);
        const auto output = rig.roll (RollCode::start, blocks (30));
        // Any level but the centre has to be ramped to first, so the comparison starts after that
        // fade.
        const int settled = level == 128 ? 0 : fadeFrames;

        EXPECT_LT (largestDifference (from (output, settled), from (rig.input, settled)), rounding) << level;
    }
}

TEST (Roll, RepeatsWhatItCapturedAtEveryLengthAndLetsGo)
{
    for (int length : { blocks (15), blocks (94), beat })
    {
        SCOPED_TRACE (length);
        RollRig rig;
        rig.run (beat);
        rig.roll (RollCode::start, length);

        // The capture began at input frame `beat`. A repeat lands one frame after the start of its
        // capture, hence beat + 1 here and the other + 1 positions below.
        for (int repeat = 0; repeat < 3; ++repeat)
            EXPECT_EQ (rig.errorAfterJump (rig.roll (RollCode::restart, length), beat + 1), 0.0f);

        EXPECT_EQ (rig.errorOfLive (RollCode::release), 0.0f);
    }
}

TEST (Roll, ALateStartReachesBackToItsBeat)
{
    // Starting here, the reach crosses the end of the input history.
    constexpr int start = 65536;

    RollRig rig;
    rig.run (start);
    rig.set (Word::lateStart, true);
    rig.set (Word::lateOffsetMs, 15);
    rig.roll (RollCode::start, beat);
    rig.set (Word::lateStart, false);

    // Fifteen milliseconds are 15 * 48 = 720 frames, so the capture begins at 65536 - 720 = 64816
    // and the repeat lands on 64817.
    EXPECT_EQ (rig.errorAfterJump (rig.roll (RollCode::restart, beat), start - 15 * framesPerMs + 1), 0.0f);
}

TEST (Roll, AStartDuringTheLastReleaseNeitherClicksNorMissesItsBeat)
{
    RollRig rig (sine (110.0, 0.5f, seconds (2)));
    rig.roll (RollCode::start, beat);
    rig.roll (RollCode::restart, blocks (94));
    // One block is shorter than the release fade, so the next start arrives while that fade is
    // still running.
    auto output = rig.roll (RollCode::release, blockFrames);

    const int start = rig.now;
    output = output + rig.roll (RollCode::start, beat);

    // The tone itself moves by at most 0.5 * 2 * pi * 110 / 48000 = 0.0072 a frame, so the limit
    // is about twice its own slope.
    EXPECT_LT (largestStep (output), 0.015f);
    EXPECT_EQ (rig.errorAfterJump (rig.roll (RollCode::restart, beat), start + 1), 0.0f);
}

TEST (Roll, EachJumpLandsWhereItsCodeSays)
{
    constexpr int step = blocks (30);

    RollRig rig;
    rig.roll (RollCode::start, beat);

    // An offset counts from the start of the capture: 100 ms * 48 + 1 = 4801. The loop code then
    // returns to the same place without being given the offset again.
    EXPECT_EQ (rig.errorAfterJump (rig.roll (RollCode::jumpToOffset, step, 100), 4801), 0.0f);
    EXPECT_EQ (rig.errorAfterJump (rig.roll (RollCode::loop, step), 4801), 0.0f);

    // These two count the time since the jump to the offset.
    EXPECT_EQ (rig.errorAfterJump (rig.roll (RollCode::catchUp, step), 2 * step), 0.0f);
    EXPECT_EQ (rig.errorAfterJump (rig.roll (RollCode::catchUpOffset, step, 10), 3 * step + 480), 0.0f);

    // A negative offset is held at the start of the capture.
    EXPECT_EQ (rig.errorAfterJump (rig.roll (RollCode::jumpToOffset, step, -5), 1), 0.0f);
    // No fade is skipped here: the anchor code is heard from the start of the capture in its very
    // first frame.
    EXPECT_EQ (largestDifference (rig.roll (RollCode::anchor, step), from (rig.input, 1)), 0.0f);

    // Where nothing has been recorded yet, the input is heard.
    EXPECT_LT (rig.errorOfLive (RollCode::jumpToOffset, rig.now / framesPerMs - 10), rounding);
    EXPECT_LT (rig.errorOfLive (RollCode::catchUpOffset, 5000), rounding);

    // The new capture begins one fade after the code arrives, so this has to be worked out before
    // the roll advances `now`.
    const int recaptured = rig.now + fadeFrames;
    EXPECT_LT (rig.errorOfLive (RollCode::recapture), rounding);
    EXPECT_EQ (rig.errorAfterJump (rig.roll (RollCode::restart, step), recaptured + 1), 0.0f);
}

TEST (Roll, NoJumpClicksHoweverSoonItFollowsTheLast)
{
    for (int knob : { 128, 0, 255 })
    {
        RollRig rig (sine (110.0, 0.5f, seconds (2)));
        rig.set (Word::pitchVolume, knob);
        auto output = rig.roll (RollCode::start, beat);

        // The gaps shrink down to a single block, so that jumps also arrive in the middle of
        // earlier fades.
        for (int gap : { 60, 7, 3, 1 })
            for (auto code : { RollCode::restart, RollCode::jumpToOffset, RollCode::loop, RollCode::catchUp })
                output = output + rig.roll (code, blocks (gap), 20);

        output = output + rig.roll (RollCode::recapture, blocks (6));
        output = output + rig.roll (RollCode::release, blocks (20));

        EXPECT_LT (largestStep (output), 0.025f) << "knob " << knob;
        EXPECT_EQ (rig.errorOfLive (RollCode::none), 0.0f);
    }
}

TEST (Roll, TheLevelKnobCrossesFromTheInputToTheRepeatsAndMuteLeavesTheInput)
{
    struct Case
    {
        int level;
        bool enabled;
        float repeats, input;
    };

    KzoneRig rig;
    rig.set (Word::rollTrigger, RollCode::start);
    // The captured beat is on the left only and the later input on the right only, so one output
    // frame shows both gains separately.
    rig.play (Signal (beat, { 1.0f, 0.0f }));
    rig.set (Word::rollTrigger, RollCode::restart);

    for (auto [level, enabled, repeats, input] : { Case { 2, true, 0.0f, 1.0f },
                                                   { 63, true, 0.75f, 0.75f },
                                                   { 124, true, 1.0f, 0.0f },
                                                   { 255, true, 1.0f, 0.0f },
                                                   { 128, false, 0.0f, 1.0f } })
    {
        rig.set (Word::kzoneLevelVolume, level);
        rig.set (Word::rollEnabled, enabled);
        EXPECT_EQ (rig.play (Signal (blocks (12), { 0.0f, 1.0f })).back(), (Frame { repeats, input })) << level;
    }
}

TEST (Roll, ThePitchKnobReachesItsRangeEitherWayAndStaysInTime)
{
    struct Case
    {
        int knob, range;
        double ratio;
    };

    // The knob is even in pitch, not in ratio: 193 is halfway from 131 to 255, and half an octave
    // up is 1.4142, not 1.5.
    for (auto [knob, range, ratio] :
         { Case { 0, 11, 0.5 }, { 255, 11, 2.0 }, { 0, 0, 0.9432 }, { 255, 6, 1.4142 }, { 193, 11, 1.4142 } })
    {
        SCOPED_TRACE (ratio);

        RollRig rig (sine (3000.0, 0.5f, 2 * beat) + silence (4 * beat));
        rig.set (Word::pitchVolume, knob);
        rig.set (knob < 128 ? Word::pitchMinus : Word::pitchPlus, range);
        rig.roll (RollCode::start, 3 * beat);
        rig.roll (RollCode::restart, fadeFrames);
        const auto repeat = rig.run (3 * beat - fadeFrames);

        EXPECT_NEAR (pitchHz (between (repeat, fadeFrames, beat)) / 3000.0, ratio, 0.01 * ratio);
        // The tone lasts two beats at any pitch. Played merely slower or faster, it would last
        // four beats at 0.5 and one at 2.0.
        EXPECT_NEAR (soundingFrames (repeat, 0.1f), 2 * beat, 1200);
    }
}

TEST (Roll, ThrowingThePitchKnobAboutNeverOvershootsAndEndsBackInTime)
{
    RollRig rig (sine (110.0, 0.5f, seconds (2)));
    rig.roll (RollCode::start, seconds (1));
    const int landed = rig.now + fadeFrames;
    auto output = rig.roll (RollCode::restart, blocks (20));

    for (int length : { 40, 8, 3 })
        for (int knob : { 0, 255, 128, 124, 100, 140, 131 })
        {
            rig.set (Word::pitchVolume, knob);
            output = output + rig.run (blocks (length));
        }

    EXPECT_LT (largestStep (output), 0.025f);
    EXPECT_LT (peak (output), 0.8f);

    rig.set (Word::pitchVolume, 128);
    rig.run (fadeFrames);
    // This is where the repeat would be had the knob never moved, so any time gained or lost on
    // the way shows up as a difference.
    const int position = rig.now - landed + 1;
    EXPECT_EQ (largestDifference (rig.run (blocks (20)), from (rig.input, position)), 0.0f);
}

TEST (Roll, TheWindowHoldsThePitchBackAndThenFollowsTheKnobToEitherSide)
{
    RollRig rig (sine (3000.0, 0.5f, seconds (2)));
    rig.set (Word::rollWindow, true);
    rig.set (Word::pitchVolume, 0);
    rig.roll (RollCode::start, 3 * beat);
    EXPECT_EQ (rig.errorAfterJump (rig.roll (RollCode::restart, beat), 1), 0.0f);

    // The knob crosses from one end to the other while the window still holds the pitch, so the
    // old side must not be remembered.
    rig.set (Word::pitchVolume, 255);
    rig.run (blocks (20));
    rig.set (Word::rollWindow, false);
    EXPECT_NEAR (pitchHz (from (rig.run (beat), fadeFrames)), 6000.0, 60.0);
}

TEST (Roll, JumpsBackBeforeItsTapeRunsOutUnlessItIsBeingReleased)
{
    constexpr int tapeFrames = 655360;
    RollRig rig (noise (0.5f, seconds (15)));

    // Left alone, it starts again in the first block after 576,863 frames.
    rig.roll (RollCode::start, 576864);
    EXPECT_EQ (rig.errorAfterJump (rig.run (tapeFrames - 576864), 1), 0.0f);

    // From a late offset the end comes much sooner, and is left in a fade.
    rig.roll (RollCode::jumpToOffset, fadeFrames, 13500);
    const auto nearTheEnd = rig.run (beat);
    // Finds the landing on input frame 1. The search uses a frame one fade later, because only at
    // full level does the output equal the input exactly.
    const auto top = std::ranges::find (nearTheEnd, rig.input[1 + fadeFrames]) - nearTheEnd.begin() - fadeFrames;
    // The offset is frame 13500 * 48 = 648000, which leaves 7360 frames of tape; the jump must
    // have landed before frame 6240.
    ASSERT_LT (top, tapeFrames - 13500 * framesPerMs - 1120);
    EXPECT_LT (nearTheEnd[top].peak(), 0.01f);

    // Only 655360 - 13630 * 48 = 1120 frames are left here, so the release meets the end of the
    // tape and must still lead to the live input.
    rig.roll (RollCode::jumpToOffset, blocks (6), 13630);
    rig.roll (RollCode::release, 2 * fadeFrames);
    EXPECT_EQ (rig.errorOfLive (RollCode::none), 0.0f);
}
} // namespace tvl::test
