#pragma once

#include "panel/PanelContext.h"

namespace tvl
{
/** Keeps everything that blinks in step. */
class Blinker : private PanelContext
{
public:
    explicit Blinker (const PanelContext&);

    /** Only an effect's key and a bank's light answer. An effect that starts to blink restarts the phase. */
    void setBlinkState (Param, bool on);

    /** The blinking that says what will be there once the release lever has returned. */
    void setReleaseBlink (Param, bool on);

    void setTempoBlink (bool on);

    /** The blink timer's tick. */
    void flipPhase();

private:
    void setOverDubBlink (bool on);
    void restartBlinkPhase();
    void setBlinkPhase (BlinkState);

    std::vector<BlinkControlInterface*> blinkList;
    BlinkState phase = BlinkState::secondPhase;
};
} // namespace tvl
