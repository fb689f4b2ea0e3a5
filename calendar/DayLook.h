#pragma once

// How a day looks wherever the program shows it: on the plan's grid, on the overview's cards and on the printed
// sheet. One rule, decided from the day, its identifier, today's date and the settings, so that the three
// never disagree.

#include "core/DayKind.h"
#include "core/PlanColors.h"
#include "core/PlanSetup.h"

#include <QDate>
#include <QString>

struct DayLook
{
    // Saturday or Sunday: the day stands on the weekend shade.
    bool weekend = false;
    // The day is today (only where a today is given).
    bool today = false;
    // A public holiday of the settings' state; counted while either holiday option is on.
    bool holiday = false;
    // The holiday's name where the settings ask for names, shown where the day has no remark; else empty.
    QString holidayName;
    // The colour of the day's label: today's, the holiday colour on Sundays and holidays, else the normal text.
    quint32 dayText = PlanColors::NormalText;
    // The background behind the day: the weekend shade or white.
    quint32 background = PlanColors::White;
    // Where the settings ask for identifier colours, the identifier's colour (KennungNone, which is white, for
    // anything but exactly "A", "F", "K" or "U"); 0 where they do not.
    quint32 identifierFill = 0;
    // On a half day where the settings ask for identifier colours, the colour of its second half, painted beside
    // the first; 0 otherwise.
    quint32 secondHalfFill = 0;

    // The day label gets marks of its own: a weekend, today or a holiday.
    bool marked() const { return weekend || today || holiday; }
    // The identifier is one of the coloured letters and the settings show its colour.
    bool identifierColoured() const { return identifierFill != 0 && identifierFill != PlanColors::KennungNone; }
};

// The look of date with the identifier kennung (as the caller shows it) and the second half of a half day, with
// today as today's date (an invalid date marks no day as today) and the settings. An invalid date gets the plain
// look of no day.
DayLook dayLook(const QDate& date, const QString& kennung, const QDate& today, const PlanSetup& setup,
                DayKind secondHalf = DayKind::None);
