/*
 * Runs every Timers timer on one juce::MultiTimer, with the TimerId's number as the JUCE timer id,
 * and passes each tick to onTick.
 */
#include "parameters/Timers.h"

#include <juce_events/juce_events.h>

namespace tvl
{
namespace
{
class MessageThreadTimers final : public Timers, private juce::MultiTimer
{
public:
    void start (TimerId id, int milliseconds) override { startTimer (static_cast<int> (id), milliseconds); }
    void stop (TimerId id) override { stopTimer (static_cast<int> (id)); }
    int intervalMs (TimerId id) const override { return getTimerInterval (static_cast<int> (id)); }

private:
    // Set onTick before starting a timer, since an empty std::function throws when called.
    void timerCallback (int id) override { onTick (static_cast<TimerId> (id)); }
};
} // namespace

std::unique_ptr<Timers> makeMessageThreadTimers()
{
    return std::make_unique<MessageThreadTimers>();
}
} // namespace tvl
