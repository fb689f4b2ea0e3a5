#pragma once

// The rows of the report grid with the badge in front of each: the sixteen rows of the month's and the year's
// counts, and, when a work model exists, the working-time and vacation account below the month's and below the
// year's counts; further rows of the month go below the month's.

#include "WorkAccount.h"

#include <QList>
#include <QStringList>
#include <QtGlobal>

struct ReportLines
{
    QStringList texts;
    // The colour of each row's badge, 0 for a row without one.
    QList<quint32> badges;
    // The row of "Jahresauswertung ...", drawn as a heading without a badge.
    int yearHeadingRow = 0;
};

// The sixteen rows of reportRowTexts with their badges.
ReportLines reportLines(const QStringList& sixteenRows);

// Adds the account's rows: after the month's counts a blank row and "Sollstunden", "Saldo", "Arbeitszeitkonto";
// after the year's counts a blank row, the year's hours, a blank row and its vacation days. Hours carry the
// badge of work days, vacation days that of vacation.
void addAccountLines(ReportLines& lines, const AccountMonth& month, const AccountYear& year);

// Adds a row without a badge to the month's, after its counts and its account, set apart from them by a blank row:
// a figure of the month stays above the year's heading.
void addMonthLine(ReportLines& lines, const QString& text);
