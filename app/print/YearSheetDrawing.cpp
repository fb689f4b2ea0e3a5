/*
 * Puts a filled YearSheet on one page. drawYearSheet opens a painter on the device, scales it so
 * that a fixed layout fits the printable area, and hands it to YearSheetPainter, which draws the
 * parts in turn. The PDF and printer functions set the same page layout the drawing is measured
 * against, so paper and drawing keep the same proportions. Personal details push the calendar,
 * table and chart down by one shared shift, while the signature lines and the foot are measured
 * from the bottom edge and stay put.
 */
#include "YearSheetDrawing.h"

#include "SheetHeading.h"
#include "SignatureLines.h"
#include "YearSheet.h"
#include "app/widgets/DayKindFill.h"
#include "app/widgets/YearChartPainting.h"
#include "core/GermanFormat.h"
#include "core/GermanNames.h"
#include "core/PlanColors.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <stdexcept>

namespace {

// Laid out in tenths of a point, as the month sheet is: the painter scales the layout onto the device.
constexpr qreal Pt = 10.0;

// The two margins are millimetres, as yearSheetPageLayout passes them on; the lengths and font
// sizes below are points and need the factor Pt when drawn.
constexpr qreal SideMargin = 12.0;
constexpr qreal TopBottomMargin = 10.0;

constexpr qreal HeadingHeight = 22.0;
// With personal details the title takes a narrower band and their block stands under it, the calendar a gap below;
// everything below moves down by what the block adds.
constexpr qreal DetailsHeadingHeight = 18.0;
constexpr qreal DetailsLineHeight = 10.0;
constexpr qreal DetailsGap = 4.0;
constexpr qreal CalendarTop = 26.0;
constexpr qreal CalendarHeaderHeight = 11.0;
constexpr qreal CalendarRowHeight = 12.0;
constexpr qreal MonthColumnWidth = 58.0;
// 26 + 11 + 12 * 12 + 12 = 193 points: the calendar ends at 181 and a gap of 12 follows. The table
// and the chart both start here.
constexpr qreal LowerTop = CalendarTop + CalendarHeaderHeight + 12 * CalendarRowHeight + 12.0;
constexpr qreal TableWidth = 480.0;
constexpr qreal TableHeaderHeight = 12.0;
constexpr qreal TableRowHeight = 14.0;
constexpr qreal ChartGap = 14.0;
constexpr qreal ChartHeight = 300.0;
// The two lines to sign stand under the table of the figures, above the foot.
constexpr qreal SignatureLineFromBottom = 32.0;
constexpr qreal SignatureGap = 20.0;
constexpr qreal SignatureLineWidth = 0.8;

constexpr qreal HeadingSize = 14.0;
constexpr qreal CellSize = 7.0;
constexpr qreal TableSize = 7.5;
constexpr qreal FootSize = 8.0;
constexpr qreal DetailsSize = 8.0;

constexpr quint32 GridLine = 0xFF9A9A9A;
constexpr qreal GridLineWidth = 0.4;
constexpr quint32 MissingDay = 0xFFD6D6D6;

const QString Creator = QStringLiteral("Dienstbogen");

// The size is set in pixels, which here are layout units, so the painter's scale alone fits it to
// the device; a point size would also follow the device's resolution. Pixel sizes are whole
// numbers, and the tenths keep 7.5 points exact as 75. Without hinting the letters keep their
// proportions at each scale.
QFont sheetFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qRound(points * Pt));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The printable area in layout units, taken from the page layout and not from the device: 297 mm
// less two margins of 12 mm is about 774 points, so about 7740 units wide. The origin is the
// area's top left corner.
QSizeF sheetSize()
{
    return yearSheetPageLayout().paintRect(QPageLayout::Point).size() * Pt;
}

// How far the calendar, the table and the chart stand lower than on a sheet without personal details, in points.
qreal detailsShift(const YearSheet& sheet)
{
    const int lines = personalDetailsLineCount(sheet.personalDetails);
    // One line of details gives 18 + 10 + 4 - 26 = 6 points, two lines give 16. Without details
    // the title's band of 22 already ends above CalendarTop, so nothing moves.
    return lines == 0 ? 0 : DetailsHeadingHeight + lines * DetailsLineHeight + DetailsGap - CalendarTop;
}

// Draws one sheet with a painter that is already scaled to layout units. It keeps references to
// both, so they must outlive it. The drawing steps share the painter's pen, brush and font, so
// each sets what it needs before it draws.
class YearSheetPainter
{
public:
    YearSheetPainter(QPainter& painter, const YearSheet& sheet)
        : p(painter), sheet(sheet), size(sheetSize()), shift(detailsShift(sheet))
    {
    }

