/*
 * Copies the year out of the calendar model cell by cell, so that the sheet can be drawn without
 * the model; personalDetails and accountNote stay empty here for the caller to fill.
 */
#include "YearSheet.h"

#include "app/models/YearCalendarModel.h"

YearSheet yearSheet(const YearCalendarModel& calendar, const YearFigures& figures, const PlanSetup& setup,
                    const QDate& created)
{
    YearSheet sheet;
    sheet.title = QStringLiteral("Jahresübersicht ") + QString::number(calendar.year());
    for (int row = 0; row < YearCalendarModel::MonthCount; ++row) {
        for (int col = 0; col < YearCalendarModel::DayColumns; ++col) {
            const QDate day = calendar.dateAt(row, col);
            if (!day.isValid())
                continue;
            YearSheetDay& cell = sheet.days[size_t(row)][size_t(col)];
            cell.exists = true;
            cell.text = calendar.index(row, col).data().toString();
            // An invalid QVariant means the day has no entry; its second half is then
            // DayKind::None instead of being read from a PlanDayEntry.
            const QVariant entry = calendar.index(row, col).data(YearCalendarModel::EntryRole);
            cell.look = dayLook(day, cell.text, QDate(), setup,
                                entry.isValid() ? entry.value<PlanDayEntry>().secondHalf : DayKind::None);
        }
    }
    sheet.figures = figures;
    sheet.created = created;
    return sheet;
}

QString yearSheetPdfName(int year)
{
    return QStringLiteral("Jahresübersicht_%1.pdf").arg(year);
}
