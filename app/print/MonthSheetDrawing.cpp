#include "MonthSheetDrawing.h"

#include "MonthSheet.h"
#include "SheetHeading.h"
#include "SignatureLines.h"
#include "app/widgets/DayKindFill.h"
#include "core/GermanFormat.h"
#include "core/PlanColors.h"
#include "core/ReportHours.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <stdexcept>

namespace {

// The sheet is laid out in tenths of a point: whole pixel sizes of fonts still give sizes in steps of a tenth
// of a point, and the painter scales the layout onto the device.
constexpr qreal Pt = 10.0;

// Page margins in millimetres; the printable area between them holds the whole sheet.
constexpr qreal SideMargin = 15.0;
constexpr qreal TopBottomMargin = 12.0;

// Vertical layout, in points from the top of the printable area. The report stands below room for 31 days,
// so that it is at the same place in every month.
constexpr qreal HeadingHeight = 26.0;
// With personal details the title takes a narrower band and their block stands under it, its lines as high as the
// type and a tenth more, the table a gap below; everything below moves down by what the block adds, so that the
// notes keep room for four lines in their smallest type.
constexpr qreal DetailsHeadingHeight = 18.0;
constexpr qreal DetailsLineHeight = 10.0;
constexpr qreal DetailsGap = 4.0;
constexpr qreal TableTop = 32.0;
constexpr qreal HeaderHeight = 18.0;
constexpr qreal RowHeight = 17.0;
constexpr int MostDays = 31;
constexpr qreal ReportTop = TableTop + HeaderHeight + MostDays * RowHeight + 16.0;
constexpr qreal ReportHeadingHeight = 18.0;
constexpr qreal ReportRowHeight = 14.0;
// The report's empty rows only separate its groups.
constexpr qreal ReportGapHeight = 6.0;
constexpr qreal BadgeSize = 8.0;
// The report's rows in two columns: the month's rows 1 to 6 at the left under the report's title, the year's
// rows 10 to 15 at the right under the year heading (row 8).
constexpr int FirstMonthReportRow = 1;
constexpr int FirstYearReportRow = ReportYearHeadingRow + 2;
constexpr int ReportRowsPerColumn = 6;
// The notes on the working-time law, one line each, below the report and above the foot. They take a smaller type
// when they do not fit in the normal one, so that the sheet stays one page; a line is as high as its type and a
// third more.
constexpr qreal NotesTop = ReportTop + ReportHeadingHeight + ReportRowsPerColumn * ReportRowHeight + 8.0;
constexpr qreal NotesSize = 7.5;
constexpr qreal SmallestNotesSize = 5.0;
constexpr qreal NoteLineFactor = 4.0 / 3.0;
// The foot: "Erstellt am" at the left, the two lines to sign at the right with their captions below.
constexpr qreal SignatureLineFromBottom = 16.0;
constexpr qreal SignatureWidth = 185.0;
constexpr qreal SignatureGap = 20.0;
// Room kept above the signature line for "Erstellt am".
constexpr qreal FootHeight = SignatureLineFromBottom + 14.0;

// Column widths in points; the remark takes the rest of the width. The working time holds two blocks a line in the
// smallest type, so that a day of four blocks shows them all on its two lines.
constexpr qreal ColumnWidths[PlanMonthModel::ColumnCount - 1] = {44, 24, 104, 40, 100};
constexpr qreal CellPadding = 3.0;

// Font sizes in points. A cell text too wide for its cell shrinks down to the smallest size, then takes a
// second line, and only what does not fit on two lines is cut off with an ellipsis.
constexpr qreal HeadingSize = 16.0;
constexpr qreal TableSize = 9.5;
constexpr qreal SmallestTableSize = 7.0;
constexpr qreal ReportHeadingSize = 11.0;
constexpr qreal ReportSize = 10.0;
constexpr qreal FootSize = 9.0;
constexpr qreal DetailsSize = 8.5;

constexpr quint32 GridLine = 0xFF9A9A9A;
constexpr qreal GridLineWidth = 0.5;
constexpr qreal StrongLineWidth = 0.8;

QFont sheetFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qRound(points * Pt));
    font.setBold(bold);
    // Advances as the font designs them, so that what is measured here is what a printer or PDF reader shows.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QSizeF sheetSize()
{
    return monthSheetPageLayout().paintRect(QPageLayout::Point).size() * Pt;
}

