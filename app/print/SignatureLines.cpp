#include "SignatureLines.h"

#include <QFontMetricsF>
#include <QPainter>

void paintSignatureLines(QPainter& painter, qreal left, qreal right, qreal lineY, qreal gap, const QFont& font,
                         const QPen& textPen, const QPen& linePen)
{
    // Measured for the painter's own device, so that height and cut fit the captions as drawn.
    const QFontMetricsF metrics(font, painter.device());
    const qreal width = (right - left - gap) / 2;
    // The caption stands a fifth of its height below the line.
    const qreal captionBaseline = lineY + metrics.height() / 5 + metrics.ascent();
    painter.setFont(font);
    for (const auto& [lineLeft, caption] :
         {std::pair{left, EmployeeSignatureCaption}, std::pair{right - width, SuperiorSignatureCaption}}) {
        painter.setPen(textPen);
        painter.drawText(QPointF(lineLeft, captionBaseline), metrics.elidedText(caption, Qt::ElideRight, width));
        painter.setPen(linePen);
        painter.drawLine(QLineF(lineLeft, lineY, lineLeft + width, lineY));
    }
}
