/*
 * Renders a piece in stretches and reads the recording back as beats. The recording's length is
 * the playing position, so each call to playUntil carries on where the last one stopped, and a key
 * pressed in between acts from there.
 */
#include "Performance.h"

namespace tvl::test
{
void Performance::playUntil (double beat)
{
    Signal input;

    for (int frame = static_cast<int> (recording.size()); frame < frameOf (beat); ++frame)
    {
        const double now = frame / framesPerBeat();

        if (inputAt)
            input.push_back (inputAt (now));
        else
            input.push_back (inputTellsTime ? Frame { static_cast<float> (now), 1.0f } : Frame {});
    }

    const auto played = play (input);
    recording.insert (recording.end(), played.begin(), played.end());
}

void Performance::hitAt (double beat, Param key)
{
    playUntil (beat);
    hit (key);
}

void Performance::loadBlips()
{
    constexpr int length = 800;
    const auto banks = std::make_shared<SampleBanks>();
    Customization customization;

    for (int pad = 0; pad < numPads; ++pad)
    {
        banks->slots[pad] = constant (0.1f * static_cast<float> (pad + 1), length);
        customization.slots[pad] = { .loaded = true, .end = length, .sampleRateHz = engineRateHz };
    }

    customization.banks = banks;
    customize (customization);
    automate (Param::bank1, 1);
}

std::vector<double> Performance::onsets (double start, std::optional<Param> blipsOf) const
{
    constexpr float threshold = 1.0e-5f;
    constexpr int pause = 200, fadeIn = 300;

    const auto sound = output();
    std::vector<double> beats;
    int lastSound = -pause;

    // The level is read fadeIn frames after a start, so a sound that begins in the last 300 frames
    // is not reported.
    for (int i = 0; i + fadeIn < std::ssize (sound); ++i)
    {
        if (sound[i].peak() < threshold)
            continue;

        // The exchange stands first so that it runs for each loud frame, also before `start`;
        // otherwise a sound already going on at `start` would count as new.
        const bool begins = i - std::exchange (lastSound, i) >= pause && i >= frameOf (start);

        if (begins && (! blipsOf || std::lround (sound[i + fadeIn].left * 10.0f) == padButtons.offsetOf (*blipsOf) + 1))
            beats.push_back (i / framesPerBeat());
    }

    return beats;
}

double Performance::heardAt (double beat) const
{
    const auto frame = output()[frameOf (beat)];
    // A gain of 0.5 turns beat 3 into 1.5 over 0.5, which is still 3.
    return frame.left / frame.right;
}
} // namespace tvl::test
