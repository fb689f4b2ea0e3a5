#include "MonthCursor.h"

#include "Clock.h"

void MonthCursor::previous()
{
    if (PlanMonth > 1) {
        --PlanMonth;
    } else {
        PlanMonth = 12;
        --PlanYear;
    }
}

void MonthCursor::next()
{
    if (PlanMonth < 12) {
        ++PlanMonth;
    } else {
        PlanMonth = 1;
        ++PlanYear;
    }
}

void MonthCursor::now()
{
    const QDate today = Clock::today();
    PlanMonth = today.month();
    PlanYear = today.year();
}

QDate MonthCursor::firstDay() const
{
    // The program's calendar knows the years 1 to 9999.
    if (PlanYear < 1 || PlanYear > 9999)
        return QDate();
    return QDate(PlanYear, PlanMonth, 1);
}