    void paint()
    {
        const QColor text = QColor::fromRgba(PlanColors::NormalText);
        const SheetHeadingLayout heading{HeadingHeight * Pt, DetailsHeadingHeight * Pt, DetailsLineHeight * Pt,
                                         sheetFont(HeadingSize, true), sheetFont(DetailsSize)};
        paintSheetHeading(p, heading, size.width(), sheet.title, sheet.personalDetails, QPen(text));
        paintCalendar();
        paintTable();
        // The chart starts at 480 + 14 = 494 points, beside the table, and takes the width that is
        // left.
        const qreal chartLeft = (TableWidth + ChartGap) * Pt;
        paintYearChart(p, QRectF(chartLeft, (LowerTop + shift) * Pt, size.width() - chartLeft, ChartHeight * Pt),
                       sheet.figures, CellSize * Pt);
        // Counted from the bottom, without shift: the lines stand 32 points up and the foot takes
        // the lowest 12, which leaves 20 for the captions. A longer table or a larger shift
        // therefore comes closer to them.
        paintSignatureLines(p, 0, TableWidth * Pt, size.height() - SignatureLineFromBottom * Pt, SignatureGap * Pt,
                            sheetFont(FootSize), QPen(text), QPen(text, SignatureLineWidth * Pt));
        p.setFont(sheetFont(FootSize));
        p.setPen(QColor::fromRgba(PlanColors::NormalText));
        p.drawText(QRectF(0, size.height() - 12 * Pt, size.width(), 12 * Pt), Qt::AlignLeft | Qt::AlignBottom,
                   QStringLiteral("Erstellt am ") + GermanFormat::shortDate(sheet.created));
        // Shares the band, font and pen of the date at the left; neither text is shortened, so a
        // long note could run into the date.
        p.drawText(QRectF(0, size.height() - 12 * Pt, size.width(), 12 * Pt), Qt::AlignRight | Qt::AlignBottom,
                   sheet.accountNote);
    }

private:
    // Has to be called after the texts of a part, since text() leaves the pen in its own colour.
    void gridPen() { p.setPen(QPen(QColor::fromRgba(GridLine), GridLineWidth * Pt)); }

    // Draws one line of text, centred vertically and kept 2 points off the box's left and right
    // edges. It sets the pen but not the font, which the caller chooses beforehand.
    void text(const QRectF& box, const QString& text, Qt::Alignment alignment, quint32 colour = PlanColors::NormalText)
    {
        p.setPen(QColor::fromRgba(colour));
        // QPainter takes the flags as an int; Qt's alignment flags are unsigned.
        const int flags = int((alignment | Qt::AlignVCenter).toInt()) | Qt::TextSingleLine;
        p.drawText(box.adjusted(2 * Pt, 0, -2 * Pt, 0), flags, text);
    }

