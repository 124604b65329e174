#pragma once

#include <chrono>
#include <functional>

namespace tvl::test
{
/** Delivers the messages that wait for the message thread, and those they post, without sleeping. */
void deliverMessages();

/** The same, but while timers or other threads keep the queue from ever running dry, it stops after this long. */
void deliverMessages (std::chrono::milliseconds patience);

/** Runs the message loop until another thread or a timer makes the condition true. False if that never happens. */
bool runUntil (const std::function<bool()>& condition, std::chrono::seconds patience = std::chrono::seconds (30));
} // namespace tvl::test
