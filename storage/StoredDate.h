#pragma once

// The day a stored date text names, for every table of the plan database.

#include <QDate>
#include <QStringView>
#include <string_view>

// YYYY-MM-DD, optionally followed by a time of day after a blank or a "T" ("2014-05-15 08:00:00",
// "2014-05-15T08:00"); an invalid date for anything else, also for a date with anything but a time behind it.
// Read without a regular expression or an allocation: the account reads decades of rows through it.
QDate storedDay(std::string_view text);
QDate storedDay(QStringView text);
