/*
 * Supplies the columns, headings, row names and cell texts of a year's table. yearFigureText works
 * out one cell per call: it first picks the month's figures or builds the total, then formats the
 * value of the column asked for. Rows outside the table and account columns without an account
 * give an empty text rather than an error, and yearFigureColumns leaves those columns out by the
 * same test.
 */
#include "YearFigures.h"

#include "GermanNames.h"

ReportTotals YearFigures::total() const
{
    ReportTotals sum;
    for (const ReportTotals& month : months)
        sum += month;
    return sum;
}

QList<YearFigureColumn> yearFigureColumns(const YearFigures& figures)
{
    using C = YearFigureColumn;
    if (figures.account)
        return {C::WorkDays, C::Hours, C::Target, C::Balance, C::Account, C::Vacation, C::Sick, C::Free};
    return {C::WorkDays, C::Hours, C::Vacation, C::Sick, C::Free};
}

QString yearFigureHeader(YearFigureColumn column)
{
    switch (column) {
    case YearFigureColumn::WorkDays:
        return QStringLiteral("Arbeitstage");
    case YearFigureColumn::Hours:
        return QStringLiteral("Arbeitsstunden");
    case YearFigureColumn::Target:
        return QStringLiteral("Sollstunden");
    case YearFigureColumn::Balance:
        return QStringLiteral("Saldo");
    case YearFigureColumn::Account:
        return QStringLiteral("Arbeitszeitkonto");
    case YearFigureColumn::Vacation:
        return QStringLiteral("Urlaub");
    case YearFigureColumn::Sick:
        return QStringLiteral("Krank");
    case YearFigureColumn::Free:
        return QStringLiteral("Frei");
    }
    return QString();
}

QString yearFigureRowName(int row)
{
    if (row == YearTotalRow)
        return QStringLiteral("Gesamt");
    // MonthNames is read from index 1 for January, so row 0 takes entry 1 and row 11 entry 12.
    return row >= 0 && row < 12 ? MonthNames[size_t(row) + 1] : QString();
}

QString yearFigureText(const YearFigures& figures, int row, YearFigureColumn column)
{
    // Must come before the arrays are indexed: they hold twelve months, and row 12 is the total,
    // which is never used as an index.
    if (row < 0 || row > YearTotalRow)
        return QString();
    const ReportTotals counts = row == YearTotalRow ? figures.total() : figures.months[size_t(row)];
    AccountMonth account;
    if (figures.account) {
        if (row == YearTotalRow) {
            for (const AccountMonth& month : *figures.account) {
                account.target += month.target;
                account.balance += month.balance;
            }
            // The account is a standing at the month's end, not an amount per month: with 10 hours
            // at each month's end a sum would give 120, while December's entry gives 10.
            account.account = figures.account->back().account;
        } else {
            account = (*figures.account)[size_t(row)];
        }
    }
    switch (column) {
    case YearFigureColumn::WorkDays:
        return dayCountText(counts.workDays);
    case YearFigureColumn::Hours:
        return reportHoursText(counts.hours);
    case YearFigureColumn::Target:
        return figures.account ? accountHoursText(account.target) : QString();
    case YearFigureColumn::Balance:
        return figures.account ? signedAccountHoursText(account.balance) : QString();
    case YearFigureColumn::Account:
        return figures.account ? signedAccountHoursText(account.account) : QString();
    case YearFigureColumn::Vacation:
        return dayCountText(counts.vacationDays);
    case YearFigureColumn::Sick:
        return dayCountText(counts.sickDays);
    case YearFigureColumn::Free:
        return dayCountText(counts.freeDays);
    }
    return QString();
}
