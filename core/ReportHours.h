#pragma once

// The counting of the month and year report: which rows count as which identifier, how an hours text
// adds to the sum, and how the sum is shown.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

// The hours one work day adds to the sum. Blanks are dropped, "." and ":" count as the decimal comma
// (so 8:30 adds 8.3); an empty text, a lone comma and anything that is no finite number add 0.
double reportRowHours(const QString& stunden);

// The same reading, telling apart a text that reads as a number from one that does not: an empty text, a lone
// comma and anything that is no finite number give nothing.
std::optional<double> readReportHours(const QString& stunden);

// The sum as the report shows it: two decimals with a comma, no thousands separator; "0,00" at or
// below zero.
QString reportHoursText(double sum);

// Day counts per identifier and the hours of the work days, for a month or a year. A half day counts each half
// as 0.5 of a day of its kind.
struct ReportTotals
{
    double workDays = 0;
    double freeDays = 0;
    double vacationDays = 0;
    double sickDays = 0;
    double hours = 0.0;

    // Counts one stored row by its day kind (dayKindFromText); only a work day adds hours, a row of no kind is
    // counted nowhere. halfDay is the letter of the day's second half (validSecondHalf), empty on a whole day.
    void countRow(const QString& kennung, const QString& stunden, const QString& halfDay = QString());
    // Adds the counts of other, as if its rows were counted here after these.
    ReportTotals& operator+=(const ReportTotals& other);
};

// A count of days as the report writes it: "3", "0,5", "12,5".
QString dayCountText(double days);

// The number of rows of the report grid.
inline constexpr int ReportRowCount = 16;

// The sixteen texts of the report grid: rows 0 to 7 the month's counts, row 8 the year heading, rows 9 to 15
// the year's counts in the month's order (row r + 9 counts for the year what row r counts for the month).
QStringList reportRowTexts(const ReportTotals& month, const ReportTotals& year, int planYear);

inline constexpr int ReportYearHeadingRow = 8;

// The report's title for a month of a year: "Auswertung Mai 2014".
QString reportTitle(int month, int year);

// The badge in front of a report row: the colour of the identifier the row counts, 0 for rows without one.
// It follows the row alone, whatever the row holds and whatever the identifier-colour setting says.
quint32 reportBadgeColor(int row);
