#pragma once

// The month that the plan, the overview and the report show; each page moves it with its own buttons.

#include <QDate>

struct MonthCursor
{
    int year = 2000;
    int month = 1; // 1 to 12

    // Previous: January steps back to December of the year before.
    void previous();
    // Next: December steps on to January of the year after.
    void next();
    // Today's month.
    void now();

    // The first day of the month; invalid when the year lies outside 1 to 9999.
    QDate firstDay() const;

    friend bool operator==(const MonthCursor&, const MonthCursor&) = default;
};
