/*
 * Fills the whole cell first and lays the triangle over it, so the upper left keeps the
 * identifier's colour.
 */
#include "DayKindFill.h"

#include <QPolygonF>

void fillDayKinds(QPainter& painter, const QRectF& bounds, const DayLook& look)
{
    painter.fillRect(bounds, QColor::fromRgba(look.identifierFill));
    // 0 stands for no second half.
    if (look.secondHalfFill == 0)
        return;
    // Gives the caller back its own pen and brush.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(look.secondHalfFill));
    painter.drawPolygon(QPolygonF{bounds.bottomLeft(), bounds.topRight(), bounds.bottomRight()});
    painter.restore();
}
