/*
 * Replays stored inputs through the five readers. A reader reports a broken promise by aborting,
 * so the test succeeds by getting through the files.
 */
#include "fuzz/Readers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace tvl::fuzz
{
namespace
{
using Reader = void (*) (std::span<const std::uint8_t>);

/** Each kept input once made its reader crash, hang or break a promise. */
int replayFinds (const std::string& readerName, Reader reader)
{
    const auto folder = std::filesystem::path (TVL_FUZZ_FINDS) / readerName;
    int count = 0;

    // directory_iterator throws on a missing path, so a reader without a folder adds zero instead.
    if (std::filesystem::is_directory (folder))
        for (const auto& entry : std::filesystem::directory_iterator (folder))
        {
            std::ifstream in (entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes (std::istreambuf_iterator<char> (in), {});
            SCOPED_TRACE (entry.path().filename().string());
            reader (bytes);
            ++count;
        }

    return count;
}
} // namespace

TEST (FuzzFinds, EveryInputThatOnceBrokeAReaderIsReadSafely)
{
    const int replayed = replayFinds ("chunk", readChunk) + replayFinds ("document", readDocument)
                         + replayFinds ("wave", readWave) + replayFinds ("sysex", readSysEx)
                         + replayFinds ("project", readProject);
    // Without this check a wrong or empty finds folder would pass with nothing read.
    EXPECT_GT (replayed, 0);
}
} // namespace tvl::fuzz
