#pragma once

#include "customize/Customization.h"
#include "parameters/AudioExchange.h"
#include "processor/ProcessorMessage.h"
#include "timing/Division.h"
#include "timing/RollStatus.h"

namespace tvl
{
/** What the units of the block driver go by during one block. Audio thread only. */
struct BlockContext
{
    bool isOn (Param id) const { return controls.isOn (id); }
    bool switchedOn (Param id) const { return controls.blockOnFlags.contains (id); }
    bool switchedOff (Param id) const { return controls.blockOffFlags.contains (id); }
    bool isSelected (Param track) const { return controls.selectedTracks.contains (track); }
    bool quantize() const { return isOn (Param::quantize); }

    /** A finger or Hold keeps the strip playing. */
    bool isStripEngaged() const { return isOn (Param::kzoneTouch) || isOn (Param::hold); }

    /** The controls want this track released, whatever it is doing. */
    bool isForced (Param track) const;

    /** Both count from 0. */
    std::optional<int> heldPad() const;
    std::optional<int> activeBank() const;

    /** The options that the DEFAULT/USER switch selects. */
    const CustomizeTable& options() const;
    bool isUserCustomization() const { return isOn (Param::userSwitch); }
    RollMode rollMode() const { return static_cast<RollMode> (options()[rollModeEntry]); }
    Division padDivision (int pad) const;

    /** The user's choice, wherever that switch stands. The grids go by this one. */
    RollMode userRollMode() const { return static_cast<RollMode> (customization.table[rollModeEntry]); }

    double exactBeatMs() const { return 60.0 / bpm * 1000.0; }

    /** The engine counts in whole milliseconds. */
    int msOf (double beats) const { return static_cast<int> (exactBeatMs() * beats); }
    int beatMs() const { return msOf (1.0); }

    /** A unit that uses up a button's press takes it out of here. */
    BlockControls controls;
    double bpm;

    const Customization& customization;
    AudioExchange& exchange;
    ProcessorMessageQueue& messageQueue;
};
} // namespace tvl
