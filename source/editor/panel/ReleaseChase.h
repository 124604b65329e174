#pragma once

#include "panel/PadDisplays.h"

namespace tvl
{
/** The light that runs across the panel when the release lever is pulled. It leaves every key dim, except those of the
    effects that will be there when the lever returns.
*/
class ReleaseChase : private PanelContext
{
public:
    ReleaseChase (const PanelContext& context, PadDisplays& padDisplays) : PanelContext (context), pads (padDisplays) {}

    /** Lights the lever's position, and starts, hurries or ends the chase with it. */
    void showLeverPosition (int position);

    /** The chase timer's tick. */
    void stepReleaseChase();

private:
    void startReleaseChase();
    void stopReleaseChase();
    void setPace (int leverPosition);
    void moveLightOnStrip();
    void showSurvivors();

    PadDisplays& pads;
    int chaseStep = 0;
    bool chaseWithKzone = false;
};
} // namespace tvl
