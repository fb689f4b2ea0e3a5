#pragma once

// The arithmetic of a day's time blocks: where they lie from the day's midnight, the time they hold, the breaks
// between and within them as the working-time law counts them, and how the plan writes them.

#include "TimeBlock.h"

#include <QList>
#include <QString>
#include <vector>

// The law counts a break only from this length on (§ 4: at least 15 minutes at a time).
constexpr int ShortestCountedBreakSeconds = 15 * 60;

// Start and end of one block in seconds from the day's midnight; the end may lie on the next day.
struct BlockStretch
{
    int start = 0;
    int end = 0;
};

// The blocks one after the other from the day's midnight: the first starts at its own from, each later one at
// its from on the first day at which it does not start before the block before it ends, so that 22:00-02:00 and
// 03:00-06:00 run from 22:00 to 30:00 with an hour between.
std::vector<BlockStretch> blockStretches(const QList<TimeBlock>& blocks);

// Whether the blocks, one after the other, lie within 24 hours of the first one's start: a block that starts
// before the one before it ends would otherwise be read as the next day's.
bool blocksFitOneDay(const QList<TimeBlock>& blocks);

// The time the blocks hold in seconds: their spans less their typed breaks.
int blocksWorkSeconds(const QList<TimeBlock>& blocks);

// Every break of the blocks in seconds: the gaps between them, then each typed break.
std::vector<int> blockBreakSeconds(const QList<TimeBlock>& blocks);

// The sum of the breaks the law counts: those of ShortestCountedBreakSeconds or more.
int countedBreakSeconds(const std::vector<int>& breaks);

// "08:00-12:00, 13:00-17:00": each block's from-to, as the plan's cell "Arbeitszeit" shows a day.
QString blocksText(const QList<TimeBlock>& blocks);
