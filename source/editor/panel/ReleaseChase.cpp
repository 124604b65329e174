/*
 * Runs a light over the effect keys, one step for each tick of the chase timer, and over the
 * K-ZONE keys and strip too if K-ZONE was on at the start. showLeverPosition() drives it: leaving
 * rest starts the chase, a further move changes its pace, and a return to rest ends it. A chase
 * that runs its course shows which effects will survive, and the return to rest then sends out the
 * keys' real values.
 */
#include "panel/ReleaseChase.h"

#include "widgets/WidgetStepLed.h"

namespace tvl
{
using namespace Errands;
using Flags = WidgetKzoneControl::Flags;

namespace
{
/** For each position of the lever, from the first that is pulled. */
constexpr std::array stepMs { 45, 35, 25 };

/** A key, and the step at which the light reaches it. */
struct Station
{
    Param key;
    int step;
};

// clang-format off
constexpr auto effectRoute = std::to_array<Station> ({
    { Param::isolator, 0 }, { Param::cutAdd, 1 }, { Param::transRoll, 3 }, { Param::gateDrive, 4 },
    { Param::bpfEcho, 6 },   { Param::hpfEcho, 6 },
    { Param::echo, 7 },      { Param::lpfEcho, 7 },
    { Param::noise, 8 },     { Param::crushEcho, 8 },
    { Param::spiralUp, 9 },  { Param::spiralDown, 9 },
    { Param::reverbUp, 10 }, { Param::reverbDown, 10 } });

constexpr auto kzoneRoute = std::to_array<Station> ({
    { Param::roll, 0 },
    { Param::kick, 1 },    { Param::bank1, 1 },
    { Param::snare, 2 },   { Param::bank2, 2 },
    { Param::clap, 3 },    { Param::bank3, 3 },
    { Param::hihat, 4 },   { Param::bank4, 4 },
    { Param::overDub, 5 }, { Param::hold, 5 } });
// clang-format on

/** How a key looks on the light's own step and on the next ones. */
constexpr std::array afterglow { LitMode::lit, LitMode::plain, LitMode::dim };

constexpr int firstStripStep = 1;
// This takes the last row's step as the highest, so the route must stay sorted. With 10 + 3 = 13,
// the last keys are lit at step 10, plain at 11 and dim at 12, and the chase ends on 13.
constexpr int lastStep = effectRoute.back().step + std::ssize (afterglow);

void moveLight (const PanelControls& controls, std::span<const Station> route, int step)
{
    // A key at step 6 is lit at 6, plain at 7 and dim at 8. Before that its age is negative, and
    // the key is left as it is.
    for (auto station : route)
        if (const int age = step - station.step; juce::isPositiveAndBelow (age, afterglow.size()))
            controls.setLitMode (station.key, afterglow[static_cast<std::size_t> (age)]);
}
} // namespace

void ReleaseChase::showLeverPosition (int position)
{
    auto& led = controls.get<WidgetStepLed> (Control::releaseLed);
    // The lamp is the only record of the lever's last position, so it must be read before it is
    // set.
    const bool wasAtRest = led.getStep() == 0;
    led.setStep (position);

    if (position == 0)
        stopReleaseChase();
    else if (wasAtRest)
        startReleaseChase();
    else if (timers.isRunning (TimerId::releaseChase))
        setPace (position);
}

void ReleaseChase::startReleaseChase()
{
    chaseStep = 0;
    // Kept for the whole chase, so that switching K-ZONE midway does not change the route.
    chaseWithKzone = state.isOn (Param::kzone);
    setPace (state.value (Param::releaseLever));

    for (auto station : effectRoute)
    {
        events.postEvent (Led { station.key, LedState::dim });
        events.postEvent (Blink { station.key, false });
    }

    if (! chaseWithKzone)
        return;

    // This comes before the reset, so that the dimming has the last word on the pads and banks.
    if (! manager.isNotReleasing())
        pads.showBankShiftOff();

    pads.resetPadDisplays();
}

void ReleaseChase::stepReleaseChase()
{
    moveLight (controls, effectRoute, chaseStep);

    if (chaseWithKzone)
    {
        moveLight (controls, kzoneRoute, chaseStep);
        moveLightOnStrip();
    }

    if (chaseStep++ < lastStep)
        return;

    timers.stop (TimerId::releaseChase);
    manager.endReleaseChase();
    showSurvivors();
}

void ReleaseChase::moveLightOnStrip()
{
    const int pad = chaseStep - firstStripStep;

    // One step beyond the last pad is let through, to take the light off the strip again.
    if (pad < 0 || pad > WidgetKzoneControl::numPads)
        return;

    const bool isOnStrip = pad < WidgetKzoneControl::numPads;
    controls.showPad (isOnStrip ? pad : noPad);
    controls.strip().setFlag (&Flags::chaseLit, isOnStrip);
}

void ReleaseChase::showSurvivors()
{
    for (auto family : { isolateButtons, sceneButtons })
        if (const auto survivor = state.findShadowOn (family))
            pads.postLedState (*survivor);

    pads.setBankShiftState (state.isOn (Param::bankShift));

    if (manager.canEditSequencer())
    {
        pads.refreshSequencerDisplay();
    }
    else if (state.isOn (Param::overDub))
    {
        pads.postLedState (Param::overDub);
        events.postEvent (Led { Param::kzoneTouch, state.value (Param::kzoneTouch) });
    }
}

void ReleaseChase::stopReleaseChase()
{
    timers.stop (TimerId::releaseChase);
    manager.endReleaseChase();
    controls.strip().setFlag (&Flags::chaseLit, false);

    for (auto station : effectRoute)
        manager.broadcastParameter (station.key, state.value (station.key));

    // K-ZONE may have been switched off since its pads were dimmed.
    if (state.isOn (Param::kzone) || controls.strip().getFlags().padsDimmed)
        pads.refreshSequencerDisplay();
}

void ReleaseChase::setPace (int leverPosition)
{
    // Position 1 gives 45 ms and position 3 gives 25 ms. Position 0, or one above 3, leaves the
    // timer as it was.
    if (juce::isPositiveAndBelow (leverPosition - 1, stepMs.size()))
        timers.start (TimerId::releaseChase, stepMs[static_cast<std::size_t> (leverPosition - 1)]);
}
} // namespace tvl
