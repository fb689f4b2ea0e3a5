#include "MonthSheet.h"

#include "Holidays.h"

MonthSheet monthSheet(const PlanMonthModel& model, const TPlanSetup& setup, const MonthAndYearTotals& totals,
                      const QDate& created)
{
    MonthSheet sheet;
    const QDate first = model.dateAt(0);
    if (first.isValid()) {
        sheet.title = QStringLiteral("Dienstbogen ") + MonthNames[first.month()] + QLatin1Char(' ') +
                      QString::number(first.year());
        sheet.reportTitle = reportTitle(first.month(), first.year());
        sheet.reportRows = reportRowTexts(totals.month, totals.year, first.year());
    }
    for (int col = 0; col < PlanMonthModel::ColumnCount; ++col)
        sheet.headers[size_t(col)] = model.headerData(col, Qt::Horizontal).toString();
    sheet.created = created;

    // The marks follow the plan's painting: holidays count when either holiday option is on, names need
    // their own option and an empty remark, identifier colours only the exact letters.
    const bool holidays = setup.ZeigeFeiertage || setup.FeiertagsNamen;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QDate date = model.dateAt(row);
        MonthSheetRow line;
        for (int col = 0; col < PlanMonthModel::ColumnCount; ++col)
            line.cells[size_t(col)] = model.text(row, PlanColumn(col));
        const bool holiday = holidays && date.isValid() && IsHoliday(setup.Region, date);
        line.weekend = date.isValid() && date.dayOfWeek() >= 6;
        line.holidayText = (date.isValid() && date.dayOfWeek() == 7) || holiday;
        if (setup.FeiertagsNamen && holiday && line.cells[size_t(PlanColumn::Bemerkung)].isEmpty())
            line.holidayName = HolidayName(setup.Region, date);
        const quint32 fill = PlanColors::kennungColor(line.cells[size_t(PlanColumn::Kennung)]);
        if (setup.KennFarben && fill != PlanColors::KennungNone)
            line.kennungFill = fill;
        sheet.rows.append(line);
    }
    return sheet;
}

QString monthSheetPdfName(int month, int year)
{
    return QStringLiteral("Dienstbogen_%1-%2.pdf").arg(month, 2, 10, QLatin1Char('0')).arg(year);
}

QString withPdfExtension(const QString& fileName)
{
    if (fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return fileName;
    return fileName + QStringLiteral(".pdf");
}
