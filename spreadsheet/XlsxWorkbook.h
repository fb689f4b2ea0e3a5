#pragma once

// An .xlsx workbook made in memory through libxlsxwriter: sheets of typed cells (texts, numbers, dates, times and
// formulas with their results), column widths and frozen rows. libxlsxwriter is a maintained C library that
// writes the Office Open XML format and nothing else: typed cells, number formats, formulas with a stored result,
// freeze panes and column widths, which is what a timesheet needs, without a spreadsheet program behind it; it is
// Debian's libxlsxwriter-dev (a BSD licence) and cross-builds for Windows from the same source.
//
// The library writes its file only when the workbook is finished: finish() has it write into a folder of its own
// among the system's temporary files and returns the bytes, which the caller writes whole where the user wants
// them. Every failure raises std::runtime_error with a German message.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <memory>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

class XlsxWorkbook;

// One sheet of the workbook; rows and columns count from 0.
class XlsxSheet
{
public:
    void text(int row, int col, const QString& text, lxw_format* format = nullptr);
    void number(int row, int col, double value, lxw_format* format = nullptr);
    // A date as the spreadsheet's day number, shown by format.
    void date(int row, int col, const QDate& date, lxw_format* format);
    // A time of day as the fraction of a day, shown by format.
    void time(int row, int col, const QTime& time, lxw_format* format);
    // "=SUM(G6:G36)", with its result for readers that show the stored value without computing.
    void formula(int row, int col, const QString& formula, double result, lxw_format* format = nullptr);
    void setColumnWidth(int col, double characters);
    // The rows above row stay in place while the rest scrolls.
    void freezeRowsAbove(int row);
    // Printed on A4 in landscape, all columns on one page wide, the header row on top of every page.
    void printAcrossOnePage(int headerRow);

private:
    friend class XlsxWorkbook;
    explicit XlsxSheet(lxw_worksheet* sheet) : m_sheet(sheet) {}
    lxw_worksheet* m_sheet;
};

class XlsxWorkbook
{
public:
    XlsxWorkbook();
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // A sheet named name (at most 31 characters, none of []:*?/\).
    XlsxSheet addSheet(const QString& name);
    // A cell format with the number format numberFormat ("DD.MM.YYYY", "hh:mm", "0.00"; empty: none), bold or
    // not, aligned to the right (as numbers stand) or as the cell's value is.
    enum class Align { AsValue, Right };
    lxw_format* format(const char* numberFormat, bool bold = false, Align align = Align::AsValue);

    // Writes the workbook and returns the file's bytes. The workbook is closed afterwards, whether it worked or not.
    QByteArray finish();

private:
    struct Scratch;
    std::unique_ptr<Scratch> m_scratch;
    lxw_workbook* m_workbook = nullptr;
};
