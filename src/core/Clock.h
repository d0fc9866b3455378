#pragma once

#include <QDate>
#include <QDateTime>

// The seam lives in namespace core because a global clock() would collide with the C library's.
namespace core {

// Where the program asks for "now" and "today", so that date defaults and timers can be tested.
class Clock {
public:
    virtual ~Clock();
    virtual QDateTime now() const;
    QDate today() const { return now().date(); }
};

// nullptr puts back the system clock. The caller keeps the clock alive while it is installed.
void installClock(const Clock *clock);
const Clock &clock();

// A clock that stands still until it is told otherwise.
class FixedClock : public Clock {
public:
    explicit FixedClock(const QDateTime &at = QDateTime(QDate(2024, 1, 15), QTime(10, 0)));
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &at) { m_now = at; }
    void advanceSecs(qint64 seconds) { m_now = m_now.addSecs(seconds); }
    void advanceDays(qint64 days) { m_now = m_now.addDays(days); }

private:
    QDateTime m_now;
};

// Installs a clock for the lifetime of this object and puts the previous one back afterwards.
class ScopedClock {
public:
    explicit ScopedClock(const Clock *clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock &) = delete;
    ScopedClock &operator=(const ScopedClock &) = delete;

private:
    const Clock *m_previous;
};

} // namespace core
