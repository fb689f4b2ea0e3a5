#pragma once

// The work days that lack an entry: the reminder on the start page. They lie after the last day that has an entry
// and before today; days before the first entry, and before the work model's first version, are never counted.

#include "WorkAccount.h"
#include "WorkModel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <vector>

// The days after lastEntry up to the day before today that have a target: by the work model where a version covers
// them, Monday to Friday without public holidays where there is no model. None without a last entry.
QList<QDate> missingWorkDays(const QDate& lastEntry, const QDate& today, const std::vector<WorkModelVersion>& versions,
                             const HolidaysOfYear& holidays);

// "Für 3 Arbeitstage fehlt ein Eintrag (28.12. bis 30.12.)"; the years are named where the days are not all of
// today's year. Empty without days.
QString missingEntriesText(const QList<QDate>& days, const QDate& today);