    void paintCalendar()
    {
        // The month names take 58 points and the 31 days share the rest, about 23 points each.
        const qreal dayWidth = (size.width() - MonthColumnWidth * Pt) / 31;
        const qreal top = (CalendarTop + shift) * Pt;
        const qreal rowsTop = top + CalendarHeaderHeight * Pt;
        p.setFont(sheetFont(CellSize, true));
        for (int col = 0; col < 31; ++col)
            text(QRectF(MonthColumnWidth * Pt + col * dayWidth, top, dayWidth, CalendarHeaderHeight * Pt),
                 QString::number(col + 1), Qt::AlignHCenter);
        for (int row = 0; row < 12; ++row) {
            const qreal y = rowsTop + row * CalendarRowHeight * Pt;
            p.setFont(sheetFont(CellSize, true));
            // The names are read from index 1 on: row 0 takes MonthNames[1].
            text(QRectF(0, y, MonthColumnWidth * Pt, CalendarRowHeight * Pt), MonthNames[size_t(row) + 1],
                 Qt::AlignLeft);
            p.setFont(sheetFont(CellSize));
            for (int col = 0; col < 31; ++col) {
                const YearSheetDay& day = sheet.days[size_t(row)][size_t(col)];
                const QRectF cell(MonthColumnWidth * Pt + col * dayWidth, y, dayWidth, CalendarRowHeight * Pt);
                // The days a month lacks are filled grey and get neither mark nor text.
                if (!day.exists) {
                    p.fillRect(cell, QColor::fromRgba(MissingDay));
                    continue;
                }
                const DayLook& look = day.look;
                if (look.identifierColoured())
                    fillDayKinds(p, cell, look);
                else
                    p.fillRect(cell, QColor::fromRgba(look.background));
                if (look.holiday) {
                    // A triangle in the top right corner, its legs a third of the row height: 4
                    // points. It comes after the fill, which would cover it, and before the text.
                    const qreal corner = CalendarRowHeight * Pt / 3;
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor::fromRgba(PlanColors::HolidayText));
                    p.drawPolygon(QPolygonF{cell.topRight(), cell.topRight() - QPointF(corner, 0),
                                            cell.topRight() + QPointF(0, corner)});
                    // A brush left set would also fill shapes drawn later.
                    p.setBrush(Qt::NoBrush);
                }
                text(cell, day.text, Qt::AlignHCenter, look.dayText);
            }
        }
        // The grid comes after all cells, or their fills would cover parts of the lines.
        gridPen();
        const qreal bottom = rowsTop + 12 * CalendarRowHeight * Pt;
        for (int row = 0; row <= 12; ++row)
            p.drawLine(QLineF(0, rowsTop + row * CalendarRowHeight * Pt, size.width(),
                              rowsTop + row * CalendarRowHeight * Pt));
        // 32 lines for 31 days; they begin at top and so divide the header too, while the
        // horizontal ones start below it.
        for (int col = 0; col <= 31; ++col) {
            const qreal x = MonthColumnWidth * Pt + col * dayWidth;
            p.drawLine(QLineF(x, top, x, bottom));
        }
    }

    // Draws the columns yearFigureColumns names for these figures, so their number and widths are
    // worked out anew for each sheet.
    void paintTable()
    {
        const QList<YearFigureColumn> columns = yearFigureColumns(sheet.figures);
        const qreal top = (LowerTop + shift) * Pt;
        const qreal rowsTop = top + TableHeaderHeight * Pt;
        // The day counts need half the width of the hours.
        const auto share = [](YearFigureColumn column) {
            const bool days = column == YearFigureColumn::Vacation || column == YearFigureColumn::Sick ||
                              column == YearFigureColumn::Free;
            return days ? 1.0 : 2.0;
        };
        qreal shares = 0;
        for (YearFigureColumn column : columns)
            shares += share(column);
        // The 480 - 58 = 422 points beside the row names are split by shares: five columns of
        // hours and three of days make 13 shares of about 32.5 points, so 65 for hours and 32.5
        // for days.
        const qreal unit = (TableWidth - MonthColumnWidth) * Pt / shares;
        // Holds one edge more than there are columns, so that width() can read edges[col + 1] for
        // the last one too.
        QList<qreal> edges{MonthColumnWidth * Pt};
        for (YearFigureColumn column : columns)
            edges << edges.back() + share(column) * unit;
        const auto left = [&](int col) { return edges[col]; };
        const auto width = [&](int col) { return edges[col + 1] - edges[col]; };
        p.setFont(sheetFont(TableSize, true));
        for (int col = 0; col < columns.size(); ++col)
            text(QRectF(left(col), top, width(col), TableHeaderHeight * Pt), yearFigureHeader(columns[col]),
                 Qt::AlignRight);
        for (int row = 0; row < YearFigureRowCount; ++row) {
            const qreal y = rowsTop + row * TableRowHeight * Pt;
            p.setFont(sheetFont(TableSize, row == YearTotalRow));
            text(QRectF(0, y, MonthColumnWidth * Pt, TableRowHeight * Pt), yearFigureRowName(row), Qt::AlignLeft);
            for (int col = 0; col < columns.size(); ++col)
                text(QRectF(left(col), y, width(col), TableRowHeight * Pt),
                     yearFigureText(sheet.figures, row, columns[col]), Qt::AlignRight);
        }
        gridPen();
        for (int row = 0; row <= YearFigureRowCount; ++row) {
            const qreal y = rowsTop + row * TableRowHeight * Pt;
            p.drawLine(QLineF(0, y, TableWidth * Pt, y));
        }
        // The total stands apart from the months.
        const qreal totalTop = rowsTop + YearTotalRow * TableRowHeight * Pt;
        // Twice the grid's width, 0.8 points, and drawn after the grid because it lies on one of
        // its lines.
        p.setPen(QPen(QColor::fromRgba(PlanColors::NormalText), 2 * GridLineWidth * Pt));
        p.drawLine(QLineF(0, totalTop, TableWidth * Pt, totalTop));
    }

    QPainter& p;
    const YearSheet& sheet;
    const QSizeF size;
    // detailsShift of the sheet.
    const qreal shift;
};

} // namespace

// Both sheetSize and the output devices take their measure from here, so a change of paper or
// margins also changes the space the fixed constants must fit into.
QPageLayout yearSheetPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                       QMarginsF(SideMargin, TopBottomMargin, SideMargin, TopBottomMargin), QPageLayout::Millimeter);
}

void drawYearSheet(QPagedPaintDevice& device, const YearSheet& sheet)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("Die Jahresübersicht konnte nicht ausgegeben werden.");
    const QSizeF size = sheetSize();
    // The smaller ratio keeps the proportions and fits both ways if the device's area differs from
    // the layout's. At 300 dpi a unit, a tenth of a point, is 300 / 720, about 0.42 pixels.
    const qreal scale = std::min(device.width() / size.width(), device.height() / size.height());
    painter.scale(scale, scale);
    YearSheetPainter(painter, sheet).paint();
    painter.end();
}

QByteArray yearSheetPdf(const YearSheet& sheet)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer finishes the document when its painter ends, inside drawYearSheet.
        QPdfWriter writer(&buffer);
        // Title, creator and page layout are set before drawYearSheet begins painting, so that
        // they hold for the document's first and only page.
        writer.setTitle(sheet.title);
        writer.setCreator(Creator);
        writer.setPageLayout(yearSheetPageLayout());
        drawYearSheet(writer, sheet);
    }
    return buffer.data();
}

// Prepares the printer without drawing; this has to come before drawYearSheet starts a painter on
// it.
void setUpYearPrinter(QPrinter& printer, const YearSheet& sheet)
{
    printer.setPageLayout(yearSheetPageLayout());
    printer.setDocName(sheet.title);
    printer.setCreator(Creator);
}
