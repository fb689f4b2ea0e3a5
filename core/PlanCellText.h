#pragma once

// The day key and the time texts of the plan's cells.

#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <QTime>

// The table key of a day: ddmmyyyy.
inline QString DayId(const QDate& date)
{
    return date.toString(QStringLiteral("ddMMyyyy"));
}

// A time typed or shown as h:mm or hh:mm (seconds allowed); an invalid QTime when the text is none.
inline QTime parseShortTime(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return QTime();
    return QTime(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}
