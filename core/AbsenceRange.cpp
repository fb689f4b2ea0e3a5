/*
 * Checks a range of absence, words it for display and picks the days that take the entry. The
 * three functions share no state and do not call each other, so absenceRangeText and absenceDays
 * take a range as it is, without the checks of absenceRangeProblem.
 */
#include "AbsenceRange.h"

#include "GermanFormat.h"

QString absenceRangeProblem(const AbsenceRange& range)
{
    // Comes first, since daysTo gives 0 for an invalid date and the length check would let it
    // pass.
    if (!range.first.isValid() || !range.last.isValid())
        return QStringLiteral("Bitte geben Sie den ersten und den letzten Tag ein.");
    if (range.last < range.first)
        return QStringLiteral("Der letzte Tag (%1) liegt vor dem ersten (%2).")
            .arg(GermanFormat::shortDate(range.last), GermanFormat::shortDate(range.first));
    // daysTo does not count the first day: 01.01.2024 to 31.12.2024 gives 365 and passes as 366
    // days.
    if (range.first.daysTo(range.last) >= MaxAbsenceRangeDays)
        return QStringLiteral(
                   "Der Zeitraum ist länger als ein Jahr. Bitte tragen Sie höchstens %1 Tage auf einmal ein.")
            .arg(MaxAbsenceRangeDays);
    if (range.kind != DayKind::Vacation && range.kind != DayKind::Sick && range.kind != DayKind::DayOff)
        return QStringLiteral("Für einen Zeitraum lassen sich nur Urlaub, Krank und Frei eintragen.");
    return QString();
}

QString absenceRangeText(const AbsenceRange& range)
{
    // Work and None would read as Urlaub too; absenceRangeProblem refuses both.
    const QString word = range.kind == DayKind::Sick     ? QStringLiteral("Krank")
                         : range.kind == DayKind::DayOff ? QStringLiteral("Frei")
                                                         : QStringLiteral("Urlaub");
    if (range.first == range.last)
        return word + QLatin1Char(' ') + GermanFormat::shortDate(range.first);
    return QStringLiteral("%1 %2 bis %3")
        .arg(word, GermanFormat::shortDate(range.first), GermanFormat::shortDate(range.last));
}

QList<QDate> absenceDays(const AbsenceRange& range, const std::vector<WorkModelVersion>& versions,
                         const HolidaysOfYear& holidays)
{
    // The account's own rule for a day's target; it needs no entries for that.
    const WorkAccount account(versions, {}, {}, holidays, range.first);
    QList<QDate> days;
    // An invalid first day sorts before a valid last one and addDays keeps it invalid, so without
    // isValid() the loop would not end.
    for (QDate day = range.first; day.isValid() && day <= range.last; day = day.addDays(1)) {
        const bool hasTarget = account.versionOn(day) ? account.target(day) > 0.0
                                                      : day.dayOfWeek() <= Qt::Friday && !account.isHoliday(day);
        if (hasTarget)
            days.append(day);
    }
    return days;
}
