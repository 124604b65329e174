#pragma once

namespace tvl
{
/** Where the beat roll stands, as the trigger logic sees it. */
enum class RollStatus
{
    idle = 1,
    running = 3,
    rearmed = 4, ///< Its next repeat makes a new recording.
    runningFromOffset = 5
};

/** What a running roll plays when another pad is chosen. The factory setting behaves as `plain`. */
enum class RollMode
{
    plain = 0, ///< A longer or shorter piece of what it first caught.
    slip = 1,  ///< Whatever the input plays from the next quarter beat on.
    divide = 2 ///< A piece of what it first caught, taken from the beat that the bar has reached.
};
} // namespace tvl
