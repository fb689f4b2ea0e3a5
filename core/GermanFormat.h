#pragma once

// German date, time and number texts used across the program, independent of the system locale.

#include <QDate>
#include <QString>
#include <QTime>

namespace GermanFormat {

// "05 Mo": the day number in two digits, a blank and the two-letter weekday (ISO number 1 to 7).
QString dayLabel(int day, int isoWeekday);

// "08:00-16:30": two times as hh:mm joined by a hyphen, always eleven characters.
QString workingTime(const QTime& von, const QTime& bis);

// "15.05.2014"
QString shortDate(const QDate& date);

// "Donnerstag", "Mai": the long German names.
QString longDayName(const QDate& date);
QString longMonthName(int month);

} // namespace GermanFormat
