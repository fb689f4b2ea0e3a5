#pragma once

// The heading of a sheet to hand in: its title and, under it, the block that says who keeps the record and for
// whom: the details that are set in two columns, "Name: ..." and "Personalnummer: ..." on the first line,
// "Arbeitgeber: ..." and "Abteilung: ..." on the second, each label in bold. Without any detail there is no block.

#include "core/PersonalDetails.h"

#include <QFont>
#include <QPen>
#include <QRectF>

class QPainter;

// How many lines the block takes: 0 without details, else 1 or 2.
int personalDetailsLineCount(const PersonalDetails& details);

// How a sheet's heading is laid out, in the painter's coordinates: the title centred in a band at the top, narrower
// when the block stands under it, and the block's lines.
struct SheetHeadingLayout
{
    qreal titleHeight = 0;
    qreal titleHeightWithDetails = 0;
    qreal detailsLineHeight = 0;
    QFont titleFont;
    QFont detailsFont;
};

// Draws the title across width and, when a detail is set, the block under it, both with textPen; a value too long
// for its column ends in an ellipsis.
void paintSheetHeading(QPainter& painter, const SheetHeadingLayout& layout, qreal width, const QString& title,
                       const PersonalDetails& details, const QPen& textPen);
