/*
 * Supplies the German month and weekday names, the colour for an identifier letter, and a date
 * builder that answers bad input with an invalid date.
 */
#include "Unit_Var.h"

#include <QDate>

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

quint32 PlanColors::kennungColor(const QString& kennung)
{
    // The match is exact: "a" or " A" falls through to KennungNone, since neither case nor blanks
    // are evened out here.
    if (kennung == QLatin1String("A"))
        return KennungA;
    if (kennung == QLatin1String("F"))
        return KennungF;
    if (kennung == QLatin1String("K"))
        return KennungK;
    if (kennung == QLatin1String("U"))
        return KennungU;
    return KennungNone;
}

QDate TryEncodeDate(int year, int month, int day)
{
    // QDate itself accepts negative years and years above 9999; 30 February it turns invalid on
    // its own.
    if (year < 1 || year > 9999)
        return QDate();
    return QDate(year, month, day);
}
