/*
 * Moves a pair of year and month through the calendar; stepping does not limit the year, only
 * firstDay checks it.
 */
#include "MonthCursor.h"

#include "Clock.h"

void MonthCursor::previous()
{
    if (month > 1) {
        --month;
    } else {
        month = 12;
        --year;
    }
}

void MonthCursor::next()
{
    if (month < 12) {
        ++month;
    } else {
        month = 1;
        ++year;
    }
}

void MonthCursor::now()
{
    // Month and year come from one reading of the clock.
    const QDate today = Clock::today();
    month = today.month();
    year = today.year();
}

QDate MonthCursor::firstDay() const
{
    // The program's calendar knows the years 1 to 9999.
    if (year < 1 || year > 9999)
        return QDate();
    return QDate(year, month, 1);
}
