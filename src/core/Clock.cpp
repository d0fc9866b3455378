/*
 * Gives the program one replaceable source of the current time. clock() returns the installed
 * clock or a function-local system clock, and ScopedClock swaps one in and restores the previous
 * raw pointer when it is destroyed.
 */
#include "core/Clock.h"

namespace core {

namespace {
const Clock *g_clock = nullptr;

const Clock &systemClock()
{
    static const Clock clock;
    return clock;
}
} // namespace

Clock::~Clock() = default;

QDateTime Clock::now() const
{
    return QDateTime::currentDateTime();
}

void installClock(const Clock *clock)
{
    g_clock = clock;
}

const Clock &clock()
{
    return g_clock ? *g_clock : systemClock();
}

FixedClock::FixedClock(const QDateTime &at)
    : m_now(at)
{
}

ScopedClock::ScopedClock(const Clock *clock)
    : m_previous(g_clock)
{
    installClock(clock);
}

ScopedClock::~ScopedClock()
{
    installClock(m_previous);
}

} // namespace core
