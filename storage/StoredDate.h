#pragma once

// The day a stored date text names, for every table of the plan database, and the texts of dates and times the
// program stores.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <string_view>

// YYYY-MM-DD, optionally followed by a time of day after a blank or a "T" ("2014-05-15 08:00:00",
// "2014-05-15T08:00"); an invalid date for anything else, also for a date with anything but a time behind it.
// Read without a regular expression or an allocation: the account reads decades of rows through it.
QDate storedDay(std::string_view text);
QDate storedDay(QStringView text);

// The time of day in H:MM, HH:MM, HH:MM:SS or HH:MM:SS.f (one to nine digits of the second, read to the
// millisecond), optionally after a date of the form YYYY-MM-DD and a blank or a "T" ("2014-05-15 08:00:00"); an
// invalid time for anything else. Without a regular expression: a month's reading parses hundreds.
QTime storedTimeOfDay(QStringView text);

// The texts QDate::toString("yyyy-MM-dd"), QTime::toString("HH:mm:ss.zzz") (or "HH:mm:ss", "HH:mm") and
// QDateTime::toString("yyyy-MM-dd HH:mm:ss") give, written digit by digit: a save writes a dozen of them, and Qt's
// format parser costs more than the save's statements. Invalid values give the empty text, as Qt's do.
QString storedDayText(const QDate& day);
enum class TimeDigits { Minutes, Seconds, Milliseconds };
QString storedTimeText(const QTime& time, TimeDigits digits);
QString storedMomentText(const QDateTime& moment);
