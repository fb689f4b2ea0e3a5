#pragma once

// The figures of a year month by month, as the year page's table, its chart and the printed year show them:
// the report's counts of each month and, once a work model exists, the working-time account at each month.

#include "ReportHours.h"
#include "WorkAccount.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

struct YearFigures
{
    // The report's counts of January (index 0) to December.
    std::array<ReportTotals, 12> months;
    // The account's figures of each month; nothing while no work model exists.
    std::optional<std::array<AccountMonth, 12>> account;

    // The twelve months added up.
    ReportTotals total() const;
};

// The columns of the table, in the order they stand.
enum class YearFigureColumn { WorkDays, Hours, Target, Balance, Account, Vacation, Sick, Free };

// The columns shown: the account's three only when there is an account.
QList<YearFigureColumn> yearFigureColumns(const YearFigures& figures);

// "Arbeitstage", "Arbeitsstunden", "Sollstunden", "Saldo", "Arbeitszeitkonto", "Urlaub", "Krank", "Frei".
QString yearFigureHeader(YearFigureColumn column);

// The rows: the months 0 to 11, then the total.
inline constexpr int YearFigureRowCount = 13;
inline constexpr int YearTotalRow = 12;

// "Januar" ... "Dezember", "Gesamt".
QString yearFigureRowName(int row);

// A cell as the report writes its numbers: days as whole numbers, hours "168,00", the balance and the account
// with their sign. The total adds the months up; its account is the one at the end of December.
QString yearFigureText(const YearFigures& figures, int row, YearFigureColumn column);
