#include "BlockHours.h"

#include "WorkingTimeLaw.h"

#include <algorithm>

namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
// Shorter breaks do not count for the law.
constexpr int LeastBreak = 15 * Minute;

int countedBreak(int seconds)
{
    return seconds >= LeastBreak ? seconds : 0;
}

} // namespace

QString proposedBlockHours(const QList<TimeBlock>& blocks)
{
    if (blocks.isEmpty())
        return QString();
    int work = 0;
    int taken = 0;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const TimeBlock& block = blocks.at(i);
        const int span = workingSpanSeconds(block.from, block.to);
        work += std::max(0, span - block.breakMinutes * Minute);
        taken += countedBreak(std::min(span, block.breakMinutes * Minute));
        if (i + 1 < blocks.size()) {
            // Seconds from the day's start: a block past midnight ends on the next day, and a block that starts
            // earlier in the day than the one before starts on the next day.
            const int start = block.from.msecsSinceStartOfDay() / 1000;
            int next = blocks.at(i + 1).from.msecsSinceStartOfDay() / 1000;
            if (next < start)
                next += 24 * Hour;
            taken += countedBreak(std::max(0, next - (start + span)));
        }
    }
    // What the rules still ask beyond the breaks taken comes off the hours: over 6 h of work 30 minutes of break in
    // all, over 9 h 45 minutes.
    const int under30 = std::max(std::min(work, 6 * Hour), work + taken - 30 * Minute);
    const int under45 = std::max(std::min(work, 9 * Hour), work + taken - 45 * Minute);
    const int seconds = std::min({work, under30, under45});
    const qint64 hundredths = qint64(seconds) * 100 / Hour;
    const int decimals = hundredths % 10 != 0 ? 2 : 1;
    return QString::number(double(hundredths) / 100.0, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}