// How far the table, the report and the notes stand lower than on a sheet without personal details, in points.
qreal detailsShift(const MonthSheet& sheet)
{
    const int lines = personalDetailsLineCount(sheet.personalDetails);
    return lines == 0 ? 0 : DetailsHeadingHeight + lines * DetailsLineHeight + DetailsGap - TableTop;
}

// One printed line of the notes: its text and how far in from the left it starts.
struct NoteLine
{
    QString text;
    qreal indent = 0;
};

// The notes as printed lines across the sheet's width in the font: a note's days stay whole, as many on a line as
// fit, and the lines after a note's first stand in from the left under its first day. Measured without a device,
// so that the fit is the same on every device.
QList<NoteLine> noteLines(const MonthSheet& sheet, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const QString separator = QStringLiteral(", ");
    // A little room to spare: a device may measure a hair wider.
    const qreal width = sheetSize().width() * 0.97;
    QList<NoteLine> lines;
    // The closing of the month before comes first, so that no shortage of room cuts the digest a copy of its file
    // is checked against.
    if (!sheet.closedBeforeNote.isEmpty())
        lines << NoteLine{sheet.closedBeforeNote, 0} << NoteLine{sheet.closedBeforeDigest, 0};
    if (!sheet.accountNote.isEmpty())
        lines.append({sheet.accountNote, 0});
    for (const WorkingTimeNote& note : sheet.workingTimeNotes) {
        const qreal indent = metrics.horizontalAdvance(note.rule);
        NoteLine line{note.rule, 0};
        bool lineHasDay = false;
        for (const QString& day : note.days) {
            const QString joined = line.text + (lineHasDay ? separator : QString()) + day;
            if (lineHasDay && line.indent + metrics.horizontalAdvance(joined) > width) {
                line.text += QLatin1Char(',');
                lines.append(line);
                line = NoteLine{day, indent};
            } else {
                line.text = joined;
            }
            lineHasDay = true;
        }
        lines.append(line);
    }
    // The footnote on late recordings comes last, in the notes' type and way of wrapping.
    if (!sheet.lateRecordingNote.days.isEmpty()) {
        MonthSheet footnote;
        footnote.workingTimeNotes = {sheet.lateRecordingNote};
        lines += noteLines(footnote, font);
    }
    return lines;
}

// The notes as they fit between the report and the foot: in the largest type from the normal size down to the
// smallest in which all their lines fit; in the smallest, the lines that still do not fit are left out and the
// last one shown ends in an ellipsis.
struct NoteLayout
{
    QFont font;
    qreal lineHeight = 0;
    QList<NoteLine> lines;
};

NoteLayout noteLayout(const MonthSheet& sheet)
{
    const qreal room = sheetSize().height() / Pt - FootHeight - NotesTop - detailsShift(sheet);
    for (qreal size = NotesSize;; size -= 0.5) {
        NoteLayout layout{sheetFont(size), size * NoteLineFactor, {}};
        layout.lines = noteLines(sheet, layout.font);
        const int fitting = int(room / layout.lineHeight);
        if (layout.lines.size() <= fitting)
            return layout;
        if (size - 0.5 < SmallestNotesSize) {
            layout.lines = layout.lines.mid(0, fitting);
            if (!layout.lines.isEmpty())
                layout.lines.last().text += QStringLiteral(" …");
            return layout;
        }
    }
}

// A cell's text as it fits its width: one line in the largest size that fits, or two lines in the smallest.
struct FittedText
{
    QFont font;
    QStringList lines;
};

FittedText fitText(const QString& text, qreal width, const QPaintDevice* device)
{
    for (qreal size = TableSize; size >= SmallestTableSize; size -= 0.5) {
        const QFont font = sheetFont(size);
        if (QFontMetricsF(font, device).horizontalAdvance(text) <= width)
            return {font, {text}};
    }
    const QFont font = sheetFont(SmallestTableSize);
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    first.setLineWidth(width);
    layout.endLayout();
    const int split = first.textLength();
    const QString second = text.mid(split).trimmed();
    return {font, {text.left(split).trimmed(), QFontMetricsF(font, device).elidedText(second, Qt::ElideRight, width)}};
}

