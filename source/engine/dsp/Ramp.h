#pragma once

#include "dsp/Block.h"

namespace tvl
{
/** Every gain change takes five blocks (3.3 ms): too quick to hear as a fade, too slow to click. */
inline constexpr int rampBlocks = 5;
inline constexpr float rampStep = 1.0f / (rampBlocks * blockFrames);

/** The values that a straight line takes over the next block; `value` is left at the last of them. */
inline MonoBlock walkBlock (float& value, float step)
{
    MonoBlock values;

    if (step == 0.0f)
        values.fill (value);
    else
        for (auto& next : values)
            next = (value += step);

    return values;
}

/** A value that approaches its target in a straight line and lands on it exactly, at the end of a block. */
class Ramp
{
public:
    constexpr Ramp() = default;
    constexpr explicit Ramp (float initial) : current (initial), destination (initial) {}

    void jumpTo (float value) { *this = Ramp (value); }

    /** Heads for a new target. Asking again for the same one lets the ramp run on. */
    void moveTo (float target, int blocks = rampBlocks)
    {
        if (target != destination)
            restartTo (target, blocks);
    }

    /** Starts afresh from the value reached, even towards the same target. */
    void restartTo (float target, int blocks = rampBlocks)
    {
        destination = target;
        step = (target - current) * (1.0f / static_cast<float> (blocks * blockFrames));
        blocksLeft = blocks;
    }

    /** One value per frame, and the end of the block. */
    MonoBlock nextBlock()
    {
        const auto values = walkBlock (current, step);
        endBlock();
        return values;
    }

    /** For a value that is already smooth from block to block: joins the last one to this. */
    MonoBlock glideThroughBlock (float target)
    {
        moveTo (target, 1);
        return nextBlock();
    }

    /** For loops that take their values frame by frame; they call endBlock() themselves. */
    float next() { return current += step; }

    void endBlock()
    {
        if (blocksLeft > 0 && --blocksLeft == 0)
            jumpTo (destination);
    }

    float value() const { return current; }
    float target() const { return destination; }
    bool isMoving() const { return blocksLeft > 0; }

private:
    float current = 0.0f;
    float destination = 0.0f;
    float step = 0.0f;
    int blocksLeft = 0;
};

/** Fade out, switch in the silence, fade in. Either way runs at the ramp rate from the level reached:

        if (wanted != current)
            fade.fadeOut();

        scale (block, fade.nextBlock());

        if (fade.endBlock())
        {
            current = wanted;
            fade.fadeIn();
        }
*/
class Fade
{
public:
    constexpr Fade() = default;
    constexpr explicit Fade (float initial) : level (initial) {}

    void jumpTo (float value) { *this = Fade (value); }
    void fadeOut() { step = -rampStep; }
    void fadeIn() { step = rampStep; }

    void fadeInFromSilence()
    {
        level = 0.0f;
        fadeIn();
    }

    /** A fade towards the end that it is already at stays there. */
    float next() { return std::clamp (level += step, 0.0f, 1.0f); }

    MonoBlock nextBlock()
    {
        auto values = walkBlock (level, step);

        for (auto& value : values)
            value = std::min (std::max (value, 0.0f), 1.0f);

        return values;
    }

    /** Comes to rest at whichever end is within a step. True if that is silence. */
    bool endBlock()
    {
        if (level > 1.0f - rampStep)
            jumpTo (1.0f);
        else if (level < rampStep)
            jumpTo (0.0f);

        return level == 0.0f;
    }

    float value() const { return level; }
    bool isFadingOut() const { return step < 0.0f; }
    bool isFadingIn() const { return step > 0.0f; }
    bool isSteady() const { return step == 0.0f; }

private:
    float level = 1.0f;
    float step = 0.0f;
};

/** A level between 0 and 1 that is pushed open or shut by one ramp step at a time. */
class Gate
{
public:
    constexpr Gate() = default;
    constexpr explicit Gate (float initial) : level (initial) {}

    void jumpTo (float value) { *this = Gate (value); }

    float next (bool open)
    {
        const float pushed = level + (open ? rampStep : -rampStep);
        shut = pushed < 0.0f;
        return level = std::clamp (pushed, 0.0f, 1.0f);
    }

    MonoBlock nextBlock (bool open)
    {
        MonoBlock values;

        if (level == (open ? 1.0f : 0.0f))
            values.fill (next (open));
        else
            for (auto& value : values)
                value = next (open);

        return values;
    }

    float value() const { return level; }

    /** True when the last push found the gate closed: what it guards can be changed unheard. */
    bool isShut() const { return shut; }

private:
    float level = 0.0f;
    bool shut = false;
};
} // namespace tvl
