// Page 4: the month and year report, sixteen fixed rows with coloured badges.

#include "Unit_Dienstbogen.h"

#include "CellPaintDelegate.h"
#include "DialogSeam.h"
#include "EventHook.h"
#include "GridCells.h"
#include "GridSetup.h"
#include "ReportHours.h"
#include "ToolBar.h"
#include "WaitCursor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int YearHeadingRow = 8;

// The badge in front of a report row: the colour of the identifier the row counts, 0 for rows without one.
// It follows the row alone, whatever the row holds and whatever the identifier-colour setting says.
quint32 badgeColor(int row)
{
    switch (row) {
    case 1:
    case 2:
    case 10:
    case 11:
        return PlanColors::KennungA;
    case 4:
    case 13:
        return PlanColors::KennungF;
    case 5:
    case 14:
        return PlanColors::KennungU;
    case 6:
    case 15:
        return PlanColors::KennungK;
    default:
        return 0;
    }
}

// Reads one report select into the totals.
void countRows(PlanQuery& query, ReportTotals& totals)
{
    for (; !query.eof(); query.next())
        totals.countRow(query.textField("Kennung"), query.textField("Stunden"));
}

} // namespace

void TForm_Dienstbogen::createReportPage()
{
    TabItem_Report = makePage(TabControl1, QStringLiteral("TabItem_Report"));
    QVBoxLayout* page = pageLayout(TabItem_Report);

    const MonthToolBar top = makeMonthToolBar(TabItem_Report, QStringLiteral("ToolBar_Report_Top"),
                                              QStringLiteral("btnReportPrev"), QStringLiteral("LabelReportTitle"),
                                              QStringLiteral("Auswertung"), QStringLiteral("btnReportNext"));
    btnReportPrev = top.prev;
    LabelReportTitle = top.title;
    btnReportNext = top.next;
    page->addWidget(top.bar);

    StringGrid_Report = new QTableWidget(ReportRowCount, 1, TabItem_Report);
    StringGrid_Report->setObjectName(QStringLiteral("StringGrid_Report"));
    setupPaintedGrid(StringGrid_Report, 16, 24);
    StringGrid_Report->setItemDelegate(new CellPaintDelegate(
        [this](QPainter* canvas, int column, const QRect& bounds, int row) {
            StringGrid_ReportDrawColumnCell(StringGrid_Report, canvas, column, bounds, row);
        },
        StringGrid_Report, CellPaintDelegate::BackgroundOnly));
    onResize(StringGrid_Report, [this] { StringGrid_ReportResize(StringGrid_Report); });
    page->addWidget(StringGrid_Report, 1);

    const BackNowToolBar bottom =
        makeBackNowToolBar(TabItem_Report, QStringLiteral("ToolBar_Report_Bottom"), QStringLiteral("ButtonReportClose"),
                           QStringLiteral("ButtonReportNow"));
    ButtonReportClose = bottom.close;
    ButtonReportNow = bottom.now;
    page->addWidget(bottom.bar);

    onClick(btnReportPrev, [this] { btnReportPrevClick(btnReportPrev); });
    onClick(btnReportNext, [this] { btnReportNextClick(btnReportNext); });
    onClick(ButtonReportNow, [this] { ButtonReportNowClick(ButtonReportNow); });
    // Pressing the now button also closes the plan page's menus, as every plan tool-bar button does.
    hidePlanMenusOnPress(ButtonReportNow);
    onClick(ButtonReportClose, [this] { ButtonReportCloseClick(ButtonReportClose); });

    TabControl1->addWidget(TabItem_Report);
}

void TForm_Dienstbogen::ButtonReportCloseClick(QObject*)
{
    TabControl1->setCurrentIndex(0);
}

void TForm_Dienstbogen::ShowReport()
{
    ClearGrid(StringGrid_Report);
    StringGrid_Report->setRowCount(ReportRowCount);

    const QDate first = TryEncodeDate(PlanYear, PlanMonth, 1);
    if (!first.isValid())
        return;
    const QDate last(PlanYear, PlanMonth, first.daysInMonth());

    LabelReportTitle->setText(QStringLiteral("Auswertung ") + MonthNames[PlanMonth] + QLatin1Char(' ') +
                              QString::number(PlanYear));

    ReportTotals month;
    ReportTotals year;
    try {
        WaitCursor busy;
        countRows(*database().selectReport(first, last), month);
        countRows(*database().selectReport(QDate(PlanYear, 1, 1), QDate(PlanYear, 12, 31)), year);
    } catch (const std::exception& error) {
        // No cell is written: the rows stay empty, their badges still show.
        ShowMessage(QString::fromUtf8(error.what()));
        return;
    }

    const QStringList texts = reportRowTexts(month, year, PlanYear);
    {
        UpdateBracket bracket(StringGrid_Report);
        for (int row = 0; row < ReportRowCount; ++row)
            SetCell(StringGrid_Report, 0, row, texts.at(row));
    }
    StringGrid_Report->viewport()->update();
}

void TForm_Dienstbogen::btnReportPrevClick(QObject*)
{
    MonthCursorPrev();
    ShowReport();
}

void TForm_Dienstbogen::btnReportNextClick(QObject*)
{
    MonthCursorNext();
    ShowReport();
}

void TForm_Dienstbogen::ButtonReportNowClick(QObject*)
{
    MonthCursorNow();
    ShowReport();
}

void TForm_Dienstbogen::StringGrid_ReportResize(QObject*)
{
    StringGrid_Report->setColumnWidth(0, StringGrid_Report->width() - 14);
}

void TForm_Dienstbogen::StringGrid_ReportDrawColumnCell(QObject*, QPainter* Canvas, int Column, const QRect& Bounds,
                                                        int Row)
{
    if (Column != 0)
        return;
    // Edges as the row layout counts them: right and bottom lie just outside the cell.
    const qreal L = Bounds.x();
    const qreal T = Bounds.y();
    const qreal R = Bounds.x() + Bounds.width();
    const qreal B = Bounds.y() + Bounds.height();

    Canvas->fillRect(QRectF(L, T, R - L, B - T), QColor::fromRgba(PlanColors::White));

    // The text leaves room for the 24-pixel badge column; the year heading starts where a badge would.
    qreal textLeft = L + 36;
    if (Row == YearHeadingRow) {
        textLeft = L + 12;
        Canvas->setFont(arialFont(18));
        Canvas->setPen(QColor::fromRgba(PlanColors::TodayText));
    } else {
        Canvas->setFont(arialFont(16));
        Canvas->setPen(QColor::fromRgba(PlanColors::NormalText));
    }
    Canvas->drawText(QRectF(textLeft, T, R - 8 - textLeft, B - T),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Cells(StringGrid_Report, 0, Row));

    if (const quint32 badge = badgeColor(Row))
        Canvas->fillRect(QRectF(L + 12, T + 4, 16, B - 4 - (T + 4)), QColor::fromRgba(badge));
}
