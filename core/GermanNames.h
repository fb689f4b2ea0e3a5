#pragma once

// The German month names and the two-letter day names the program shows (Qt's own short day names carry a
// full stop).

#include <QString>
#include <array>

// Indexed by the month number 1 to 12; entry 0 is unused.
extern const std::array<QString, 13> MonthNames;
// Indexed by the ISO weekday number, Monday = 1 to Sunday = 7; entry 0 is unused.
extern const std::array<QString, 8> DayNames;
