#include "ReportLines.h"

#include "PlanColors.h"
#include "ReportHours.h"

namespace {

// The last row of the month's counts ("Krank: ... Tage").
constexpr int LastMonthCountRow = 6;
// "Sollstunden", "Saldo bis heute" and "Buchungen Stunden" open the year's account rows; the vacation rows follow.
constexpr int YearHoursRows = 3;

void insertLine(ReportLines& lines, int row, const QString& text, quint32 badge)
{
    lines.texts.insert(row, text);
    lines.badges.insert(row, badge);
    // A row inserted at or above the heading pushes it down: a blank and three account rows at 7
    // to 10 move it from 8 to 12.
    if (row <= lines.yearHeadingRow)
        ++lines.yearHeadingRow;
}

} // namespace

ReportLines reportLines(const QStringList& sixteenRows)
{
    ReportLines lines{sixteenRows, {}, ReportYearHeadingRow};
    for (int row = 0; row < sixteenRows.size(); ++row)
        lines.badges.append(reportBadgeColor(row));
    return lines;
}

void addAccountLines(ReportLines& lines, const AccountMonth& month, const AccountYear& year)
{
    int row = LastMonthCountRow + 1;
    insertLine(lines, row++, QString(), 0);
    for (const QString& text : accountMonthTexts(month))
        insertLine(lines, row++, text, PlanColors::KennungA);

    const QStringList yearTexts = accountYearTexts(year);
    // Taken after the month's rows are in, so that it points behind the shifted last row.
    row = int(lines.texts.size());
    insertLine(lines, row++, QString(), 0);
    for (int i = 0; i < yearTexts.size(); ++i) {
        if (i == YearHoursRows)
            insertLine(lines, row++, QString(), 0);
        insertLine(lines, row++, yearTexts[i], i < YearHoursRows ? PlanColors::KennungA : PlanColors::KennungU);
    }
}

void addMonthLine(ReportLines& lines, const QString& text)
{
    // The month's rows end with the blank row above the year's heading.
    const int row = lines.yearHeadingRow - 1;
    insertLine(lines, row, QString(), 0);
    insertLine(lines, row + 1, text, 0);
}
