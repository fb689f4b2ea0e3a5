#include "WorkingTimeLaw.h"

#include "DayKind.h"
#include "ReportHours.h"
#include "TimeBlocks.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;

bool isWorkDay(const WorkingTimeDay& day)
{
    return dayKindFromText(day.Kennung) == DayKind::Work;
}

bool isMidnight(const QTime& time)
{
    return time == QTime(0, 0);
}

// The day's start is known unless VonZeit is missing: unreadable, or midnight on a day without an end either.
bool hasStart(const WorkingTimeDay& day)
{
    return day.VonZeit.isValid() && !(isMidnight(day.VonZeit) && (!day.BisZeit.isValid() || isMidnight(day.BisZeit)));
}

// An invalid time counts as midnight, so a day lacking both times gets a span of 24 h.
// Milliseconds are cut off.
int secondOfDay(const QTime& time)
{
    return time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0;
}

constexpr WorkingTimeRule AllRules[] = {WorkingTimeRule::Break30,
                                        WorkingTimeRule::Break45,
                                        WorkingTimeRule::DailyMaximum,
                                        WorkingTimeRule::Rest,
                                        WorkingTimeRule::RestAfterPreviousDay,
                                        WorkingTimeRule::HoursOverSpan};

} // namespace

bool hasWorkingTime(const WorkingTimeDay& day)
{
    return day.VonZeit.isValid() && day.BisZeit.isValid() && !(isMidnight(day.VonZeit) && isMidnight(day.BisZeit));
}

// The result lies between 1 second and 24 h, never 0. 22:00 to 06:00 gives 21600 + 86400 - 79200 =
// 28800 s, 8 h.
int workingSpanSeconds(const QTime& von, const QTime& bis)
{
    const int start = secondOfDay(von);
    const int end = secondOfDay(bis);
    return end > start ? end - start : end + Day - start;
}

WorkingTimeRules brokenWorkingTimeRules(const WorkingTimeDay& day, const std::optional<WorkingTimeDay>& nextDay)
{
    WorkingTimeRules rules;
    if (!isWorkDay(day))
        return rules;
    const std::optional<double> hours = readReportHours(day.Stunden);
    if (!hours)
        return rules;

    // Whole seconds, so that "7,45" (26820.000000000004 s) meets its boundaries exactly.
    const double worked = std::round(*hours * Hour);
    const bool ofBlocks = !day.blocks.isEmpty();
    const int blocksWork = ofBlocks ? blocksWorkSeconds(day.blocks) : 0;
    if (worked > 10 * Hour || blocksWork > 10 * Hour)
        rules |= WorkingTimeRule::DailyMaximum;
    // The breaks, the rest and the hours against the span all need the day's from-to.
    if (!hasWorkingTime(day))
        return rules;
    // The time the hours may fill, the break the law sees and the end of the day from its midnight.
    int span = workingSpanSeconds(day.VonZeit, day.BisZeit);
    double pause = span - worked;
    int end = secondOfDay(day.VonZeit) + span;
    if (ofBlocks) {
        std::vector<int> breaks = blockBreakSeconds(day.blocks);
        // Hours short of the blocks' time are a break taken within them.
        if (worked < blocksWork)
            breaks.push_back(int(blocksWork - worked));
        span = blocksWork;
        pause = countedBreakSeconds(breaks);
        end = blockStretches(day.blocks).back().end;
    }
    if (worked > 6 * Hour && pause < 30 * Minute)
        rules |= WorkingTimeRule::Break30;
    if (worked > 9 * Hour && pause < 45 * Minute)
        rules |= WorkingTimeRule::Break45;
    if (nextDay && isWorkDay(*nextDay) && hasStart(*nextDay)) {
        // Both counted from this day's midnight: a shift past midnight ends on the next day already.
        const int nextStart = Day + secondOfDay(nextDay->VonZeit);
        if (nextStart - end < 11 * Hour)
            rules |= WorkingTimeRule::Rest;
    }
    if (worked > span)
        rules |= WorkingTimeRule::HoursOverSpan;
    return rules;
}

WorkingTimeRules brokenWorkingTimeRulesBetween(const std::optional<WorkingTimeDay>& previousDay,
                                               const WorkingTimeDay& day, const std::optional<WorkingTimeDay>& nextDay)
{
    WorkingTimeRules rules = brokenWorkingTimeRules(day, nextDay);
    // The day before's own check, so that the editor agrees with the hint the plan shows on that day.
    if (previousDay && brokenWorkingTimeRules(*previousDay, day).testFlag(WorkingTimeRule::Rest))
        rules |= WorkingTimeRule::RestAfterPreviousDay;
    return rules;
}

