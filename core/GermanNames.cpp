/*
 * Holds the names behind an empty entry 0, so that a calendar number indexes them directly:
 * MonthNames[5] is "Mai", DayNames[1] is "Mo".
 */
#include "GermanNames.h"

// Initializers of globals in other source files must not read these arrays, as the order across
// files is unspecified.
const std::array<QString, 13> MonthNames = {
    QString(),
    QStringLiteral("Januar"),
    QStringLiteral("Februar"),
    QStringLiteral("März"),
    QStringLiteral("April"),
    QStringLiteral("Mai"),
    QStringLiteral("Juni"),
    QStringLiteral("Juli"),
    QStringLiteral("August"),
    QStringLiteral("September"),
    QStringLiteral("Oktober"),
    QStringLiteral("November"),
    QStringLiteral("Dezember"),
};

const std::array<QString, 8> DayNames = {
    QString(),
    QStringLiteral("Mo"),
    QStringLiteral("Di"),
    QStringLiteral("Mi"),
    QStringLiteral("Do"),
    QStringLiteral("Fr"),
    QStringLiteral("Sa"),
    QStringLiteral("So"),
};
