#pragma once

// The timesheet as a spreadsheet (.xlsx): a sheet per month with one row per day in typed cells and a sum row of
// formulas, and for a year a summary sheet with the year page's figures before the twelve months. Each sheet starts
// with its title and the person it is for, then the column headers, which stay in place while the days scroll.

#include "TimesheetRows.h"
#include "core/PersonalDetails.h"
#include "core/YearFigures.h"

#include <QByteArray>
#include <QList>
#include <QString>

// "Dienstbogen_05-2014.xlsx", "Dienstbogen_2014.xlsx"
QString monthWorkbookName(int month, int year);
QString yearWorkbookName(int year);

// The file of one month: one sheet named "Mai 2014". Throws std::runtime_error with a German message.
QByteArray monthWorkbook(const TimesheetMonth& month, const PersonalDetails& person);

// The file of a year: the sheet "Jahr 2014" with the figures of each month and their total, then a sheet for each
// month of months ("Januar" ...). Throws std::runtime_error with a German message.
QByteArray yearWorkbook(int year, const YearFigures& figures, const QList<TimesheetMonth>& months,
                        const PersonalDetails& person);
