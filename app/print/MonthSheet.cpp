#include "MonthSheet.h"

#include "core/GermanNames.h"
#include "storage/RecordingTimes.h"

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

// " (am 10.05.)", with the year when it is not the sheet's.
QString recordingDate(const QDate& recorded, const QDate& first)
{
    return QStringLiteral(" (am %1)")
        .arg(recorded.toString(recorded.year() == first.year() ? QStringLiteral("dd.MM.")
                                                               : QStringLiteral("dd.MM.yyyy")));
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

const QString LateRecordingMark = QStringLiteral("*");

void markLateRecordings(MonthSheet& sheet, const QDate& first, const std::vector<std::pair<QDate, QDateTime>>& recorded)
{
    sheet.lateRecordingNote = {LateRecordingMark + QStringLiteral(" Später als 7 Tage nach dem Tag erfasst: "), {}};
    // Days recorded on the same day share its date, named after the last of them: "01., 02. (am 10.05.)".
    QDate group;
    for (const auto& [day, when] : recorded) {
        const qint64 row = first.daysTo(day);
        if (row < 0 || row >= sheet.rows.size() || !RecordingTimes::recordedLate(day, when))
            continue;
        sheet.rows[row].recordedLate = true;
        QStringList& days = sheet.lateRecordingNote.days;
        if (group.isValid() && when.date() != group)
            days.last() += recordingDate(group, first);
        group = when.date();
        days << day.toString(QStringLiteral("dd."));
    }
    if (group.isValid())
        sheet.lateRecordingNote.days.last() += recordingDate(group, first);
}

QStringList monthSheetAccountRows(const WorkAccount& account, int year, int month)
{
    if (!account.hasModel())
        return {};
    // Resturlaub has to stay last: the drawing gives the last account row the vacation badge.
    return accountMonthTexts(account.month(year, month))
           << QStringLiteral("Resturlaub: ") + vacationDaysText(account.year(year).left);
}

QString monthSheetPdfName(int month, int year)
{
    // The month is padded to two digits: 5 and 2014 give "Dienstbogen_05-2014.pdf".
    return QStringLiteral("Dienstbogen_%1-%2.pdf").arg(month, 2, 10, QLatin1Char('0')).arg(year);
}
