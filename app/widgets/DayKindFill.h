#pragma once

// The fill of a day's identifier wherever a cell shows it: the identifier's colour, and on a half day the second
// half's colour in the lower right triangle, so that both halves show side by side on paper and on screen.

#include "calendar/DayLook.h"

#include <QPainter>
#include <QRectF>

// Fills bounds with the look's identifier colour and, on a half day, the second half's triangle below the
// diagonal from the lower left to the upper right corner.
void fillDayKinds(QPainter& painter, const QRectF& bounds, const DayLook& look);