class SheetPainter
{
public:
    SheetPainter(QPainter& painter, const MonthSheet& sheet)
        : p(painter), sheet(sheet), size(sheetSize()), shift(detailsShift(sheet))
    {
    }

    void paint()
    {
        paintHeading();
        paintTable();
        paintReport();
        paintNotes(noteLayout(sheet));
        paintFoot();
    }

private:
    void setPen(quint32 color, qreal width = GridLineWidth) { p.setPen(QPen(QColor::fromRgba(color), width * Pt)); }

    // One line of text with its baseline centred in the band from top to top + height for the given font.
    qreal baseline(const QFont& font, qreal top, qreal height) const
    {
        const QFontMetricsF metrics(font, p.device());
        return top + (height - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
    }

    void paintHeading()
    {
        paintSheetHeading(p,
                          {HeadingHeight * Pt, DetailsHeadingHeight * Pt, DetailsLineHeight * Pt,
                           sheetFont(HeadingSize, true), sheetFont(DetailsSize)},
                          size.width(), sheet.title, sheet.personalDetails,
                          QPen(QColor::fromRgba(PlanColors::NormalText)));
    }

    // The left edges of the six columns and the table's right edge; the outer lines stay inside the sheet.
    std::array<qreal, PlanMonthModel::ColumnCount + 1> columnEdges() const
    {
        std::array<qreal, PlanMonthModel::ColumnCount + 1> edges;
        edges[0] = StrongLineWidth * Pt / 2;
        for (int col = 0; col < PlanMonthModel::ColumnCount - 1; ++col)
            edges[size_t(col) + 1] = edges[size_t(col)] + ColumnWidths[col] * Pt;
        edges[PlanMonthModel::ColumnCount] = size.width() - StrongLineWidth * Pt / 2;
        return edges;
    }

    void paintCellText(const QString& text, qreal left, qreal right, qreal top, quint32 color, bool centred = false)
    {
        const qreal width = right - left - 2 * CellPadding * Pt;
        if (text.isEmpty() || width <= 0)
            return;
        const FittedText fitted = fitText(text, width, p.device());
        const QFontMetricsF metrics(fitted.font, p.device());
        p.setFont(fitted.font);
        setPen(color);
        // A single line stands on the baseline of the row's normal size, so that a shrunk text stays on the
        // row's line; two lines share the row's height.
        qreal y = fitted.lines.size() == 1 ? baseline(sheetFont(TableSize), top, RowHeight * Pt)
                                           : top + (RowHeight * Pt - 2 * metrics.lineSpacing()) / 2 + metrics.ascent();
        for (const QString& line : fitted.lines) {
            const qreal x = centred ? (left + right - metrics.horizontalAdvance(line)) / 2 : left + CellPadding * Pt;
            p.drawText(QPointF(x, y), line);
            y += metrics.lineSpacing();
        }
    }

    void paintTable()
    {
        const auto edges = columnEdges();
        const qreal left = edges.front();
        const qreal right = edges.back();
        const qreal headerTop = (TableTop + shift) * Pt;
        const qreal rowsTop = headerTop + HeaderHeight * Pt;
        const qreal bottom = rowsTop + sheet.rows.size() * RowHeight * Pt;

        const QFont headerFont = sheetFont(TableSize, true);
        p.setFont(headerFont);
        setPen(PlanColors::NormalText);
        const qreal headerBaseline = baseline(headerFont, headerTop, HeaderHeight * Pt);
        for (int col = 0; col < PlanMonthModel::ColumnCount; ++col)
            p.drawText(QPointF(edges[size_t(col)] + CellPadding * Pt, headerBaseline), sheet.headers[size_t(col)]);

        for (int row = 0; row < sheet.rows.size(); ++row) {
            const MonthSheetRow& day = sheet.rows[row];
            const DayLook& look = day.look;
            const qreal top = rowsTop + row * RowHeight * Pt;
            if (look.weekend)
                p.fillRect(QRectF(left, top, right - left, RowHeight * Pt), QColor::fromRgba(look.background));
            const auto cellText = [&](PlanColumn column) { return day.cells[size_t(column)]; };
            const auto edge = [&](PlanColumn column, int offset = 0) { return edges[size_t(column) + offset]; };

            paintCellText(cellText(PlanColumn::Tag), edge(PlanColumn::Tag), edge(PlanColumn::Tag, 1), top,
                          look.dayText);
            if (day.recordedLate) {
                const QFont font = sheetFont(TableSize);
                p.setFont(font);
                setPen(PlanColors::NormalText);
                p.drawText(QPointF(edge(PlanColumn::Tag, 1) - CellPadding * Pt -
                                       QFontMetricsF(font, p.device()).horizontalAdvance(LateRecordingMark),
                                   baseline(font, top, RowHeight * Pt)),
                           LateRecordingMark);
            }
            if (look.identifierColoured())
                fillDayKinds(
                    p,
                    QRectF(edge(PlanColumn::Kennung), top, ColumnWidths[int(PlanColumn::Kennung)] * Pt, RowHeight * Pt),
                    look);
            paintCellText(cellText(PlanColumn::Kennung), edge(PlanColumn::Kennung), edge(PlanColumn::Kennung, 1), top,
                          PlanColors::NormalText, look.identifierColoured());
            for (PlanColumn column : {PlanColumn::Arbeitszeit, PlanColumn::Stunden, PlanColumn::Taetigkeit})
                paintCellText(cellText(column), edge(column), edge(column, 1), top, PlanColors::NormalText);
            // A holiday's name stands in an empty remark cell only.
            if (cellText(PlanColumn::Bemerkung).isEmpty() && !look.holidayName.isEmpty())
                paintCellText(look.holidayName, edge(PlanColumn::Bemerkung), right, top, PlanColors::HolidayText);
            else
                paintCellText(cellText(PlanColumn::Bemerkung), edge(PlanColumn::Bemerkung), right, top,
                              PlanColors::NormalText);
        }

        // The grid's lines over the fills: rows and columns thin, the frame and the line under the header strong.
        setPen(GridLine);
        for (int row = 1; row < sheet.rows.size(); ++row) {
            const qreal y = rowsTop + row * RowHeight * Pt;
            p.drawLine(QLineF(left, y, right, y));
        }
        for (size_t col = 1; col + 1 < edges.size(); ++col)
            p.drawLine(QLineF(edges[col], headerTop, edges[col], bottom));
        setPen(PlanColors::NormalText, StrongLineWidth);
        for (const qreal y : {headerTop, rowsTop, bottom})
            p.drawLine(QLineF(left, y, right, y));
        for (const qreal x : {left, right})
            p.drawLine(QLineF(x, headerTop, x, bottom));
    }

    // One column of the report: its heading, then its rows, each with the badge the report page shows.
    void paintReportColumn(const QString& heading, const QStringList& rows, const QList<quint32>& badges, qreal left,
                           qreal width)
    {
        p.setFont(sheetFont(ReportHeadingSize, true));
        setPen(PlanColors::TodayText);
        p.drawText(QRectF(left, (ReportTop + shift) * Pt, width, ReportHeadingHeight * Pt),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, heading);

        const QFont font = sheetFont(ReportSize);
        qreal top = (ReportTop + shift + ReportHeadingHeight) * Pt;
        for (int row = 0; row < rows.size(); ++row) {
            const QString& text = rows[row];
            if (text.isEmpty()) {
                top += ReportGapHeight * Pt;
                continue;
            }
            if (const quint32 badge = badges.value(row))
                p.fillRect(QRectF(left, top + (ReportRowHeight - BadgeSize) / 2 * Pt, BadgeSize * Pt, BadgeSize * Pt),
                           QColor::fromRgba(badge));
            p.setFont(font);
            setPen(PlanColors::NormalText);
            p.drawText(QPointF(left + (BadgeSize + 6) * Pt, baseline(font, top, ReportRowHeight * Pt)), text);
            top += ReportRowHeight * Pt;
        }
    }

    // The report's rows from firstRow on, with the report page's badges.
    void paintReportRows(const QString& heading, int firstRow, qreal left, qreal width)
    {
        const QStringList rows = sheet.reportRows.mid(firstRow, ReportRowsPerColumn);
        QList<quint32> badges;
        for (int row = firstRow; row < firstRow + rows.size(); ++row)
            badges << reportBadgeColor(row);
        paintReportColumn(heading, rows, badges, left, width);
    }

    // The month's counts at the left and the year's at the right; with a work model the account stands between
    // them, beside the month's counts.
    void paintReport()
    {
        const bool withAccount = !sheet.accountRows.isEmpty();
        const qreal width = size.width() / (withAccount ? 3 : 2);
        paintReportRows(sheet.reportTitle, FirstMonthReportRow, 0, width);
        if (withAccount)
            paintAccount(width, width);
        paintReportRows(sheet.reportRows.value(ReportYearHeadingRow), FirstYearReportRow, size.width() - width, width);
    }

    // The hours with the badge of work days, the vacation left (the last row) with that of vacation.
    void paintAccount(qreal left, qreal width)
    {
        QList<quint32> badges(sheet.accountRows.size(), PlanColors::KennungA);
        if (!badges.isEmpty())
            badges.last() = PlanColors::KennungU;
        paintReportColumn(QStringLiteral("Arbeitszeit und Urlaub"), sheet.accountRows, badges, left, width);
    }

    // Lines of the notes from below the report down; a line wider than the sheet (a long account note) is elided.
    void paintNotes(const NoteLayout& notes)
    {
        const QFontMetricsF metrics(notes.font, p.device());
        p.setFont(notes.font);
        setPen(PlanColors::NormalText);
        for (int line = 0; line < notes.lines.size(); ++line) {
            const NoteLine& note = notes.lines[line];
            const qreal lineTop = (NotesTop + shift + line * notes.lineHeight) * Pt;
            p.drawText(QPointF(note.indent, baseline(notes.font, lineTop, notes.lineHeight * Pt)),
                       metrics.elidedText(note.text, Qt::ElideRight, size.width() - note.indent));
        }
    }

    void paintFoot()
    {
        const QFont font = sheetFont(FootSize);
        const QFontMetricsF metrics(font, p.device());
        const qreal lineY = size.height() - SignatureLineFromBottom * Pt;
        p.setFont(font);
        setPen(PlanColors::NormalText);
        p.drawText(QPointF(0, lineY - metrics.descent() - 1 * Pt),
                   QStringLiteral("Erstellt am ") + GermanFormat::shortDate(sheet.created));
        const QColor text = QColor::fromRgba(PlanColors::NormalText);
        const qreal right = size.width() - StrongLineWidth * Pt / 2;
        paintSignatureLines(p, right - (2 * SignatureWidth + SignatureGap) * Pt, right, lineY, SignatureGap * Pt, font,
                            QPen(text), QPen(text, StrongLineWidth * Pt));
    }

    QPainter& p;
    const MonthSheet& sheet;
    const QSizeF size;
    // detailsShift of the sheet.
    const qreal shift;
};

} // namespace

QPageLayout monthSheetPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(SideMargin, TopBottomMargin, SideMargin, TopBottomMargin), QPageLayout::Millimeter);
}

void drawMonthSheet(QPagedPaintDevice& device, const MonthSheet& sheet)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("Der Dienstbogen konnte nicht ausgegeben werden.");
    paintMonthSheet(painter, QRectF(0, 0, device.width(), device.height()), sheet);
    painter.end();
}

void paintMonthSheet(QPainter& painter, const QRectF& area, const MonthSheet& sheet)
{
    const QSizeF size = sheetSize();
    const qreal scale = std::min(area.width() / size.width(), area.height() / size.height());
    painter.save();
    // Centred across the area, at its top: on an A4 page with the sheet's margins the sheet fills the area.
    painter.translate(area.left() + (area.width() - size.width() * scale) / 2, area.top());
    painter.scale(scale, scale);
    SheetPainter(painter, sheet).paint();
    painter.restore();
}
