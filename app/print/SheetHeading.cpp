/*
 * Paints a sheet's title across the top and, when there are details to show, a two-column block of
 * labels and values under it. personalDetailsLineCount decides whether that block exists and lets
 * a caller reserve its height beforehand, so its rounding must agree with the row formula in
 * paintPersonalDetails. The painter keeps the last font and pen set here.
 */
#include "SheetHeading.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr int Columns = 2;

// The block from the top of area on, one line of lineHeight each.
void paintPersonalDetails(QPainter& painter, const QRectF& area, qreal lineHeight, const PersonalDetails& details,
                          const QFont& font, const QPen& textPen)
{
    QFont labelFont = font;
    labelFont.setBold(true);
    const QFontMetricsF labelMetrics(labelFont, painter.device());
    const QFontMetricsF valueMetrics(font, painter.device());
    // The columns keep a little room between them; a value never reaches into the next column.
    const qreal columnWidth = area.width() / Columns;
    const qreal gap = valueMetrics.averageCharWidth() * 2;
    // Label and value share the regular font's baseline, centred in the line: height 100, ascent
    // 80 and descent 16 give 2 + 80 = 82.
    const qreal baselineOffset =
        (lineHeight - valueMetrics.ascent() - valueMetrics.descent()) / 2 + valueMetrics.ascent();
    painter.setPen(textPen);
    const QList<PersonalDetail> list = personalDetailList(details);
    for (int i = 0; i < list.size(); ++i) {
        // Fills row by row: i = 3 lands in the right column of the second line.
        const qreal left = area.left() + (i % Columns) * columnWidth;
        const qreal baseline = area.top() + (i / Columns) * lineHeight + baselineOffset;
        const QString label = list[i].label + QLatin1Char(':');
        painter.setFont(labelFont);
        painter.drawText(QPointF(left, baseline), label);
        const qreal valueLeft =
            left + labelMetrics.horizontalAdvance(label) + valueMetrics.horizontalAdvance(QLatin1Char(' '));
        // A long label leaves its value less room; only the value is elided, never the label.
        const qreal room = left + columnWidth - gap - valueLeft;
        painter.setFont(font);
        painter.drawText(QPointF(valueLeft, baseline), valueMetrics.elidedText(list[i].value, Qt::ElideRight, room));
    }
}

} // namespace

int personalDetailsLineCount(const PersonalDetails& details)
{
    // Rounds up, so 3 details take (3 + 1) / 2 = 2 lines, and none take 0.
    return int((personalDetailList(details).size() + Columns - 1) / Columns);
}

void paintSheetHeading(QPainter& painter, const SheetHeadingLayout& layout, qreal width, const QString& title,
                       const PersonalDetails& details, const QPen& textPen)
{
    const bool withDetails = personalDetailsLineCount(details) > 0;
    const qreal titleHeight = withDetails ? layout.titleHeightWithDetails : layout.titleHeight;
    painter.setFont(layout.titleFont);
    painter.setPen(textPen);
    painter.drawText(QRectF(0, 0, width, titleHeight), Qt::AlignCenter | Qt::TextSingleLine, title);
    if (withDetails)
        paintPersonalDetails(painter, QRectF(0, titleHeight, width, Columns * layout.detailsLineHeight),
                             layout.detailsLineHeight, details, layout.detailsFont, textPen);
}
