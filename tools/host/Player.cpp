/*
 * Feeds a sound through the plug-in block by block, in place, setting each scripted change just
 * before the block that starts on its frame.
 */
#include "Player.h"

#include <algorithm>
#include <cmath>

namespace tvl::host
{
Audio play (HostedPlugin& plugin, Audio audio, const Script& script, const Progress& progress)
{
    const auto blockFrames = static_cast<std::size_t> (plugin.currentSetup().blockFrames);
    const auto framesPerBeat = audio.rateHz * 60.0 / plugin.transport().tempoBpm;
    auto next = script.begin();

    const auto nextChangeFrame = [&]
    {
        return next == script.end() ? audio.numFrames()
                                    : static_cast<std::size_t> (std::llround (next->beat * framesPerBeat));
    };

    for (std::size_t start = 0; start < audio.numFrames();)
    {
        for (; nextChangeFrame() <= start; ++next)
            plugin.set (next->index, next->value);

        // At 48000 Hz and 120 BPM a beat is 24000 frames. A change at beat 0.125 is due at frame
        // 3000, so with blocks of 512 the sixth runs from 2560 to 3000.
        const auto end = std::min ({ start + blockFrames, nextChangeFrame(), audio.numFrames() });
        // For mono, front and back are the same channel.
        plugin.process (&audio.channels.front()[start], &audio.channels.back()[start], static_cast<int> (end - start));
        start = end;

        if (progress)
            progress (static_cast<double> (end) / audio.rateHz);
    }

    return audio;
}
} // namespace tvl::host