QString workingTimeRuleText(WorkingTimeRule rule)
{
    switch (rule) {
    case WorkingTimeRule::Break30:
        return QStringLiteral("Pause unter 30 Minuten bei mehr als 6 Stunden Arbeit");
    case WorkingTimeRule::Break45:
        return QStringLiteral("Pause unter 45 Minuten bei mehr als 9 Stunden Arbeit");
    case WorkingTimeRule::DailyMaximum:
        return QStringLiteral("Mehr als 10 Stunden Arbeit an einem Tag");
    case WorkingTimeRule::Rest:
        return QStringLiteral("Ruhezeit unter 11 Stunden vor dem Folgetag");
    case WorkingTimeRule::RestAfterPreviousDay:
        return QStringLiteral("Ruhezeit unter 11 Stunden nach dem Vortag");
    case WorkingTimeRule::HoursOverSpan:
        return QStringLiteral("Mehr Stunden als die Arbeitszeit von–bis");
    }
    return QString();
}

QStringList workingTimeRuleTexts(WorkingTimeRules rules)
{
    QStringList texts;
    for (const WorkingTimeRule rule : AllRules)
        if (rules.testFlag(rule))
            texts.append(workingTimeRuleText(rule));
    return texts;
}

std::vector<WorkingTimeRules> brokenWorkingTimeRulesOfDays(const std::vector<std::optional<WorkingTimeDay>>& days,
                                                           const std::optional<WorkingTimeDay>& dayAfter)
{
    std::vector<WorkingTimeRules> rules(days.size());
    for (size_t i = 0; i < days.size(); ++i) {
        // The day keeps its empty set, so that rules[i] still belongs to days[i].
        if (!days[i])
            continue;
        const std::optional<WorkingTimeDay>& next = i + 1 < days.size() ? days[i + 1] : dayAfter;
        rules[i] = brokenWorkingTimeRules(*days[i], next);
    }
    return rules;
}

int daysWithWorkingTimeRules(const std::vector<WorkingTimeRules>& rulesOfDays)
{
    return int(std::count_if(rulesOfDays.begin(), rulesOfDays.end(),
                             [](WorkingTimeRules rules) { return rules != WorkingTimeRules(); }));
}

QString workingTimeHintsText(int days)
{
    return QStringLiteral("Hinweise Arbeitszeitgesetz: ") + QString::number(days);
}

QString proposedWorkingHours(const QTime& von, const QTime& bis)
{
    return proposedWorkingHours(QList<TimeBlock>{{von, bis, 0}});
}

QString proposedWorkingHours(const QList<TimeBlock>& blocks)
{
    if (blocks.isEmpty())
        return QString();
    const int work = blocksWorkSeconds(blocks);
    const int taken = countedBreakSeconds(blockBreakSeconds(blocks));
    // The most hours the blocks hold without breaking a break rule: up to 6 h (9 h) need no (no longer) break;
    // above, the break still missing is taken from the hours, 15 minutes at least so that the law counts it.
    const auto keeping = [&](int limit, int leastBreak) {
        if (taken >= leastBreak)
            return work;
        return std::max(std::min(work, limit), work - std::max(leastBreak - taken, ShortestCountedBreakSeconds));
    };
    const int seconds = std::min({work, keeping(6 * Hour, 30 * Minute), keeping(9 * Hour, 45 * Minute)});
    // Hundredths of an hour, rounded down: more hours than the span allows would shorten the break read back.
    const qint64 hundredths = qint64(seconds) * 100 / Hour;
    const int decimals = hundredths % 10 != 0 ? 2 : 1;
    return QString::number(double(hundredths) / 100.0, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

FreeSundays countFreeSundays(int year, const QDate& today, const QList<QDate>& workDays)
{
    FreeSundays sundays;
    const QDate last = std::min(QDate(year, 12, 31), today);
    QDate sunday = QDate(year, 1, 1);
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday): a Monday moves on 6 days, and the outer % 7
    // keeps a Sunday where it is.
    sunday = sunday.addDays((7 - sunday.dayOfWeek()) % 7);
    if (sunday > last)
        return sundays;
    const QSet<QDate> worked(workDays.begin(), workDays.end());
    for (; sunday <= last; sunday = sunday.addDays(7)) {
        ++sundays.all;
        if (!worked.contains(sunday))
            ++sundays.free;
    }
    return sundays;
}

QString freeSundaysText(const FreeSundays& sundays)
{
    return QStringLiteral("Freie Sonntage: %1 von %2").arg(sundays.free).arg(sundays.all);
}
