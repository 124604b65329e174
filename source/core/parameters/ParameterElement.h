#pragma once

#include <atomic>
#include <cstdint>

namespace tvl
{
/** What a change tells the audio thread besides its value. */
enum class Edge : std::uint16_t
{
    none = 0,
    switchedOn = 1,
    switchedOff = 2
};

/** The state of one parameter. Any thread may read or write any of it. */
class ParameterElement
{
public:
    /** A value with the edges since the last block. They share one word, so that no block sees one without the other.
     */
    struct alignas (4) Reading
    {
        bool has (Edge edge) const { return (edges & static_cast<std::uint16_t> (edge)) != 0; }

        std::int16_t value;
        std::uint16_t edges;
    };

    int value() const { return reading.load().value; }

    void setValue (int newValue, Edge edge = Edge::none)
    {
        for (auto old = reading.load(); ! reading.compare_exchange_weak (old, changedTo (old, newValue, edge));)
        {
        }
    }

    void setValueAndShadow (int newValue, Edge edge = Edge::none)
    {
        shadowValue = newValue;
        setValue (newValue, edge);
    }

    /** Reads the value and takes its edges away. */
    Reading latch()
    {
        auto latched = reading.load();

        while (latched.edges != 0 && ! reading.compare_exchange_weak (latched, { latched.value, 0 }))
        {
        }

        return latched;
    }

    /** The panel asks for a value. */
    void request (int newValue)
    {
        requestedValue = newValue;
        requestPending = true;
        changed = true;
    }

    /** True, once, for the value that the panel asked for. */
    bool grantRequest (int newValue) { return newValue == requestedValue && requestPending.exchange (false); }

    /** True if the unit has to be told this value, which uses up `changed`. */
    bool differsFrom (int newValue, bool useShadow)
    {
        return newValue != (useShadow ? shadowValue.load() : value()) && changed.exchange (false);
    }

    /** What a button will be once the release lever has returned. */
    std::atomic<int> shadowValue = 0;

    /** Switching this button off during a release acts at once, not only on its shadow. The mark is set when a group
        rule switches the button during a release, and lasts, through later releases too, until a switch-off uses it.
    */
    std::atomic<bool> restoreMark = false;

    /** The next differing value goes to the unit. Cleared for values that came from there. */
    std::atomic<bool> changed = false;

    /** The unit's knob has reached the stored value and now moves it. */
    std::atomic<bool> pickedUp = true;

    std::atomic<int> requestedValue = 0;

private:
    static Reading changedTo (Reading old, int newValue, Edge edge)
    {
        return { static_cast<std::int16_t> (newValue),
                 static_cast<std::uint16_t> (old.edges | static_cast<std::uint16_t> (edge)) };
    }

    std::atomic<Reading> reading { Reading {} };
    std::atomic<bool> requestPending = false;

    static_assert (std::atomic<Reading>::is_always_lock_free);
};
} // namespace tvl
