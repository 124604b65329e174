#pragma once

#include <cstdint>
#include <span>

/** The four readers of outside bytes, each driven as the plug-in drives it. Each aborts if what it read breaks a
    promise that its reader makes, so a fuzzer and the sanitizers see the same faults.
*/
namespace tvl::fuzz
{
/** A project's state, then the customization that it carries, then the round trip through a new save. */
void readChunk (std::span<const std::uint8_t>);

/** The text of a customization file. */
void readDocument (std::span<const std::uint8_t>);

/** A sampler file, decoded whole. */
void readWave (std::span<const std::uint8_t>);

/** A system-exclusive frame from the unit, from F0 to F7. */
void readSysEx (std::span<const std::uint8_t>);

/** A project's state as a host hands it back to a playing plug-in, which must go on playing and saving. */
void readProject (std::span<const std::uint8_t>);
} // namespace tvl::fuzz
