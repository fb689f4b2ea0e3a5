#pragma once

// The days of a month as typed values a spreadsheet computes with: the date, the times of each block worked, the
// break, the hours and, with a work model, the target and the balance of each day. What the workbook writes;
// nothing here knows about files.

#include "core/PlanSetup.h"
#include "core/WorkAccount.h"
#include "storage/PlanDayEntry.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>

// One stretch of work from-to; to at or before from runs past midnight.
struct TimesheetBlock
{
    QTime from;
    QTime to;
};

struct TimesheetDay
{
    QDate date;
    QString kennung;
    // The blocks worked on a work day with a working time, in order; none on any other day.
    QList<TimesheetBlock> blocks;
    // The break in whole minutes: the time from the first block's start to the last one's end less the hours;
    // nothing without a block or hours, or when the hours exceed that time.
    std::optional<int> pauseMinutes;
    // The hours of a work day in the report's reading; nothing when they read as no number.
    std::optional<double> hours;
    // The hours text of a work day that reads as no number ("acht"), so that the sheet keeps it as written.
    QString unreadHours;
    // "Sollstunden" of the day from the first version of the model on; nothing before it or without a model.
    std::optional<double> target;
    // "Saldo" of the day, for the days the account counts (up to today); nothing for the others.
    std::optional<double> balance;
    QString activity;
    QString remark;
    // The public holiday's name where the settings show holidays; else empty.
    QString holiday;
};

struct TimesheetMonth
{
    int year = 0;
    int month = 0;
    // The account has a work model: the sheet gets the target and balance columns.
    bool hasModel = false;
    QList<TimesheetDay> days;
};

// The month of first, day d from entries[d - 1] (a day beyond the end of entries has none), its target and balance
// from the account of the year, its holidays by the settings.
TimesheetMonth timesheetMonth(const QDate& first, const std::vector<std::optional<PlanDayEntry>>& entries,
                              const WorkAccount& account, const PlanSetup& setup);
