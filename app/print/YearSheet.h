#pragma once

// The year as a sheet: its title, who keeps it and for whom, the calendar's cells with the marks the page shows,
// the figures of each month and the day the sheet was made. It is what YearSheetDrawing puts on paper; nothing here
// knows about pages or painters.

#include "calendar/DayLook.h"
#include "core/PersonalDetails.h"
#include "core/PlanSetup.h"
#include "core/YearFigures.h"

#include <QDate>
#include <QString>
#include <array>

class YearCalendarModel;

struct YearSheetDay
{
    // False for a day the month lacks (30 February): its cell stays empty.
    bool exists = false;
    // The identifier as the calendar shows it.
    QString text;
    // How the day looks, as on the page, without a today: on paper it would only tell the day of printing.
    DayLook look;
};

struct YearSheet
{
    // "Jahresübersicht 2024", the page's title; also the document's title.
    QString title;
    // Who keeps the record and for whom, in a block under the title; none while no detail is set.
    PersonalDetails personalDetails;
    // [month - 1][day - 1]
    std::array<std::array<YearSheetDay, 31>, 12> days;
    YearFigures figures;
    QDate created;
    // "Arbeitszeitkonto unvollständig: ..." when rows of the account cannot be read, at the foot; empty otherwise.
    QString accountNote;
};

// The sheet of the year the calendar shows, marked as the settings ask, with its figures.
YearSheet yearSheet(const YearCalendarModel& calendar, const YearFigures& figures, const PlanSetup& setup,
                    const QDate& created);

// "Jahresübersicht_2024.pdf"
QString yearSheetPdfName(int year);
