#pragma once

// The table key of a day.

#include <QDate>
#include <QString>

// The table key of a day: ddmmyyyy. Written digit by digit for the years 1 to 9999, as QDate::toString would
// write them, since every row read is checked against its key.
inline QString DayId(const QDate& date)
{
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    if (year < 1 || year > 9999)
        return date.toString(QStringLiteral("ddMMyyyy"));
    const char16_t digits[] = {char16_t(u'0' + day / 10),       char16_t(u'0' + day % 10),
                               char16_t(u'0' + month / 10),     char16_t(u'0' + month % 10),
                               char16_t(u'0' + year / 1000),    char16_t(u'0' + year / 100 % 10),
                               char16_t(u'0' + year / 10 % 10), char16_t(u'0' + year % 10)};
    return QString(reinterpret_cast<const QChar*>(digits), 8);
}
