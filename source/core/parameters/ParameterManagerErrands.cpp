/*
 * Empties the queues that the rules fill and carries out their entries on the message thread.
 * deliverPending takes one entry at a time: errands go to runErrand, which passes them to the
 * listeners, the host, the link or the tempo keys, and messages go back through handleTvlMessage
 * as new changes. If errands were lost, catchUp repeats the whole state instead.
 */
#include "parameters/ParameterManager.h"

#include "parameters/Broadcasts.h"

namespace tvl
{
namespace
{
// Joins lambdas into one object, whose overloads let std::visit choose by the errand's type. An
// errand type without a case does not compile.
template <typename... Cases>
struct OneOf : Cases...
{
    using Cases::operator()...;
};

template <typename... Cases>
OneOf (Cases...) -> OneOf<Cases...>;
} // namespace

void ParameterManager::deliverPending()
{
    // An offline bounce can post faster than this thread delivers, and must not keep it from its other work.
    constexpr int mostAtOnce = 4096;

    // A listener or a rule run from the loop may call this again. The inner call returns at once,
    // and the outer loop picks up what was added.
    if (delivering)
        return;

    const juce::ScopedValueSetter guard (delivering, true);

    // Errands go before messages, and catching up waits until both queues are empty. With 5000
    // entries waiting, 4096 are handled now and 904 are left for a later call.
    for (int delivered = 0; delivered < mostAtOnce; ++delivered)
    {
        if (const auto errand = state.errands.pop())
            runErrand (*errand);
        else if (const auto message = state.messages.pop())
            handleTvlMessage (*message);
        else if (state.errandsLost.exchange (false))
            catchUp();
        else
            break;
    }

    // However many tempo changes raised the flag, the tempo is sent once.
    if (state.tempoToSend.exchange (false))
        link.sendTempoToDevice();
}

// Which errands were lost is not known, so everything is told again. What is posted here is
// delivered by the following passes of the same loop.
void ParameterManager::catchUp()
{
    Broadcasts::broadcastAll (state, Broadcasts::Extent::everything);
    state.post (Errands::CustomizeLoaded {});
    state.post (Errands::UnitConnection { link.isConnected(), 0 });
    state.post (Errands::Ownership {});
    tempoKeys.catchUp();
    link.sendAllToDevice();
}

void ParameterManager::runErrand (const Errand& errand)
{
    using namespace Errands;

    // Calls one listener method, given as a member pointer, on every listener, with this manager
    // as the first argument.
    const auto tell = [this] (auto slot, auto... arguments)
    { listeners.call ([&] (Listener& listener) { (listener.*slot) (*this, arguments...); }); };

    // Such a value arrives without a gesture of its own, so the report is wrapped in a complete
    // one.
    const auto reportToHost = [this] (ReportToHost report)
    {
        host.beginParameterGesture (report.id);
        host.reportParameterValue (report.id, infoOf (report.id).normalise (report.value));
        host.endParameterGesture (report.id);
    };

    std::visit (
        OneOf { [&] (ParameterChanged e) { tell (&Listener::parameterChanged, e.id, e.value); },
                [&] (ButtonBlink e) { tell (&Listener::buttonBlinkChanged, e.id, e.blinking); },
                [&] (DisplayChanged e) { tell (&Listener::displayValueChanged, e.id, e.value); },
                [&] (DisplayBlink e) { tell (&Listener::displayBlinkChanged, Display::sevenSegments, e.blinking); },
                [&] (UnitConnection e) { tell (&Listener::unitConnectionChanged, e.connected, e.colour); },
                [&] (SequencerTracks e) { tell (&Listener::sequencerTrackFlagsChanged, e.tracks, e.kind); },
                [&] (SamplerPads e) { tell (&Listener::samplerPadsChanged, e.padFlags, e.kind); },
                [&] (BankShift e) { tell (&Listener::bankShiftChanged, e.value); },
                [&] (Led e) { tell (&Listener::ledStateChanged, e.id, e.state); },
                [&] (Blink e) { tell (&Listener::blinkStateChanged, e.id, e.blinking); },
                [&] (CustomizeLoaded) { tell (&Listener::customizationLoaded); },
                [&] (NudgeDisplay e) { tell (&Listener::nudgeDisplayChanged, e.shown); },
                [&] (Ownership) { tell (&Listener::ownershipChanged); }, [&] (SendParameter e) { link.send (e); },
                [&] (LightTrack e) { link.send (e); }, [&] (NudgePressed) { tempoKeys.startNudge(); },
                [&] (NudgeReleased) { tempoKeys.nudgeReleased(); }, reportToHost },
        errand);
}
} // namespace tvl
