/*
 * Finds the days without an entry and words the reminder for them. missingWorkDays narrows the
 * span between the last entry and today and leaves the choice of days to absenceDays;
 * missingEntriesText turns the resulting list into one sentence.
 */
#include "MissingEntries.h"

#include "AbsenceRange.h"
#include "GermanFormat.h"

#include <algorithm>

QList<QDate> missingWorkDays(const QDate& lastEntry, const QDate& today, const std::vector<WorkModelVersion>& versions,
                             const HolidaysOfYear& holidays)
{
    if (!lastEntry.isValid() || !today.isValid())
        return {};
    QDate first = lastEntry.addDays(1);
    // Before the model's first version the user kept no account with the program.
    const auto firstVersion = std::min_element(versions.begin(), versions.end(),
                                               [](const auto& a, const auto& b) { return a.validFrom < b.validFrom; });
    // The versions need not be sorted, and an empty list leaves first as it is.
    if (firstVersion != versions.end())
        first = std::max(first, firstVersion->validFrom);
    const QDate last = today.addDays(-1);
    // An entry for yesterday makes first today and last yesterday, so nothing is missing. With the
    // last entry on 27.12. and today 31.12. the span is 28.12. to 30.12.
    if (last < first)
        return {};
    // The days a range of absence would be entered on are the days with a target.
    return absenceDays(AbsenceRange{first, last, DayKind::Vacation}, versions, holidays);
}

QString missingEntriesText(const QList<QDate>& days, const QDate& today)
{
    if (days.isEmpty())
        return QString();
    // Only the two ends are looked at, so the days must be in ascending order.
    const bool thisYear = days.first().year() == today.year() && days.last().year() == today.year();
    auto named = [thisYear](const QDate& day) {
        return thisYear ? day.toString(QStringLiteral("dd.MM.")) : GermanFormat::shortDate(day);
    };
    const QString span = days.size() == 1 ? named(days.first())
                                          : QStringLiteral("%1 bis %2").arg(named(days.first()), named(days.last()));
    const QString count =
        days.size() == 1 ? QStringLiteral("einen Arbeitstag") : QStringLiteral("%1 Arbeitstage").arg(days.size());
    return QStringLiteral("Für %1 fehlt ein Eintrag (%2)").arg(count, span);
}
