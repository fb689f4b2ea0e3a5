/*
 * Turns the flags of a DayLook into German lines joined by line breaks. The day is read only for a
 * weekend's name, and a holiday without a name still gives "Feiertag".
 */
#include "PlanCellDescription.h"

#include "core/GermanFormat.h"

#include <QStringList>

QString planCellDescription(const QDate& day, const DayLook& look)
{
    QStringList lines;
    if (look.weekend)
        lines << GermanFormat::longDayName(day);
    if (look.today)
        lines << QStringLiteral("heute");
    if (look.holiday)
        lines << (look.holidayName.isEmpty() ? QStringLiteral("Feiertag")
                                             : QStringLiteral("Feiertag: ") + look.holidayName);
    return lines.join(QLatin1Char('\n'));
}
