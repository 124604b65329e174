#pragma once

#include "parameters/MicrosecondClock.h"

namespace tvl
{
/** Lets a roll jump once in 10 ms: of the wall clock while the host plays live, of audio while it renders or stalls.

    Audio thread only.
*/
class RollDebounce
{
public:
    explicit RollDebounce (MicrosecondClock);

    void beginBlock();

    /** Asks for one jump. */
    bool allowsJump();

private:
    /** 10.67 ms. */
    static constexpr int blocksPerInterval = 16;

    const MicrosecondClock clock;

    bool realTimeFlag = true;
    int blocksSinceCheck = 0;
    std::int64_t realTimeLastMicros = 0;

    std::int64_t lastTriggerMicros = 0;
    int blocksToWait = 0;
};
} // namespace tvl
