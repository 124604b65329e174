#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace tvl
{
/** Consumes the bytes of a state chunk from the front. It cannot be made to read past their end. */
class ChunkReader
{
public:
    explicit ChunkReader (std::string_view chunk) : rest (chunk) {}

    std::size_t remaining() const { return rest.size(); }

    /** That many bytes, or as many as there are. */
    std::string_view take (std::size_t numBytes)
    {
        const auto taken = rest.substr (0, numBytes);
        rest.remove_prefix (taken.size());
        return taken;
    }

    /** If too few bytes remain, they stay, and so does the destination's value. */
    template <typename Value>
    bool read (Value& destination)
    {
        static_assert (std::endian::native == std::endian::little);

        if (remaining() < sizeof destination)
            return false;

        std::memcpy (&destination, take (sizeof destination).data(), sizeof destination);
        return true;
    }

    /** 0 if it is missing. */
    std::uint32_t readSize()
    {
        std::uint32_t size = 0;
        read (size);
        return size;
    }

    /** The size that the next section claims, if it bears this tag. */
    std::optional<std::uint32_t> readTag (std::string_view tag)
    {
        return take (tag.size()) == tag ? std::optional (readSize()) : std::nullopt;
    }

private:
    std::string_view rest;
};
} // namespace tvl
