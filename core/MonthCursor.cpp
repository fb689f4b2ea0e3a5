#include "MonthCursor.h"

#include "Unit_Var.h"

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
    const QDate today = QDate::currentDate();
    PlanMonth = today.month();
    PlanYear = today.year();
}

QDate MonthCursor::firstDay() const
{
    return TryEncodeDate(PlanYear, PlanMonth, 1);
}
