#pragma once

// The rules of the working-time law (Arbeitszeitgesetz) that a recorded work day can break: breaks (§ 4),
// the daily maximum (§ 3), the rest before the next day and after the day before (§ 5), and hours that do not
// fit the working time.
// The checks only name what they find; they never refuse a save or change what is stored.
//
// Span = BisZeit - VonZeit; when BisZeit is at or before VonZeit the work ran past midnight and the span is
// BisZeit + 24 h - VonZeit (the day belongs to the date it started). H = the stored hours in the report's
// reading (readReportHours). Break = span - H. Times and hours are compared to the second.
// A day of several blocks (or one with a typed break) is checked on its blocks: its break is the sum of the gaps
// between them, the breaks typed for them and the hours short of their time, each counted only from 15 minutes on;
// the rest runs from the last block's end; the daily maximum holds for the hours and for the blocks' time alike,
// and the hours may not pass the blocks' time.
// A day without a from-to (a time that cannot be read, or both at 00:00, as a day stored without times reads)
// checks only the daily maximum: it has no span, ends no rest and, as the next day, starts none.

#include "TimeBlock.h"
#include <QDate>
#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>
#include <vector>

// One rule each; the values are bits, and their order is the order in which the texts are listed.
enum class WorkingTimeRule : unsigned {
    Break30 = 0x01,      // H > 6 h and break < 30 min
    Break45 = 0x02,      // H > 9 h and break < 45 min
    DailyMaximum = 0x04, // H > 10 h
    Rest = 0x08,         // the next calendar day is "A" and starts less than 11 h after this day's end
    // The day before breaks Rest against this day; only the editor names it, the plan and the report name that
    // rest on the day before alone.
    RestAfterPreviousDay = 0x10,
    HoursOverSpan = 0x20 // H > span
};
Q_DECLARE_FLAGS(WorkingTimeRules, WorkingTimeRule)
Q_DECLARE_OPERATORS_FOR_FLAGS(WorkingTimeRules)

// The values of one day that the rules look at, as stored (PlanDayEntry carries the same four).
struct WorkingTimeDay
{
    QString Kennung;
    QTime VonZeit;
    QTime BisZeit;
    QString Stunden;
    // Empty for a day of one block VonZeit to BisZeit without a typed break.
    QList<TimeBlock> blocks = {};
};

// The rules the day breaks. Only a work day (identifier "A", blanks around it ignored) is checked, and only when
// its hours read as a number: hours that do not (empty, "acht") check nothing, the rest rule included. The rest
// rule asks nextDay, the entry of the next calendar day, when that day is a work day; its hours play no part.
WorkingTimeRules brokenWorkingTimeRules(const WorkingTimeDay& day, const std::optional<WorkingTimeDay>& nextDay);

// The rules the day breaks between its neighbours: those of brokenWorkingTimeRules, and RestAfterPreviousDay when
// previousDay, the entry of the calendar day before, breaks the rest rule against the day.
WorkingTimeRules brokenWorkingTimeRulesBetween(const std::optional<WorkingTimeDay>& previousDay,
                                               const WorkingTimeDay& day, const std::optional<WorkingTimeDay>& nextDay);

// The German text of one rule: "Pause unter 30 Minuten bei mehr als 6 Stunden Arbeit", ...
QString workingTimeRuleText(WorkingTimeRule rule);

// The texts of the rules in the set, in the order of the enum.
QStringList workingTimeRuleTexts(WorkingTimeRules rules);

// The rules broken on each of a run of consecutive calendar days: days[i] is the entry of the day after
// days[i - 1] (nothing for a day without an entry), dayAfter that of the day after the last one, so that the
// rest rule of the last day reaches across a month's or a year's end. The answer has one set per day.
std::vector<WorkingTimeRules> brokenWorkingTimeRulesOfDays(const std::vector<std::optional<WorkingTimeDay>>& days,
                                                           const std::optional<WorkingTimeDay>& dayAfter);

// How many of the sets name at least one rule: the report's "Hinweise Arbeitszeitgesetz: n".
int daysWithWorkingTimeRules(const std::vector<WorkingTimeRules>& rulesOfDays);

// The report's row "Hinweise Arbeitszeitgesetz: 3".
QString workingTimeHintsText(int days);

// Whether the day has a from-to. A day stored without times reads as 00:00 to 00:00, and a time that cannot be read
// is missing: neither is a from-to, not a shift of 24 hours that ends at midnight.
bool hasWorkingTime(const WorkingTimeDay& day);

// The working time from von to bis in seconds, past midnight when bis is at or before von (24 h when equal).
int workingSpanSeconds(const QTime& von, const QTime& bis);

// The hours the editor proposes for a working time from von to bis: the span minus the least break the law asks
// for, so that the proposal breaks neither break rule. Up to 6 h of span no break; above that the hours stay at
// 6 until the span passes 6:30, then span - 30 min up to 9 h, stay at 9 until the span passes 9:45, then span -
// 45 min. Written with a decimal comma, one decimal at least and two at most, rounded down so that the text read
// back never shortens the break: "7,5" for 08:00-16:00, "6,0" for 08:00-14:15, "7,66" for 08:00-16:10.
QString proposedWorkingHours(const QTime& von, const QTime& bis);
// The same for a day of blocks: their time less the least break the law still asks for beyond the breaks they
// have (a break added is 15 minutes at least, so that it counts). "7,5" for 08:00-12:00 and 12:30-16:30; the empty
// text for no block.
QString proposedWorkingHours(const QList<TimeBlock>& blocks);

// The Sundays of a year up to today, and those of them without a work day.
struct FreeSundays
{
    int free = 0;
    int all = 0;
};

// Counts the Sundays of year up to and including today (all of them for a past year, none for a future one);
// a Sunday is free unless workDays holds it. workDays may hold any dates, in any order.
FreeSundays countFreeSundays(int year, const QDate& today, const QList<QDate>& workDays);

// The report's row "Freie Sonntage: n von m".
QString freeSundaysText(const FreeSundays& sundays);
