#include "MonthSheet.h"

#include "core/GermanNames.h"

namespace {

// The rules the plan names for its days, each with the days that break it: none while the check is off. The days
// are named compactly, so that even a month full of hints keeps to one page.
QList<WorkingTimeNote> workingTimeNotes(const PlanMonthModel& model)
{
    QList<WorkingTimeNote> notes;
    // Every rule's text in the order of the rules, so that the notes keep that order.
    for (const QString& rule : workingTimeRuleTexts(WorkingTimeRules::fromInt(~0u))) {
        WorkingTimeNote note{rule + QStringLiteral(": "), {}};
        QDate last;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.workingTimeRuleLines(row).contains(rule)) {
                last = model.dateAt(row);
                note.days.append(last.toString(QStringLiteral("dd.")));
            }
        }
        if (note.days.isEmpty())
            continue;
        note.days.last() = last.toString(QStringLiteral("dd.MM."));
        notes.append(note);
    }
    return notes;
}

} // namespace

MonthSheet monthSheet(const PlanMonthModel& model, const PlanSetup& setup, const MonthAndYearTotals& totals,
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

    for (int row = 0; row < model.rowCount(); ++row) {
        MonthSheetRow line;
        for (int col = 0; col < PlanMonthModel::ColumnCount; ++col)
            line.cells[size_t(col)] = model.text(row, PlanColumn(col));
        const std::optional<PlanDayEntry>& entry = model.entryAt(row);
        line.look = dayLook(model.dateAt(row), line.cells[size_t(PlanColumn::Kennung)], QDate(), setup,
                            entry ? entry->secondHalf : DayKind::None);
        sheet.rows.append(line);
    }
    sheet.workingTimeNotes = workingTimeNotes(model);
    return sheet;
}

QStringList monthSheetAccountRows(const WorkAccount& account, int year, int month)
{
    if (!account.hasModel())
        return {};
    return accountMonthTexts(account.month(year, month))
           << QStringLiteral("Resturlaub: ") + vacationDaysText(account.year(year).left);
}

QString monthSheetPdfName(int month, int year)
{
    return QStringLiteral("Dienstbogen_%1-%2.pdf").arg(month, 2, 10, QLatin1Char('0')).arg(year);
}
