#include "ReportPage.h"

#include "CellPaintDelegate.h"
#include "ErrorReport.h"
#include "GridSetup.h"
#include "MonthToolBar.h"
#include "PlanReport.h"
#include "ToolBar.h"

#include <QLabel>
#include <QPainter>
#include <QStringListModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

ReportPage::ReportPage(Session& session, QWidget* parent) : Page(session, QStringLiteral("TabItem_Report"), parent)
{
    QVBoxLayout* page = pageLayout(this);

    auto* top = new MonthToolBar(
        session,
        {QStringLiteral("ToolBar_Report_Top"), QStringLiteral("btnReportPrev"), QStringLiteral("LabelReportTitle"),
         QStringLiteral("btnReportNext")},
        QStringLiteral("Auswertung"), [this] { ShowReport(); }, this);
    LabelReportTitle = top->titleLabel();
    page->addWidget(top);

    StringGrid_Report = new QTableView(this);
    StringGrid_Report->setObjectName(QStringLiteral("StringGrid_Report"));
    m_rows = new QStringListModel(QStringList(ReportRowCount, QString()), StringGrid_Report);
    StringGrid_Report->setModel(m_rows);
    setupPaintedGrid(StringGrid_Report, 16, 24);
    StringGrid_Report->setItemDelegate(
        new CellPaintDelegate([this](QPainter* canvas, int, const QRect& bounds,
                                     int row) { StringGrid_ReportDrawColumnCell(canvas, bounds, row); },
                              StringGrid_Report, CellPaintDelegate::BackgroundOnly));
    onResize(StringGrid_Report, [this] { StringGrid_ReportResize(); });
    page->addWidget(StringGrid_Report, 1);

    const BackNowToolBar bottom =
        makeBackNowToolBar(this, QStringLiteral("ToolBar_Report_Bottom"), QStringLiteral("ButtonReportClose"),
                           QStringLiteral("ButtonReportNow"));
    ButtonReportClose = bottom.close;
    ButtonReportNow = bottom.now;
    page->addWidget(bottom.bar);

    top->addCurrentMonthButton(ButtonReportNow);
    // "Startseite" leaves the rows as they are; the next entry fills the page anew.
    onClick(ButtonReportClose, [this] { emit pageRequested(PageId::Start); });
}

void ReportPage::leaveByBackKey()
{
    clearRows();
}

// Every row text becomes empty; the rows stay.
void ReportPage::clearRows()
{
    m_rows->setStringList(QStringList(m_rows->rowCount(), QString()));
}

void ReportPage::ShowReport()
{
    clearRows();

    const MonthCursor& cursor = session().month();
    const QDate first = cursor.firstDay();
    if (!first.isValid())
        return;
    const int year = cursor.PlanYear;

    LabelReportTitle->setText(reportTitle(cursor.PlanMonth, year));

    MonthAndYearTotals totals;
    // On a failure no row is written: the rows stay empty, their badges still show.
    if (!runAction(
            session().dialogs(), [&] { totals = readReportTotals(session().database(), first); },
            FailureText::AsThrown))
        return;

    m_rows->setStringList(reportRowTexts(totals.month, totals.year, year));
}

void ReportPage::StringGrid_ReportResize()
{
    StringGrid_Report->setColumnWidth(0, StringGrid_Report->width() - 14);
}

// Paints one row over the grid's own background: its text, and the badge of the identifier it counts.
void ReportPage::StringGrid_ReportDrawColumnCell(QPainter* Canvas, const QRect& Bounds, int Row)
{
    // Edges as the row layout counts them: right and bottom lie just outside the cell.
    const qreal L = Bounds.x();
    const qreal T = Bounds.y();
    const qreal R = Bounds.x() + Bounds.width();
    const qreal B = Bounds.y() + Bounds.height();

    Canvas->fillRect(QRectF(L, T, R - L, B - T), QColor::fromRgba(PlanColors::White));

    // The text leaves room for the 24-pixel badge column; the year heading starts where a badge would.
    qreal textLeft = L + 36;
    if (Row == ReportYearHeadingRow) {
        textLeft = L + 12;
        Canvas->setFont(arialFont(18));
        Canvas->setPen(QColor::fromRgba(PlanColors::TodayText));
    } else {
        Canvas->setFont(arialFont(16));
        Canvas->setPen(QColor::fromRgba(PlanColors::NormalText));
    }
    Canvas->drawText(QRectF(textLeft, T, R - 8 - textLeft, B - T),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_rows->index(Row).data().toString());

    if (const quint32 badge = reportBadgeColor(Row))
        Canvas->fillRect(QRectF(L + 12, T + 4, 16, B - 4 - (T + 4)), QColor::fromRgba(badge));
}
