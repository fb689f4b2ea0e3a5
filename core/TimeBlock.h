#pragma once

// One stretch of work within a day: from, to and the break typed for it. A block whose end is at or before its
// start runs past midnight; it belongs to the day it started.

#include <QTime>

struct TimeBlock
{
    QTime from;
    QTime to;
    // Minutes of break the user typed for the block, taken from its span; 0 when none was typed.
    int breakMinutes = 0;

    friend bool operator==(const TimeBlock&, const TimeBlock&) = default;
};
