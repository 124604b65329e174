#pragma once

namespace tvl
{
/** A value that bounces between -1 and 1. */
struct Triangle
{
    float value = 0.0f;
    bool rising = true;

    float next (float stepUp, float stepDown)
    {
        value += rising ? stepUp : -stepDown;

        if (value > 1.0f || value < -1.0f)
        {
            rising = value < 0.0f;
            value = (rising ? -2.0f : 2.0f) - value;
        }

        return value;
    }
};
} // namespace tvl
