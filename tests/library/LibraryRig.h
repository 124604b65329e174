#pragma once

#include "host/Player.h"
#include "support/Listening.h"

#include <gmock/gmock.h>

namespace tvl::test
{
/** The built library in the stand-in host, switched on, with the transport playing. */
class LibraryRig : public host::HostedPlugin
{
public:
    explicit LibraryRig (const host::Setup& initialSetup = {}) : HostedPlugin (TVL_LIBRARY) { resume (initialSetup); }

    /** In mono, the left side goes in and the result comes back on both. */
    Signal play (Excerpt input)
    {
        host::Audio audio { currentSetup().rateHz, { {}, {} } };

        for (const auto frame : input)
        {
            audio.channels.front().push_back (frame.left);
            audio.channels.back().push_back (frame.right);
        }

        audio.channels.resize (currentSetup().numChannels);
        audio = host::play (*this, std::move (audio));
        Signal output;

        for (std::size_t frame = 0; frame < audio.numFrames(); ++frame)
            output.push_back ({ audio.channels.front()[frame], audio.channels.back()[frame] });

        return output;
    }

    /** Writes a parameter as automation would, and plays on for a moment. */
    void automate (std::string_view name, float value)
    {
        set (name, value);
        play (silence (blocks (2)));
    }

    bool isOn (std::string_view name) const { return get (name) == 1.0f; }
};
} // namespace tvl::test
