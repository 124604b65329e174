/*
 * Checks in the rendered sound that held nudge keys shift the repeats, and that the percentage
 * shown agrees. The manager's clock and the audio move separately: rig.advance() makes ticks
 * without audio, and firstSoundIn() plays audio, which hands the waiting ticks to the beat clock.
 */
#include "processor/BlockDriver.h"
#include "parameters/Tempo.h"
#include "support/Listening.h"
#include "support/ManagerRig.h"

#include <gtest/gtest.h>

namespace tvl::test
{
TEST (BlockDriver, EachTickOfANudgeKeyMovesTheRepeatsByAMillisecond)
{
    for (auto [key, shiftMs] : { std::pair { Param::nudgePlus, 21 }, std::pair { Param::nudgeMinus, -21 } })
    {
        ManagerRig rig;
        ProcessorMessageQueue messages;
        BlockDriver driver (rig.manager, messages, getTimeMicros);

        // Gives the buffer's length if nothing sounds, far outside the tolerance below. Some calls
        // just play on and ignore the result.
        const auto firstSoundIn = [&] (double duration)
        {
            std::vector<float> left (seconds (duration)), right (left);
            driver.processAt48k (left, right);
            return std::ranges::find_if (left, [] (float sample) { return std::abs (sample) > 1.0e-5f; })
                   - left.begin();
        };

        rig.tapKey (Param::hihat);
        rig.manager.setRawValue (Param::kzoneDspPosition, 3);
        rig.manager.setRawValue (Param::kzoneTouch, 1);
        firstSoundIn (0.4);

        rig.manager.setRawValue (key, 1);
        rig.advance (21 * 25);

        // After 400 ms the next beat is 100 ms away, so the repeat comes at 121 or 79 ms.
        EXPECT_NEAR (firstSoundIn (0.2) - BlockDriver::latencyFrames, (100 + shiftMs) * framesPerMs, blockFrames);

        // What the clock has taken and what it has yet to take both count, once. A beat lasts 500 ms.
        rig.advance (21 * 25);
        // 42 ms of 500 is 8.4 %, and the integer division gives 8 or -8.
        EXPECT_EQ (rig.displays.at (Display::sevenSegments), 2 * shiftMs / 5);
        firstSoundIn (0.1);
        EXPECT_EQ (Tempo::nudgePercent (rig.manager.controls()), 2 * shiftMs / 5);
    }
}
} // namespace tvl::test
