/*
 * Builds its texts from fixed patterns, zero-padded numbers and one shared German locale, so the
 * system's language has no influence on them.
 */
#include "GermanFormat.h"

#include "GermanNames.h"

#include <QLocale>

namespace {
const QLocale& german()
{
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
} // namespace

QString GermanFormat::dayLabel(int day, int isoWeekday)
{
    // A weekday outside 1 to 7 gives an empty name instead of reading past DayNames: day 5 with
    // weekday 0 becomes "05 ", trailing blank included.
    const QString name = isoWeekday >= 1 && isoWeekday <= 7 ? DayNames[isoWeekday] : QString();
    return twoDigits(day) + QLatin1Char(' ') + name;
}

QString GermanFormat::workingTime(const QTime& von, const QTime& bis)
{
    auto hhmm = [](const QTime& t) { return twoDigits(t.hour()) + QLatin1Char(':') + twoDigits(t.minute()); };
    return hhmm(von) + QLatin1Char('-') + hhmm(bis);
}

QString GermanFormat::shortDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString GermanFormat::longDayName(const QDate& date)
{
    return german().dayName(date.dayOfWeek(), QLocale::LongFormat);
}

QString GermanFormat::longMonthName(int month)
{
    return german().standaloneMonthName(month, QLocale::LongFormat);
}
