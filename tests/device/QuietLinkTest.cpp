#include "TvlMidi.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace tvl::test
{
namespace
{
/** Whatever the program writes to its standard error while it lives. */
class CapturedConsole
{
public:
    CapturedConsole()
    {
        std::fflush (stderr);
        dup2 (fileno (file), STDERR_FILENO);
    }

    ~CapturedConsole() { std::fclose (file); }

    std::string release()
    {
        std::fflush (stderr);
        dup2 (original, STDERR_FILENO);
        close (original);

        std::string text (static_cast<std::size_t> (std::ftell (file)), '\0');
        std::rewind (file);
        text.resize (std::fread (text.data(), 1, text.size(), file));
        return text;
    }

private:
    std::FILE* const file = std::tmpfile();
    const int original = dup (STDERR_FILENO);
};

struct Listener final : TvlMidi::ListenerForConnect, TvlMidi::ListenerForReceive
{
    void connectionChanged (TvlMidi&, bool, std::optional<int>) override {}
    void shortMessageReceived (TvlMidi&, ShortMessage) override {}
    void ownerIdReceived (TvlMidi&, const UnitSysEx::SessionId&) override {}
};
} // namespace

/** This program has no cable, so on a machine without a MIDI system every look at the ports fails. */
TEST (LinkWithoutMidi, LooksForTheUnitWithoutAWordOnTheConsole)
{
    // Elsewhere it would ping whatever USB devices are plugged in.
    if (std::filesystem::exists ("/dev/snd/seq"))
        GTEST_SKIP() << "this machine has a MIDI system";

    CapturedConsole console;

    {
        const juce::SharedResourcePointer<TvlMidi> link;
        link->stopTimer();
        Listener listener;
        link->addConnectListener (&listener);
        link->addReceiveListener (&listener);

        for (int tick = 0; tick < 5; ++tick)
            link->supervise();

        EXPECT_FALSE (link->isConnected());
        EXPECT_EQ (link->sendStatusRequest(), TvlMidi::Result::noOutput);
        link->removeReceiveListener (&listener);
        link->removeConnectListener (&listener);
    }

    EXPECT_EQ (console.release(), "");
}
} // namespace tvl::test
