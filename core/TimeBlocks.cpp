/*
 * Lays a day's blocks on one running axis of seconds and derives the other figures from it or from
 * the single spans. Gaps and the 24-hour test rest on the stretches, while the work time needs no
 * positions and adds up the blocks one by one.
 */
#include "TimeBlocks.h"

#include "GermanFormat.h"
#include "WorkingTimeLaw.h"

#include <QStringList>

namespace {

constexpr int Day = 24 * 60 * 60;

int secondOfDay(const QTime& time)
{
    return time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0;
}

} // namespace

std::vector<BlockStretch> blockStretches(const QList<TimeBlock>& blocks)
{
    std::vector<BlockStretch> stretches;
    stretches.reserve(size_t(blocks.size()));
    for (const TimeBlock& block : blocks) {
        int start = secondOfDay(block.from);
        // Moves the block on by whole days until it no longer starts before the previous end.
        while (!stretches.empty() && start < stretches.back().end)
            start += Day;
        stretches.push_back({start, start + workingSpanSeconds(block.from, block.to)});
    }
    return stretches;
}

bool blocksFitOneDay(const QList<TimeBlock>& blocks)
{
    const std::vector<BlockStretch> stretches = blockStretches(blocks);
    // With 08:00-12:00 and 11:00-13:00 the second block moves to 35:00-37:00, so the stretch is 29
    // hours and does not fit.
    return stretches.empty() || stretches.back().end - stretches.front().start <= Day;
}

int blocksWorkSeconds(const QList<TimeBlock>& blocks)
{
    int seconds = 0;
    // A typed break longer than its block leaves 0 for it and takes nothing from the other blocks.
    for (const TimeBlock& block : blocks)
        seconds += std::max(0, workingSpanSeconds(block.from, block.to) - block.breakMinutes * 60);
    return seconds;
}

std::vector<int> blockBreakSeconds(const QList<TimeBlock>& blocks)
{
    std::vector<int> breaks;
    const std::vector<BlockStretch> stretches = blockStretches(blocks);
    for (size_t i = 1; i < stretches.size(); ++i)
        breaks.push_back(stretches[i].start - stretches[i - 1].end);
    for (const TimeBlock& block : blocks)
        if (block.breakMinutes > 0)
            breaks.push_back(block.breakMinutes * 60);
    return breaks;
}

int countedBreakSeconds(const std::vector<int>& breaks)
{
    int counted = 0;
    for (const int seconds : breaks)
        if (seconds >= ShortestCountedBreakSeconds)
            counted += seconds;
    return counted;
}

QString blocksText(const QList<TimeBlock>& blocks)
{
    QStringList texts;
    for (const TimeBlock& block : blocks)
        texts << GermanFormat::workingTime(block.from, block.to);
    return texts.join(QStringLiteral(", "));
}
