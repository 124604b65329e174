/*
 * Holds the state that the control rules share between threads, and hands it to the audio thread
 * block by block. Rules read values and groups here, leave requests in atomics, and post errands
 * for the message thread. At each block, latchValues copies the values and their edges into
 * BlockControls, and takeRequests empties the requests into the same block, so that each request
 * is seen by one block. Loaded samples and selected tracks are kept as bit masks, which a reader
 * gets in a single load.
 */
#include "parameters/ControlState.h"

namespace tvl
{
namespace
{
constexpr int slotBit (int bank, int pad)
{
    return 1 << SampleBanks::slotIndex (bank, pad);
}

// Searches in the order of the parameter numbers, so if several match, the lowest one wins.
template <typename Predicate>
std::optional<Param> findIn (ParamRange range, Predicate matches)
{
    for (auto id : range)
        if (matches (id))
            return id;

    return std::nullopt;
}

/** Most blocks find no request, and a read is far cheaper than an exchange. */
template <typename Value>
Value take (std::atomic<Value>& request)
{
    // The exchange fetches and clears in one step, so a request made by another thread in between
    // is either taken now or left for the next block. The type's empty value means no request.
    return request.load() == Value {} ? Value {} : request.exchange (Value {});
}
} // namespace

ControlState::ControlState (MicrosecondClock timeSource) : clock (std::move (timeSource))
{
    for (auto id : allParams)
    {
        (*this)[id].setValueAndShadow (infoOf (id).defaultValue);
        (*this)[id].requestedValue = infoOf (id).defaultValue;
    }

    for (std::size_t i = 0; i < displayTable.size(); ++i)
        displayValues[i] = displayTable[i].defaultValue;
}

// With no pad, -1 comes out as 0, and the last pad, 4, as 5. The element stored under
// kzonePosition itself is not read.
int ControlState::value (Param id) const
{
    // The strip has one position; the host merely counts it from 1.
    return id == Param::kzonePosition ? (*this)[Param::kzoneDspPosition].value() + 1 : (*this)[id].value();
}

std::optional<Param> ControlState::findOn (ParamRange range) const
{
    return findIn (range, [this] (Param id) { return isOn (id); });
}

std::optional<Param> ControlState::findShadowOn (ParamRange range) const
{
    return findIn (range, [this] (Param id) { return (*this)[id].shadowValue != 0; });
}

// Bank 3 is at offset 2 and gives 3; with no bank button on, the result is 0.
int ControlState::activeBank() const
{
    const auto button = findOn (bankButtons);
    return button ? bankButtons.offsetOf (*button) + 1 : 0;
}

ReleaseEffect ControlState::selectedReleaseEffect() const
{
    if (isOn (Param::vinylBrakeSwitch))
        return ReleaseEffect::vinylBrake;

    if (isOn (Param::echoSwitch))
        return ReleaseEffect::echo;

    return isOn (Param::backSpinSwitch) ? ReleaseEffect::backSpin : ReleaseEffect::none;
}

// Each branch is a single atomic operation, so two threads that change different tracks at once do
// not undo each other's bits.
void ControlState::setSequencerFlag (Param track, bool selected)
{
    if (selected)
        selectedTracks |= trackBitOf (track);
    else
        selectedTracks &= static_cast<std::uint16_t> (~trackBitOf (track));
}

bool ControlState::isSlotLoaded (int bank, int pad) const
{
    return (loadedSlots & slotBit (bank, pad)) != 0;
}

bool ControlState::isSlotSynced (int bank, int pad) const
{
    return (syncedSlots & slotBit (bank, pad)) != 0;
}

bool ControlState::bankHasSamples (int bank) const
{
    // Subtracting two single bits gives a run of ones from the bank's first slot up to the one
    // before numPads. With four pads and a first slot of 4, that is 256 - 16 = 240, bits 4 to 7.
    // It needs a bank's slots to be neighbours.
    return (loadedSlots & (slotBit (bank, numPads) - slotBit (bank, 0))) != 0;
}

void ControlState::adopt (const Customization& customization)
{
    for (auto effect : { ReleaseEffect::echo, ReleaseEffect::vinylBrake, ReleaseEffect::backSpin })
    {
        const auto survives = [&] (ReleaseOption family) { return customization.table.get (effect, family) != 0; };

        // The three flags are stored as one atomic value, so a reader gets them all from the same
        // customization. The entry for ReleaseEffect::none is not written.
        userReleaseTargets[static_cast<std::size_t> (effect)] = { survives (ReleaseOption::isolateTarget),
                                                                  survives (ReleaseOption::sceneTarget),
                                                                  survives (ReleaseOption::kzoneTarget) };
    }

    // The masks are built in locals and stored whole, so that no other thread sees one half
    // filled. They are 16 bits wide, which limits the number of slots.
    int loaded = 0, synced = 0;

    for (std::size_t slot = 0; slot < customization.slots.size(); ++slot)
    {
        const int bit = 1 << slot;
        loaded |= customization.slots[slot].loaded ? bit : 0;
        synced |= customization.slots[slot].sync ? bit : 0;
    }

    loadedSlots = static_cast<std::uint16_t> (loaded);
    syncedSlots = static_cast<std::uint16_t> (synced);
}

void ControlState::setDisplayValue (Display id, int newValue)
{
    // A meter's bar falls by itself, so it has to hear even of a level that stays the same.
    const bool holdsUpMeter = newValue != 0 && (id == Display::inputLevelMeter || id == Display::outputLevelMeter);

    if (displayValues[static_cast<std::size_t> (indexOf (id))].exchange (newValue) != newValue || holdsUpMeter)
        post (Errands::DisplayChanged { id, newValue });
}

void ControlState::sendParameterToDevice (Param id, int newValue)
{
    // Delete and Mute are read now, since they may have changed by the time the message thread
    // sends the value.
    post (Errands::SendParameter { id, newValue, isOn (Param::deleteButton), isOn (Param::muteButton) });
}

void ControlState::post (const Errand& errand)
{
    // A full queue drops the errand. The caller is not told; only the flag remembers it.
    if (! errands.push (errand))
        errandsLost = true;
}

void ControlState::latchValues (BlockControls& block)
{
    for (auto id : allParams)
    {
        const auto reading = (*this)[id].latch();
        block.values[static_cast<std::size_t> (indexOf (id))] = reading.value;

        if (reading.has (Edge::switchedOn))
            block.blockOnFlags.add (id);

        if (reading.has (Edge::switchedOff))
            block.blockOffFlags.add (id);
    }

    // Has to follow the loop, which fills this place with the element's own value. Using the
    // latched position keeps both strip values in step within the block, even if the strip moves
    // meanwhile.
    block.values[indexOf (Param::kzonePosition)] = block[Param::kzoneDspPosition] + 1;
}

void ControlState::takeRequests (BlockControls& block)
{
    // The selection is a standing state, so it is read but not cleared, unlike the requests below.
    // One load keeps the tracks consistent with each other.
    const int tracks = selectedTracks;

    for (auto track : trackButtons)
        if ((tracks & trackBitOf (track)) != 0)
            block.selectedTracks.add (track);

    block.forcedTriggerMode = take (requests.forcedTriggerMode);
    block.rollReleaseRequest = take (requests.rollReleaseRequest);
    block.customizationApplied = take (requests.customizationApplied);
    block.tapRealign = take (requests.tapRealign);
    block.resetPhaseOrigin = take (requests.resetPhaseOrigin);
    block.nudgeSteps = take (requests.nudgeSteps);
    block.padsToClear = take (requests.padsToClear);

    for (std::size_t pad = 0; pad < numPads; ++pad)
        block.laneStartRequests[pad] = take (requests.laneStartRequests[pad]);
}
} // namespace tvl
