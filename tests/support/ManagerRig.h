/*
 * Runs a ParameterManager without a real host, panel or clock. A test writes as the host or the
 * panel would, winds the time on, and then compares the notes and maps that the manager's
 * callbacks have filled. The timers and the manager's clock read the same nowMs, so they cannot
 * drift apart.
 */
#pragma once

#include "parameters/ParameterManager.h"

#include <map>
#include <string>

namespace tvl::test
{
/** Timers on a clock that the test winds. */
class WoundTimers final : public Timers
{
public:
    void start (TimerId id, int milliseconds) override { running[id] = { milliseconds, nowMs + milliseconds }; }
    // Clears the entry but leaves it in the map, because a tick may stop a timer while advance()
    // is walking through them.
    void stop (TimerId id) override { running[id] = {}; }
    int intervalMs (TimerId id) const override { return running.contains (id) ? running.at (id).intervalMs : 0; }

    void advance (int milliseconds)
    {
        // Goes one millisecond at a time, so timers fire in the order they fall due and each tick
        // sees its own time. With a 40 ms timer started at 0, advancing by 100 ticks at 40 and 80
        // and leaves 120 as the next.
        for (const int end = nowMs + milliseconds; nowMs < end;)
        {
            ++nowMs;

            for (auto& [id, timer] : running)
            {
                if (timer.intervalMs != 0 && timer.dueMs == nowMs)
                {
                    // Set before the tick, so that a callback which stops or restarts its own
                    // timer has the last word.
                    timer.dueMs += timer.intervalMs;
                    onTick (id);
                }
            }
        }
    }

    int nowMs = 0;

private:
    struct Timer
    {
        int intervalMs = 0;
        int dueMs = 0;
    };

    std::map<TimerId, Timer> running;
};

/** A ParameterManager with a host and a panel that take notes, and time that stands still until it is advanced. */
struct ManagerRig : ParameterManager::Host, ParameterManager::Listener
{
    ManagerRig() { manager.addListener (this); }

    int value (Param id) const { return manager.controls().value (id); }

    void hostWrites (Param id, int newValue) { manager.setParameter (id, infoOf (id).normalise (newValue)); }

    void tapKey (Param id)
    {
        manager.setRawValue (id, 1);
        manager.setRawValue (id, 0);
    }

    void advance (int milliseconds) { timers->advance (milliseconds); }

    std::vector<std::string> takeHostNotes() { return std::exchange (hostNotes, {}); }

    void beginParameterGesture (Param id) override
    {
        // Taken out before it is called, so a gesture that the reaction itself begins does not run
        // it again.
        if (const auto reaction = std::exchange (onNextGesture, {}))
            reaction();

        // Only a change of state is noted: a second begin, or an end with no gesture open, leaves
        // no note.
        if (! std::exchange (gestureOpen[id], true))
            hostNotes.push_back (std::string ("begin ") + infoOf (id).name);
    }

    void endParameterGesture (Param id) override
    {
        if (std::exchange (gestureOpen[id], false))
            hostNotes.push_back (std::string ("end ") + infoOf (id).name);
    }

    void reportParameterValue (Param id, float normalised) override
    {
        hostNotes.push_back (std::string (infoOf (id).name) + "=" + std::to_string (infoOf (id).valueOf (normalised)));
    }

    void parameterChanged (ParameterManager&, Param id, int newValue) override { shown[id] = newValue; }
    void ledStateChanged (ParameterManager&, Param id, int state) override { leds[id] = state; }
    void displayValueChanged (ParameterManager&, Display id, int newValue) override { displays[id] = newValue; }
    void displayBlinkChanged (ParameterManager&, Display, bool blinking) override { displayBlinks = blinking; }
    void nudgeDisplayChanged (ParameterManager&, bool isShown) override { nudgeShown = isShown; }

    /** What the host does, once, from inside the plug-in's call. */
    std::function<void()> onNextGesture;

    std::vector<std::string> hostNotes;
    std::map<Param, bool> gestureOpen;
    std::map<Param, int> shown, leds;
    std::map<Display, int> displays;
    bool displayBlinks = false;
    bool nudgeShown = false;

    // The manager takes ownership, and this pointer stays usable for as long as the manager lives.
    WoundTimers* timers = new WoundTimers();
    // Declared last, so the notes and maps exist before it and outlast it. The clock counts in
    // microseconds, widened before multiplying because an int would overflow after some 35
    // minutes.
    ParameterManager manager { *this, [this] { return timers->nowMs * std::int64_t { 1000 }; },
                               std::unique_ptr<Timers> (timers) };
};
} // namespace tvl::test
