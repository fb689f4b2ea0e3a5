#pragma once

// What the plan's painting says about a day, in words for a screen reader: the weekend's shade, today's colour
// and the holiday with its name. One line for each mark, in that order; empty for an unmarked day.

#include "calendar/DayLook.h"

#include <QDate>
#include <QString>

QString planCellDescription(const QDate& day, const DayLook& look);
