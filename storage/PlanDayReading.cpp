#include "PlanDayReading.h"

#include "StoredDate.h"
#include "core/DayId.h"
#include "core/GermanFormat.h"

#include <exception>

namespace {

// The rows one day shows: its own (ID and Datum agree), and the others that name it.
struct DayRows
{
    std::optional<PlanDayEntry> own;
    std::optional<PlanDayEntry> other;
    QString otherId;
    QString otherReason;

    // A row whose ID and Datum disagree; datum and named as mismatchReason takes them.
    void addOther(PlanDayEntry entry, const QString& id, const QString& datum, const QDate& named)
    {
        // Where another program wrote two rows for one day, the later one in the table's order shows; the
        // first one names the day's disagreement.
        other = std::move(entry);
        if (otherId.isEmpty()) {
            otherId = id;
            otherReason = mismatchReason(id, datum, named);
        }
    }
};

} // namespace

PlanDayEntry readPlanDayEntry(const PlanQuery& query, const QDate& day, UnreadableTime unreadableTime,
                              DayColumns columns)
{
    PlanDayEntry entry;
    entry.Datum = day;
    entry.Kennung = query.textField("Kennung");
    // The working time, hours and activity of a day that is no work day are never shown or edited, so a
    // value there that cannot be read does not hide the day.
    if (columns == DayColumns::Stored || entry.isWorkDay()) {
        try {
            entry.VonZeit = query.timeField("VonZeit");
            entry.BisZeit = query.timeField("BisZeit");
        } catch (const std::exception&) {
            if (unreadableTime == UnreadableTime::RowUnreadable)
                throw;
            entry.VonZeit = QTime();
            entry.BisZeit = QTime();
        }
        entry.Stunden = query.textField("Stunden");
        entry.Taetigkeit = query.textField("Taetigkeit");
    } else {
        entry.VonZeit = QTime(0, 0);
        entry.BisZeit = QTime(0, 0);
    }
    entry.Bemerkung = query.textField("Bemerkung");
    return entry;
}

QString mismatchSentence(const QDate& shownOn, const QString& reason)
{
    return QStringLiteral("Der Eintrag vom %1 ist unstimmig: %2").arg(GermanFormat::shortDate(shownOn), reason);
}

QString mismatchReason(const QString& id, const QString& datum, const QDate& named)
{
    if (named.isValid())
        return QStringLiteral("er trägt die ID \"%1\" statt \"%2\".").arg(id, DayId(named));
    if (datum.isEmpty())
        return QStringLiteral("er hat kein Datum.");
    return QStringLiteral("sein Datum \"%1\" nennt keinen Tag in der Form JJJJ-MM-TT.").arg(datum);
}

PlanMonthEntries readPlanRows(PlanQuery& dated, const std::function<std::unique_ptr<PlanQuery>()>& selectUndated,
                              const PlanRowsReading& reading)
{
    PlanMonthEntries month;
    const qint64 count = std::max<qint64>(0, reading.first.daysTo(reading.last) + 1);
    std::vector<DayRows> rows(static_cast<size_t>(count));
    const auto unreadable = [&](const QDate& day, const QString& datum, const std::exception& error) {
        if (day.isValid() ? day <= reading.lastReported : reading.reportsRowsOfNoDay)
            month.unreadable.append({day, QString::fromUtf8(error.what()), datum});
    };

    qint64 daysWithoutOwnRow = count;
    // The rows dated in the range show on their Datum; their ID should be that day's.
    for (; !dated.eof(); dated.next()) {
        QDate day;
        QString datum;
        try {
            datum = dated.textField("Datum");
            if (reading.eachDatedRow)
                reading.eachDatedRow(dated, datum);
            day = PlanQuery::dateValue("Datum", datum);
            const qint64 index = reading.first.daysTo(day);
            if (index < 0 || index >= count)
                continue;
            const QString id = dated.textField("ID");
            PlanDayEntry entry = readPlanDayEntry(dated, day, reading.unreadableTime);
            DayRows& dayRows = rows[size_t(index)];
            if (id == DayId(day)) {
                if (!dayRows.own)
                    --daysWithoutOwnRow;
                dayRows.own = std::move(entry);
            } else {
                dayRows.addOther(std::move(entry), id, QString(), day);
            }
        } catch (const std::exception& error) {
            unreadable(day, datum, error);
        }
    }

    // Rows under the ID of a day in the range whose Datum is missing or names no day: they show on that day,
    // the only one they name. Those whose Datum names a day outside the range show there.
    const std::unique_ptr<PlanQuery> undatedRows = daysWithoutOwnRow > 0 ? selectUndated() : nullptr;
    for (; undatedRows && !undatedRows->eof(); undatedRows->next()) {
        PlanQuery& undated = *undatedRows;
        const QDate day = QDate::fromString(undated.textField("ID"), QStringLiteral("ddMMyyyy"));
        const qint64 index = reading.first.daysTo(day);
        if (index < 0 || index >= count)
            continue;
        QString datum;
        try {
            datum = undated.textField("Datum");
            if (storedDay(datum).isValid())
                continue;
            rows[size_t(index)].addOther(readPlanDayEntry(undated, day, reading.unreadableTime), DayId(day), datum,
                                         QDate());
        } catch (const std::exception& error) {
            unreadable(day, datum, error);
        }
    }

    // A day shows its own row where it has one; the others are kept and reported once by day.
    month.days.resize(size_t(count));
    for (qint64 index = 0; index < count; ++index) {
        DayRows& dayRows = rows[size_t(index)];
        const bool hasOwn = dayRows.own.has_value();
        month.days[size_t(index)] = hasOwn ? std::move(dayRows.own) : std::move(dayRows.other);
        const QDate day = reading.first.addDays(index);
        if (dayRows.otherId.isEmpty() || day > reading.lastReported)
            continue;
        month.mismatched << mismatchSentence(
            day,
            hasOwn ? QStringLiteral("ein zweiter Eintrag mit der ID \"%1\" trägt dasselbe Datum.").arg(dayRows.otherId)
                   : dayRows.otherReason);
    }
    return month;
}
