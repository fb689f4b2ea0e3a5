#pragma once

// The program's clock pinned to a day and time of the test's choosing while the object lives.

#include "core/Clock.h"

class PinnedClock : public Clock
{
public:
    explicit PinnedClock(const QDateTime& now) : m_now(now) { setInstance(this); }
    explicit PinnedClock(const QDate& today) : PinnedClock(QDateTime(today, QTime(12, 0))) {}
    ~PinnedClock() override { setInstance(nullptr); }

    void pin(const QDateTime& now) { m_now = now; }
    void pin(const QDate& today) { m_now = QDateTime(today, QTime(12, 0)); }

protected:
    QDateTime currentDateTime() const override { return m_now; }

private:
    QDateTime m_now;
};
