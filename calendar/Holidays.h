#pragma once

// The German public holidays of a year for one federal state, with their German names.
//
// The list follows the law of the asked year: a holiday that a state introduced, dropped or held once counts
// only in the years it was law (Buß- und Bettag everywhere 1991 to 1994, Reformationstag everywhere in 2017,
// the states' new holidays from the year they began). The changes are known as decided up to 2026; later
// years keep the law as it stands then.
//
// Region index (the state combo box of the settings page): 0 "Kein Bundesland", 1 "Baden-Württemberg",
// 2 "Bayern", 3 "Berlin", 4 "Brandenburg", 5 "Bremen", 6 "Hamburg", 7 "Hessen", 8 "Mecklenburg-Vorpommern",
// 9 "Niedersachsen", 10 "Nordrhein-Westfalen", 11 "Rheinland-Pfalz", 12 "Saarland", 13 "Sachsen",
// 14 "Sachsen-Anhalt", 15 "Schleswig-Holstein", 16 "Thüringen", 17 "Alle Bundesländer".
// Every region has the holidays observed throughout the country; region 17 has every state's holidays too.
// A region outside 1 to 17 is treated like 0.

#include "core/HolidayRegion.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Easter Sunday of the year by Gauss's rule with the constants 24 and 5, which give the Gregorian date for
// 1900 to 2099 and are used unchanged for every other year. A year outside 1 to 9999 gives an invalid date.
QDate easterSunday(int year);

// The fourth Sunday of Advent: the last Sunday before 25 December of the year.
QDate fourthAdventSunday(int year);

// The short-date texts ("dd.MM.yyyy") of the holidays of the date's year for the region, in a fixed order that
// is not the order of dates: first the thirteen holidays every region has, then those of the region's state,
// then those the changes of the law add in that year. A holiday listed already under the same name and date is
// not listed twice. None for a date outside the years 1 to 9999 (or an invalid one).
QStringList holidayTexts(HolidayRegion region, const QDate& date);

// The dates of the statutory public holidays of the year in the region, free of work and so without a target
// in the working-time account; sorted and each once. These are the days holidayTexts lists but the named
// Sundays the region's law does not make a holiday: Totensonntag and Volkstrauertag nowhere, Ostersonntag and
// Pfingstsonntag outside Brandenburg and Hessen. Two holidays on one day (1 May 2008) give one date. A year
// outside 1 to 9999 has none.
QList<QDate> holidayDates(HolidayRegion region, int year);

// Whether the date is a holiday of its year in the region. The time of day of a QDateTime plays no part.
bool isHoliday(HolidayRegion region, const QDate& date);
bool isHoliday(HolidayRegion region, const QDateTime& dateTime);

// The name of the holiday on the date in the region, or the empty text. When two holidays fall on one day
// the one earlier in the list names it (1 May 2008 is "Christi Himmelfahrt", not "Maifeiertag").
QString holidayName(HolidayRegion region, const QDate& date);
QString holidayName(HolidayRegion region, const QDateTime& dateTime);
