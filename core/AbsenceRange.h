#pragma once

// Vacation, sickness or a day off entered for a range of days at once: which days of the range get the entry.

#include "DayKind.h"
#include "WorkAccount.h"
#include "WorkModel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <vector>

struct AbsenceRange
{
    QDate first;
    QDate last;
    DayKind kind = DayKind::Vacation; // Vacation, Sick or DayOff

    bool operator==(const AbsenceRange&) const = default;
};

// The longest range entered at once, a leap year: a longer one is almost always a year mistyped.
inline constexpr int MaxAbsenceRangeDays = 366;

// Why the range cannot be entered, as the German message says it; empty when it can.
QString absenceRangeProblem(const AbsenceRange& range);

// "Urlaub 05.10.2026 bis 09.10.2026", "Krank 07.10.2026" for a range of one day.
QString absenceRangeText(const AbsenceRange& range);

// The days of the range that have a target and so take the absence, in order. A day a version of the work model
// covers has one when the model's target for it is above zero (its weekday's hours, none on a public holiday, 24 and
// 31 December by the version's factor); a day no version covers (there is no model, or the day lies before its first
// version) has one from Monday to Friday unless it is a public holiday.
QList<QDate> absenceDays(const AbsenceRange& range, const std::vector<WorkModelVersion>& versions,
                         const HolidaysOfYear& holidays);
