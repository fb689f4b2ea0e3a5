#pragma once

// The foot of a sheet to hand in: two lines to sign side by side, the employee's at the left and the superior's at
// the right, each with its caption below it.

#include <QFont>
#include <QPen>

class QPainter;

inline const QString EmployeeSignatureCaption = QStringLiteral("Datum, Unterschrift Arbeitnehmer/in");
inline const QString SuperiorSignatureCaption = QStringLiteral("Datum, Unterschrift Vorgesetzte/r");

// Draws the two lines between left and right at the height lineY, gap apart, with linePen, and their captions in
// font and the colour of textPen just below them. All values are in the painter's coordinates.
void paintSignatureLines(QPainter& painter, qreal left, qreal right, qreal lineY, qreal gap, const QFont& font,
                         const QPen& textPen, const QPen& linePen);
