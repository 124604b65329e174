/*
 * Moves a fractional read head towards a target delay. Steering sets an acceleration once per
 * block; reading then applies it frame by frame and interpolates between neighbouring frames, so
 * each steer takes effect in the read that follows. Close to the target the head slows to a creep,
 * and only a head that slow is brought to a stop.
 */
#include "scene/SpiralDelay.h"

#include "scene/SceneKnobs.h"

namespace tvl::SceneFx
{
namespace
{
constexpr float creepingRate = 0.01f;
constexpr float stoppableRate = 0.011f;
constexpr float fastestShrinking = -2.0f;
constexpr float fastestGrowth = 0.8f;
constexpr float wobbleStep = 1.0f / 480000.0f;

/** SpiralUp shortens its loop in a rush and lets it out slowly. */
float topRate (SpiralType type, bool growing)
{
    if (! type.isUp)
        return 0.17001048f;

    return growing ? 0.1f : 0.7019171f;
}

void land (SpiralDelay& delay, int targetFrames)
{
    if (delay.frames != targetFrames)
    {
        // The whole frames already match, so only a fraction is left: from 4,800.4 to 4,800 the
        // slack starts at 0.4, and the reading point does not jump.
        delay.slack.jumpTo (static_cast<float> (delay.frames - targetFrames));
        delay.slack.moveTo (0.0f);
    }

    delay.frames = targetFrames;
    delay.rate = delay.rateStep = 0.0f;
}
} // namespace

void steerDelay (SpiralDelay& delay, SpiralType type, int targetFrames, int beatFrames)
{
    const int framesToGo = targetFrames - static_cast<int> (delay.frames);

    if (framesToGo == 0)
    {
        // A faster head is let through, and is steered back once it is past the target.
        if (std::abs (delay.rate) < stoppableRate)
            land (delay, targetFrames);

        return;
    }

    const float direction = framesToGo > 0 ? 1.0f : -1.0f;
    const float speed = direction * delay.rate;
    const int distance = std::min (std::abs (framesToGo), beatFrames);

    if (speed > creepingRate && distance < framesPerMs)
    {
        delay.rateStep = direction * (creepingRate - speed) / static_cast<float> (std::max (distance, blockFrames));
        return;
    }

    // The pull stays strong until late: half a beat away it is 1 - 0.5^3 = 0.875, a tenth of a
    // beat away still 0.271.
    const float urge = 1.0f - power (1.0f - progress (distance, 0, beatFrames), 3);
    const float wantedSpeed = creepingRate + topRate (type, framesToGo > 0) * urge;
    const float inertiaFrames = type.loop == SpiralType::Loop::gentle ? 96.0f : 48.0f;
    delay.rateStep = direction * (wantedSpeed - speed) / inertiaFrames;
}

StereoBlock readGliding (SpiralDelay& delay, const DelayLine& line)
{
    // All that the head can reach within a block, at either of its top speeds.
    constexpr int framesBefore = 5;
    std::array<Frame, 4 * blockFrames> window;

    const int windowDelay = static_cast<int> (delay.frames) + framesBefore;
    line.read (windowDelay, window);

    const auto slack = delay.slack.nextBlock();
    StereoBlock block;

    for (int i = 0; i < blockFrames; ++i)
    {
        delay.rate = std::clamp (delay.rate + delay.rateStep, fastestShrinking, fastestGrowth);
        delay.frames += delay.rate;

        const double frames = delay.frames + slack[i] + delay.wobble.next (wobbleStep, wobbleStep);
        const int whole = static_cast<int> (frames);
        // With the head at rest on 480 the window opens at 485, so the first output lies at index
        // 5 and its older neighbour at 4.
        const int position = windowDelay + i - whole;
        block[i] = crossfade (window[position], window[position - 1], static_cast<float> (frames - whole));
    }

    return block;
}
} // namespace tvl::SceneFx
