#pragma once

// The program's one answer to "what day and what time is it". Everything that marks today, opens on today's
// month or dates a sheet asks here, so that a test can pin the day: a test derives a clock of its own and puts
// it in place (setInstance is for subclasses only; the program itself never replaces the system's clock).

#include <QDate>
#include <QDateTime>

class Clock
{
public:
    // Today in local time.
    static QDate today();
    // Now in local time.
    static QDateTime now();

protected:
    Clock() = default;
    virtual ~Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    virtual QDateTime currentDateTime() const;

    // Puts the clock in place of the one asked now; nullptr puts the system's clock back.
    static void setInstance(const Clock* clock);
};
