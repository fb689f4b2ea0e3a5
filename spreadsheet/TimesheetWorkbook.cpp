/*
 * Lays out the timesheet workbooks cell by cell and returns them as the bytes of a file.
 * monthWorkbook and yearWorkbook each make a workbook, then its shared formats, then the sheets,
 * and call finish() last, since that closes the workbook. In a month sheet the list from columnsOf
 * decides the headers, widths, day cells and sums, so that a column stands in the same place
 * throughout. Rows and columns count from 0; only the formula texts turn them into letters and row
 * numbers from 1. Each formula is written with a result computed here from the same values.
 */
#include "TimesheetWorkbook.h"

#include "XlsxWorkbook.h"
#include "core/GermanNames.h"

#include <algorithm>
#include <vector>

namespace {

// The columns of a month sheet, in the order they stand; From and To once for each block.
enum class DayColumn { Date, Weekday, Kennung, From, To, Pause, Hours, Target, Balance, Activity, Remark, Holiday };

// An aggregate whose block defaults to 0, so that columnsOf can write {DayColumn::Date} for a
// column that belongs to no block.
struct Column
{
    DayColumn kind;
    int block = 0; // the block of a From or To column
};

// The cell formats of a workbook, made once.
struct Formats
{
    // The formats belong to the book and go when it is closed, so they serve the sheets of this
    // one book and must not be used after finish(). Members are initialised in the order they are
    // declared below; keep the two lists in step.
    explicit Formats(XlsxWorkbook& book)
        : title(book.format("", true)), header(book.format("", true)),
          numberHeader(book.format("", true, XlsxWorkbook::Align::Right)), date(book.format("DD.MM.YYYY")),
          time(book.format("hh:mm")), minutes(book.format("0")), hours(book.format("0.00")),
          signedHours(book.format("+0.00;-0.00;0.00")), days(book.format("0.##")), sumLabel(book.format("", true)),
          sumMinutes(book.format("0", true)), sumHours(book.format("0.00", true)),
          sumSignedHours(book.format("+0.00;-0.00;0.00", true)), sumDays(book.format("0.##", true))
    {
    }
    lxw_format* title;
    lxw_format* header;
    lxw_format* numberHeader; // over a column of numbers, dates or times, which stand to the right
    lxw_format* date;
    lxw_format* time;
    lxw_format* minutes;
    lxw_format* hours;
    // Three sections, for positive, negative and zero values: 1.5 shows as +1.50, -1.5 as -1.50
    // and 0 as 0.00 without a sign.
    lxw_format* signedHours;
    lxw_format* days;
    lxw_format* sumLabel;
    lxw_format* sumMinutes;
    lxw_format* sumHours;
    lxw_format* sumSignedHours;
    lxw_format* sumDays;
};

// "A", "B", ..., "Z", "AA": the letters of a column (from 0) in a formula.
QString columnLetters(int col)
{
    QString letters;
    // There is no letter for zero, so each step takes one off before dividing. Column 27 starts
    // with n = 28: 27 % 26 = 1 gives B, then n = 1 gives A, together "AB".
    for (int n = col + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

// "G6:G36", the cells of a column (from 0) in the rows first to last (from 0).
QString columnRange(int col, int first, int last)
{
    // Row numbers in a formula count from 1, so rows 5 to 35 of column 6 become "G6:G36".
    const QString letters = columnLetters(col);
    return letters + QString::number(first + 1) + QLatin1Char(':') + letters + QString::number(last + 1);
}

QString headerOf(const Column& column)
{
    // The first pair has no number, so a month with one block a day reads "Von", "Bis"; the second
    // pair reads "Von 2", "Bis 2".
    const QString block = column.block == 0 ? QString() : QStringLiteral(" %1").arg(column.block + 1);
    switch (column.kind) {
    case DayColumn::Date:
        return QStringLiteral("Datum");
    case DayColumn::Weekday:
        return QStringLiteral("Wochentag");
    case DayColumn::Kennung:
        return QStringLiteral("Kennung");
    case DayColumn::From:
        return QStringLiteral("Von") + block;
    case DayColumn::To:
        return QStringLiteral("Bis") + block;
    case DayColumn::Pause:
        return QStringLiteral("Pause (Min.)");
    case DayColumn::Hours:
        return QStringLiteral("Stunden");
    case DayColumn::Target:
        return QStringLiteral("Sollstunden");
    case DayColumn::Balance:
        return QStringLiteral("Saldo");
    case DayColumn::Activity:
        return QStringLiteral("Tätigkeit");
    case DayColumn::Remark:
        return QStringLiteral("Bemerkung");
    case DayColumn::Holiday:
        return QStringLiteral("Feiertag");
    }
    return {};
}

// Widths are in characters. The From and To columns share one width, whichever block they belong
// to.
double widthOf(DayColumn kind)
{
    switch (kind) {
    case DayColumn::Date:
        return 11;
    case DayColumn::Weekday:
        return 10;
    case DayColumn::Kennung:
        return 8;
    case DayColumn::From:
    case DayColumn::To:
        return 7;
    case DayColumn::Pause:
        return 12;
    case DayColumn::Hours:
        return 9;
    case DayColumn::Target:
        return 11;
    case DayColumn::Balance:
        return 9;
    case DayColumn::Activity:
        return 30;
    case DayColumn::Remark:
        return 40;
    case DayColumn::Holiday:
        return 24;
    }
    return 10;
}

// The columns of a month: a pair of From and To for each block of its busiest day (at least one), and the target
// and balance only with a work model.
std::vector<Column> columnsOf(const TimesheetMonth& month)
{
    // Starting at 1 keeps one pair of From and To even in a month without any work. With two
    // blocks on the busiest day and a work model there are 3 + 4 + 2 + 2 + 3 = 14 columns; with
    // one block and no model, 10.
    qsizetype blocks = 1;
    for (const TimesheetDay& day : month.days)
        blocks = std::max(blocks, day.blocks.size());
    std::vector<Column> columns = {{DayColumn::Date}, {DayColumn::Weekday}, {DayColumn::Kennung}};
    for (int block = 0; block < int(blocks); ++block) {
        columns.push_back({DayColumn::From, block});
        columns.push_back({DayColumn::To, block});
    }
    columns.insert(columns.end(), {{DayColumn::Pause}, {DayColumn::Hours}});
    if (month.hasModel)
        columns.insert(columns.end(), {{DayColumn::Target}, {DayColumn::Balance}});
    columns.insert(columns.end(), {{DayColumn::Activity}, {DayColumn::Remark}, {DayColumn::Holiday}});
    return columns;
}

// The title in the first row, then a row for each detail of the person that is set; returns the next free row.
int writeHead(XlsxSheet& sheet, const Formats& formats, const QString& title, const PersonalDetails& person)
{
    sheet.text(0, 0, title, formats.title);
    // Three details fill rows 1 to 3, row 4 stays empty and 5 is returned. Without any, the table
    // starts at row 2.
    int row = 1;
    for (const PersonalDetail& detail : personalDetailList(person)) {
        sheet.text(row, 0, detail.label, formats.header);
        sheet.text(row, 1, detail.value);
        ++row;
    }
    // One empty row between the head and the table.
    return row + 1;
}

// Writes the one cell where a day meets a column. A value the day lacks writes no cell, so that a
// blank stays distinct from a zero.
void writeDayCell(XlsxSheet& sheet, const Formats& formats, int row, int col, const Column& column,
                  const TimesheetDay& day)
{
    // The busiest day sets the number of pairs, so another day can have fewer blocks than there
    // are columns; null then leaves the cell blank. The pointer refers into day and holds only
    // while day lives.
    const auto block = [&]() -> const TimesheetBlock* {
        return column.block < day.blocks.size() ? &day.blocks[column.block] : nullptr;
    };
    switch (column.kind) {
    case DayColumn::Date:
        sheet.date(row, col, day.date, formats.date);
        break;
    case DayColumn::Weekday:
        // dayOfWeek() gives 1 for Monday to 7 for Sunday and is used as the index without a shift.
        sheet.text(row, col, DayNames[size_t(day.date.dayOfWeek())]);
        break;
    case DayColumn::Kennung:
        sheet.text(row, col, day.kennung);
        break;
    case DayColumn::From:
        if (const TimesheetBlock* worked = block())
            sheet.time(row, col, worked->from, formats.time);
        break;
    case DayColumn::To:
        if (const TimesheetBlock* worked = block())
            sheet.time(row, col, worked->to, formats.time);
        break;
    case DayColumn::Pause:
        if (day.pauseMinutes)
            sheet.number(row, col, *day.pauseMinutes, formats.minutes);
        break;
    case DayColumn::Hours:
        // Hours that read as no number go in as text. SUM passes over text in a range and
        // columnSum counts such a day as 0, so the formula and its stored result agree.
        if (day.hours)
            sheet.number(row, col, *day.hours, formats.hours);
        else
            sheet.text(row, col, day.unreadHours);
        break;
    case DayColumn::Target:
        if (day.target)
            sheet.number(row, col, *day.target, formats.hours);
        break;
    case DayColumn::Balance:
        if (day.balance)
            sheet.number(row, col, *day.balance, formats.signedHours);
        break;
    case DayColumn::Activity:
        sheet.text(row, col, day.activity);
        break;
    case DayColumn::Remark:
        sheet.text(row, col, day.remark);
        break;
    case DayColumn::Holiday:
        sheet.text(row, col, day.holiday);
        break;
    }
}

// The sum of a summed column over the month's days; nothing for a column that is not summed.
std::optional<double> columnSum(const TimesheetMonth& month, DayColumn kind)
{
    // Adds up the same values writeDayCell puts into the column, with a missing one as 0, just as
    // SUM treats a blank cell.
    double sum = 0.0;
    for (const TimesheetDay& day : month.days) {
        switch (kind) {
        case DayColumn::Pause:
            sum += day.pauseMinutes.value_or(0);
            break;
        case DayColumn::Hours:
            sum += day.hours.value_or(0.0);
            break;
        case DayColumn::Target:
            sum += day.target.value_or(0.0);
            break;
        case DayColumn::Balance:
            sum += day.balance.value_or(0.0);
            break;
        default:
            // Reached on the first day already, since the kind is the same for the whole loop. The
            // caller takes the empty result as a sign to write no sum.
            return std::nullopt;
        }
    }
    return sum;
}

// Writes from top to bottom: head, column headers, a row for each day, then the sum row. The row
// positions all follow from the header row, which moves down with each detail of the person.
void writeMonthSheet(XlsxWorkbook& book, const Formats& formats, const QString& sheetName, const TimesheetMonth& month,
                     const PersonalDetails& person)
{
    XlsxSheet sheet = book.addSheet(sheetName);
    // month.month counts from 1 and indexes MonthNames as it is, whereas the months of YearFigures
    // count from 0.
    const QString title = QStringLiteral("Dienstbogen ") + MonthNames[size_t(month.month)] + QLatin1Char(' ') +
                          QString::number(month.year);
    const int headerRow = writeHead(sheet, formats, title, person);
    const std::vector<Column> columns = columnsOf(month);
    for (int col = 0; col < int(columns.size()); ++col) {
        const DayColumn kind = columns[size_t(col)].kind;
        // Text stands to the left in its cell, so its header does too; the other headers go to the
        // right, above their values.
        const bool textColumn = kind == DayColumn::Weekday || kind == DayColumn::Kennung ||
                                kind == DayColumn::Activity || kind == DayColumn::Remark || kind == DayColumn::Holiday;
        sheet.text(headerRow, col, headerOf(columns[size_t(col)]), textColumn ? formats.header : formats.numberHeader);
        sheet.setColumnWidth(col, widthOf(kind));
    }
    // The title and the person's details stay in view along with the headers, while in print only
    // the header row is repeated.
    sheet.freezeRowsAbove(headerRow + 1);
    sheet.printAcrossOnePage(headerRow);

    const int firstDayRow = headerRow + 1;
    for (int d = 0; d < month.days.size(); ++d)
        for (int col = 0; col < int(columns.size()); ++col)
            writeDayCell(sheet, formats, firstDayRow + d, col, columns[size_t(col)], month.days[d]);

    // With the header in row 5 and 31 days, the days fill rows 6 to 36 and the sum stands in row
    // 37. Hours in column 6 are then summed by "=SUM(G7:G37)".
    const int lastDayRow = firstDayRow + int(month.days.size()) - 1;
    const int sumRow = lastDayRow + 1;
    sheet.text(sumRow, 0, QStringLiteral("Summe"), formats.sumLabel);
    for (int col = 0; col < int(columns.size()); ++col) {
        const DayColumn kind = columns[size_t(col)].kind;
        const std::optional<double> sum = columnSum(month, kind);
        if (!sum)
            continue;
        // Hours and target share the plain format; only the balance shows a sign.
        lxw_format* format = kind == DayColumn::Pause     ? formats.sumMinutes
                             : kind == DayColumn::Balance ? formats.sumSignedHours
                                                          : formats.sumHours;
        sheet.formula(sumRow, col, QStringLiteral("=SUM(%1)").arg(columnRange(col, firstDayRow, lastDayRow)), *sum,
                      format);
    }
}

// month counts from 0 for January. Without account figures the target, balance and account are
// 0.0, so the optional is never read while empty.
double figureValue(const YearFigures& figures, int month, YearFigureColumn column)
{
    const ReportTotals& totals = figures.months[size_t(month)];
    switch (column) {
    case YearFigureColumn::WorkDays:
        return totals.workDays;
    case YearFigureColumn::Hours:
        return totals.hours;
    case YearFigureColumn::Target:
        return figures.account ? (*figures.account)[size_t(month)].target : 0.0;
    case YearFigureColumn::Balance:
        return figures.account ? (*figures.account)[size_t(month)].balance : 0.0;
    case YearFigureColumn::Account:
        return figures.account ? (*figures.account)[size_t(month)].account : 0.0;
    case YearFigureColumn::Vacation:
        return totals.vacationDays;
    case YearFigureColumn::Sick:
        return totals.sickDays;
    case YearFigureColumn::Free:
        return totals.freeDays;
    }
    return 0.0;
}

// Puts the month names in column 0 and the figures to the right of them. Which figures appear, and
// in which order, is decided by yearFigureColumns alone.
void writeYearSheet(XlsxWorkbook& book, const Formats& formats, int year, const YearFigures& figures,
                    const PersonalDetails& person)
{
    XlsxSheet sheet = book.addSheet(QStringLiteral("Jahr %1").arg(year));
    const int headerRow = writeHead(sheet, formats, QStringLiteral("Jahresübersicht %1").arg(year), person);
    const QList<YearFigureColumn> columns = yearFigureColumns(figures);
    sheet.text(headerRow, 0, QStringLiteral("Monat"), formats.header);
    sheet.setColumnWidth(0, 12);
    for (int c = 0; c < columns.size(); ++c) {
        // Column 0 holds the month names, so figure c stands in column c + 1 in the header, the
        // months and the total.
        sheet.text(headerRow, c + 1, yearFigureHeader(columns[c]), formats.numberHeader);
        sheet.setColumnWidth(c + 1, 17);
    }
    sheet.freezeRowsAbove(headerRow + 1);
    sheet.printAcrossOnePage(headerRow);

    // Picks the format by what a figure measures: plain hours, hours with a sign, or days for all
    // the rest. sum selects the bold counterpart for the total row.
    const auto formatOf = [&](YearFigureColumn column, bool sum) {
        switch (column) {
        case YearFigureColumn::Hours:
        case YearFigureColumn::Target:
            return sum ? formats.sumHours : formats.hours;
        case YearFigureColumn::Balance:
        case YearFigureColumn::Account:
            return sum ? formats.sumSignedHours : formats.signedHours;
        default:
            return sum ? formats.sumDays : formats.days;
        }
    };
    const int firstMonthRow = headerRow + 1;
    for (int month = 0; month < 12; ++month) {
        sheet.text(firstMonthRow + month, 0, yearFigureRowName(month));
        for (int c = 0; c < columns.size(); ++c)
            sheet.number(firstMonthRow + month, c + 1, figureValue(figures, month, columns[c]),
                         formatOf(columns[c], false));
    }
    // With the header in row 5, January is row 6, December row 17 and the total row 18; the sums
    // then cover the rows 7 to 18 as a formula counts them.
    const int totalRow = firstMonthRow + 12;
    const int lastMonthRow = totalRow - 1;
    sheet.text(totalRow, 0, yearFigureRowName(YearTotalRow), formats.sumLabel);
    for (int c = 0; c < columns.size(); ++c) {
        const int col = c + 1;
        // The account of the year is the one at the end of December; every other column adds its months up.
        if (columns[c] == YearFigureColumn::Account) {
            // A plain reference to December's cell, such as "=F18". The account is a running
            // figure, so adding its months up would count earlier balances again. Month 11 is
            // December and gives the stored result.
            sheet.formula(totalRow, col, QStringLiteral("=") + columnLetters(col) + QString::number(lastMonthRow + 1),
                          figureValue(figures, 11, columns[c]), formatOf(columns[c], true));
            continue;
        }
        // Read through figureValue like the cells above, so that the stored result matches what
        // the formula adds up.
        double sum = 0.0;
        for (int month = 0; month < 12; ++month)
            sum += figureValue(figures, month, columns[c]);
        sheet.formula(totalRow, col, QStringLiteral("=SUM(%1)").arg(columnRange(col, firstMonthRow, lastMonthRow)), sum,
                      formatOf(columns[c], true));
    }
}

} // namespace

QString monthWorkbookName(int month, int year)
{
    // The month is padded to two digits with a zero, so 5 becomes "05".
    return QStringLiteral("Dienstbogen_%1-%2.xlsx").arg(month, 2, 10, QLatin1Char('0')).arg(year);
}

QString yearWorkbookName(int year)
{
    return QStringLiteral("Dienstbogen_%1.xlsx").arg(year);
}

QByteArray monthWorkbook(const TimesheetMonth& month, const PersonalDetails& person)
{
    XlsxWorkbook book;
    // Made after the book it draws on and before the sheets that use it. If a later step throws,
    // the book's destructor closes the workbook.
    const Formats formats(book);
    writeMonthSheet(book, formats, MonthNames[size_t(month.month)] + QLatin1Char(' ') + QString::number(month.year),
                    month, person);
    return book.finish();
}

QByteArray yearWorkbook(int year, const YearFigures& figures, const QList<TimesheetMonth>& months,
                        const PersonalDetails& person)
{
    XlsxWorkbook book;
    const Formats formats(book);
    // Sheets stand in the order they are added, so the summary comes first.
    writeYearSheet(book, formats, year, figures, person);
    // The sheet names carry no year here, and a workbook takes each name once, so months must not
    // hold the same month twice.
    for (const TimesheetMonth& month : months)
        writeMonthSheet(book, formats, MonthNames[size_t(month.month)], month, person);
    return book.finish();
}
