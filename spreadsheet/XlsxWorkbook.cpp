/*
 * Wraps libxlsxwriter so that each failure it reports becomes an exception with a German message.
 * The constructor makes a temporary folder and a workbook bound to a file in it; addSheet and
 * format hand out pointers that belong to that workbook. finish() has the library write the file,
 * reads it back and returns its bytes. Sheets and formats must not be used after that, because
 * closing the workbook frees them.
 */
#include "XlsxWorkbook.h"

#include "CNumericLocale.h"

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>
#include <xlsxwriter.h>

namespace {

// reason goes in the middle of the sentence, so it comes without a full stop. The message is
// UTF-8.
[[noreturn]] void fail(const QString& reason)
{
    throw std::runtime_error(QStringLiteral("Die Tabelle konnte nicht erstellt werden: %1.").arg(reason).toStdString());
}

QString errorText(lxw_error error)
{
    // Errors of the temporary file share one sentence with the library's own text in brackets;
    // codes not named here show that text alone.
    switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QStringLiteral("Zu wenig Arbeitsspeicher");
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return QStringLiteral("Die temporäre Datei kann nicht geschrieben werden (%1)")
            .arg(QString::fromUtf8(lxw_strerror(error)));
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return QStringLiteral("Ein Text ist länger als die 32767 Zeichen, die eine Zelle fasst");
    default:
        return QString::fromUtf8(lxw_strerror(error));
    }
}

void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        fail(errorText(error));
}

// row must not be negative: the type is unsigned, and -1 would become a huge row number.
lxw_row_t rowOf(int row)
{
    return lxw_row_t(row);
}

lxw_col_t colOf(int col)
{
    return lxw_col_t(col);
}

} // namespace

// QTemporaryDir removes the folder with its contents when this goes, so it must live until
// finish() has read the file. The names are kept in the encoding the library opens files with.
struct XlsxWorkbook::Scratch
{
    QTemporaryDir folder;
    QByteArray folderName;
    QByteArray fileName;
};

void XlsxSheet::text(int row, int col, const QString& text, lxw_format* format)
{
    // Without a text no cell is written, so callers can pass empty fields as they are. Any format
    // given is then not applied either.
    if (text.isEmpty())
        return;
    check(worksheet_write_string(m_sheet, rowOf(row), colOf(col), text.toUtf8().constData(), format));
}

void XlsxSheet::number(int row, int col, double value, lxw_format* format)
{
    check(worksheet_write_number(m_sheet, rowOf(row), colOf(col), value, format));
}

void XlsxSheet::date(int row, int col, const QDate& date, lxw_format* format)
{
    // With the time at zero the value is a whole day number.
    lxw_datetime value = {date.year(), date.month(), date.day(), 0, 0, 0.0};
    check(worksheet_write_datetime(m_sheet, rowOf(row), colOf(col), &value, format));
}

void XlsxSheet::time(int row, int col, const QTime& time, lxw_format* format)
{
    // A time alone is the fraction of a day, as the spreadsheet keeps it.
    number(row, col, time.msecsSinceStartOfDay() / 86400000.0, format);
}

void XlsxSheet::formula(int row, int col, const QString& formula, double result, lxw_format* format)
{
    check(worksheet_write_formula_num(m_sheet, rowOf(row), colOf(col), formula.toUtf8().constData(), format, result));
}

void XlsxSheet::setColumnWidth(int col, double characters)
{
    // First and last column are the same, so one column is set at a time.
    check(worksheet_set_column(m_sheet, colOf(col), colOf(col), characters, nullptr));
}

void XlsxSheet::freezeRowsAbove(int row)
{
    worksheet_freeze_panes(m_sheet, rowOf(row), 0);
}

void XlsxSheet::printAcrossOnePage(int headerRow)
{
    constexpr uint8_t A4 = 9;
    worksheet_set_landscape(m_sheet);
    worksheet_set_paper(m_sheet, A4);
    // One page wide and 0 pages tall, which means as many pages down as the rows need.
    worksheet_fit_to_pages(m_sheet, 1, 0);
    check(worksheet_repeat_rows(m_sheet, rowOf(headerRow), rowOf(headerRow)));
}

XlsxWorkbook::XlsxWorkbook() : m_scratch(std::make_unique<Scratch>())
{
    // A throw in the constructor skips the destructor, but m_scratch is complete by then and still
    // removes the folder.
    if (!m_scratch->folder.isValid())
        fail(QStringLiteral("Kein Ordner für temporäre Dateien (%1)").arg(m_scratch->folder.errorString()));
    // The library opens its files with the C library's narrow names: the system's encoding of file names.
    m_scratch->folderName = QFile::encodeName(m_scratch->folder.path());
    m_scratch->fileName = QFile::encodeName(m_scratch->folder.filePath(QStringLiteral("Tabelle.xlsx")));
    lxw_workbook_options options = {};
    // Puts the library's own intermediate files into the scratch folder too, so that they go with
    // it.
    options.tmpdir = m_scratch->folderName.data();
    m_workbook = workbook_new_opt(m_scratch->fileName.constData(), &options);
    if (!m_workbook)
        fail(errorText(LXW_ERROR_MEMORY_MALLOC_FAILED));
}

XlsxWorkbook::~XlsxWorkbook()
{
    // A workbook given up midway is closed without a file anyone reads: the scratch folder goes with it.
    if (m_workbook)
        workbook_close(m_workbook);
}

XlsxSheet XlsxWorkbook::addSheet(const QString& name)
{
    // The library returns null for a name it refuses, such as one too long or already in use.
    lxw_worksheet* sheet = workbook_add_worksheet(m_workbook, name.toUtf8().constData());
    if (!sheet)
        fail(QStringLiteral("Das Blatt \"%1\" kann nicht angelegt werden").arg(name));
    return XlsxSheet(sheet);
}

lxw_format* XlsxWorkbook::format(const char* numberFormat, bool bold, Align align)
{
    lxw_format* format = workbook_add_format(m_workbook);
    if (!format)
        fail(errorText(LXW_ERROR_MEMORY_MALLOC_FAILED));
    // An empty number format leaves the cell with the general one.
    if (numberFormat && *numberFormat)
        format_set_num_format(format, numberFormat);
    if (bold)
        format_set_bold(format);
    if (align == Align::Right)
        format_set_align(format, LXW_ALIGN_RIGHT);
    return format;
}

QByteArray XlsxWorkbook::finish()
{
    lxw_error closed = LXW_NO_ERROR;
    {
        // Numbers become text while the workbook closes and need a decimal point; a German locale
        // would write 7,5 for 7.5. The block ends the C locale before anything below can throw.
        const CNumericLocale numbers;
        closed = workbook_close(m_workbook);
    }
    // Closing frees the workbook even when it fails. Cleared before check() can throw, the pointer
    // keeps the destructor from closing it a second time.
    m_workbook = nullptr;
    check(closed);
    QFile file(QFile::decodeName(m_scratch->fileName));
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Die temporäre Datei kann nicht gelesen werden (%1)").arg(file.errorString()));
    QByteArray bytes = file.readAll();
    // readAll() returns what it got even after an error, so only this check tells a cut-off file
    // from a whole one.
    if (file.error() != QFileDevice::NoError)
        fail(QStringLiteral("Die temporäre Datei kann nicht gelesen werden (%1)").arg(file.errorString()));
    return bytes;
}
