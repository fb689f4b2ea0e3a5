#pragma once

// Entries for tests, stored the way the editor stores them.

#include "storage/PlanDatabase.h"

#include <QStringList>
#include <optional>

// The values of an entry as the editor saves them, with a working time of 08:00 to 16:30.
inline PlanDayEntry entryValues(const QDate& date, const QString& kennung, const QString& remark = QString(),
                                const QString& stunden = QStringLiteral("8,5"),
                                const QString& taetigkeit = QStringLiteral("Büro"))
{
    PlanDayEntry v;
    v.Datum = date;
    v.Kennung = kennung;
    v.VonZeit = QTime(8, 0);
    v.BisZeit = QTime(16, 30);
    v.Stunden = stunden;
    v.Taetigkeit = taetigkeit;
    v.Bemerkung = remark;
    return v;
}

// The blocks as "08:00:00-12:00:00/15" each, joined by ",".
inline QString timeBlocksText(const QList<TimeBlock>& blocks)
{
    QStringList texts;
    for (const TimeBlock& block : blocks)
        texts << block.from.toString() + QLatin1Char('-') + block.to.toString() + QLatin1Char('/') +
                     QString::number(block.breakMinutes);
    return texts.join(QLatin1Char(','));
}

// Every value of an entry read, in one text, so that two readings compare with the value that differs in view.
inline QString entryText(const std::optional<PlanDayEntry>& entry)
{
    if (!entry)
        return QStringLiteral("<none>");
    return QStringList{entry->Datum.toString(Qt::ISODate),
                       entry->Kennung,
                       entry->VonZeit.toString(),
                       entry->BisZeit.toString(),
                       entry->Stunden,
                       entry->Taetigkeit,
                       entry->Bemerkung,
                       timeBlocksText(entry->blocks),
                       dayKindLetter(entry->secondHalf)}
        .join(QLatin1Char('|'));
}
