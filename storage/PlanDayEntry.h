#pragma once

// One day's entry as the program reads and saves it.

#include "core/DayKind.h"
#include "core/TimeBlock.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

// One stored day; it is stored under the ID of its Datum. Texts read lose their trailing blanks and control
// characters; a missing time reads as midnight. Working time, hours and activity are read for a work day
// only; any other day has midnight and empty texts.
struct PlanDayEntry
{
    QDate Datum;
    QString Kennung;
    QTime VonZeit;
    QTime BisZeit;
    QString Stunden;
    QString Taetigkeit;
    QString Bemerkung;
    // The day's time blocks, kept beside Plan, when it has more than one or a block with a typed break: the first
    // starts at VonZeit, the last ends at BisZeit. Empty for a day whose one block is VonZeit to BisZeit without
    // a typed break, which Plan alone holds.
    QList<TimeBlock> blocks = {};
    // The kind of the day's second half on a half day, kept beside Plan; None on a whole day. Where one half is
    // work, Kennung is "A" and this is the absent half.
    DayKind secondHalf = DayKind::None;

    friend bool operator==(const PlanDayEntry&, const PlanDayEntry&) = default;

    // Only a work day carries working time, hours and activity; the plan shows them for no other day.
    bool isWorkDay() const { return dayKindFromText(Kennung) == DayKind::Work; }
    // The day's blocks, the one from VonZeit to BisZeit where it keeps none of its own.
    QList<TimeBlock> timeBlocks() const { return blocks.isEmpty() ? QList<TimeBlock>{{VonZeit, BisZeit, 0}} : blocks; }
    bool isHalfDay() const { return secondHalf != DayKind::None; }
    // Neither identifier nor remark: such a day is no work day, so the plan shows nothing of it.
    bool isEmpty() const { return Kennung.trimmed().isEmpty() && Bemerkung.trimmed().isEmpty(); }
};
