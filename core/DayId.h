#pragma once

// The table key of a day.

#include <QDate>
#include <QString>

// The table key of a day: ddmmyyyy.
inline QString DayId(const QDate& date)
{
    return date.toString(QStringLiteral("ddMMyyyy"));
}
