/*
 * Works out, from the controls, customization and exchange given for one block, which tracks are
 * forced, which pad and bank are active, and which option table and pad division apply. Nothing
 * here changes the context.
 */
#include "processor/BlockContext.h"

namespace tvl
{
bool BlockContext::isForced (Param track) const
{
    switch (controls.forcedTriggerMode)
    {
        case ForcedTrigger::allTracks: return true;
        // A set bit means that the track is enabled, so a clear one marks it as muted.
        case ForcedTrigger::mutedTracks: return (exchange.trackEnables & trackBitOf (track)) == 0;
        case ForcedTrigger::kickOnly: return track == Param::kick;
        case ForcedTrigger::none: break;
    }

    return false;
}

std::optional<int> BlockContext::heldPad() const
{
    const int pad = controls[Param::kzoneDspPosition];
    return pad != noPad ? std::optional (pad) : std::nullopt;
}

std::optional<int> BlockContext::activeBank() const
{
    // Here 0 means no bank, so the first bank arrives as 1 and leaves as 0.
    const int bank = controls.selectedIn (bankButtons);
    return bank != 0 ? std::optional (bank - 1) : std::nullopt;
}

const CustomizeTable& BlockContext::options() const
{
    return isUserCustomization() ? customization.table : factoryCustomizeTable;
}

Division BlockContext::padDivision (int pad) const
{
    using enum Division;

    static constexpr std::array choices { half,   twoThirds,  threeQuarters, beat,         threeHalves, twoBeats,
                                          bar,    eightBeats, thirtySecond,  twentyFourth, sixteenth,   twelfth,
                                          eighth, sixth,      quarter,       third };

    const auto choice = static_cast<std::size_t> (options()[padPositionEntry (pad)]);
    // Option 0 gives half and 15 gives third; from 16 on there is no entry, and thirtyTwoBeats
    // stands in.
    return choice < choices.size() ? choices[choice] : thirtyTwoBeats;
}
} // namespace tvl
