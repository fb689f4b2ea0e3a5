#include "ReportPage.h"

#include "app/session/ErrorReport.h"
#include "app/widgets/CellPaintDelegate.h"
#include "app/widgets/GridSetup.h"
#include "app/widgets/MonthToolBar.h"
#include "app/widgets/ToolBar.h"
#include "core/Clock.h"
#include "core/PlanColors.h"
#include "core/ReportLines.h"
#include "storage/PlanReport.h"
#include "storage/StoredSettings.h"
#include "storage/WorkingTimeLawReading.h"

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
        QStringLiteral("Auswertung"), [this] { showReport(); }, this);
    m_title = top->titleLabel();
    page->addWidget(top);

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("StringGrid_Report"));
    m_rows = new QStringListModel(m_grid);
    showLines(reportLines(QStringList(ReportRowCount, QString())));
    m_grid->setModel(m_rows);
    setupPaintedGrid(m_grid, 16, 24);
    m_grid->setItemDelegate(new CellPaintDelegate(
        [this](QPainter* canvas, int, const QRect& bounds, int row) { paintReportRow(canvas, bounds, row); }, m_grid,
        CellPaintDelegate::BackgroundOnly));
    onResize(m_grid, [this] { fitColumnToWidth(); });
    page->addWidget(m_grid, 1);

    const BackNowToolBar bottom =
        makeBackNowToolBar(this, QStringLiteral("ToolBar_Report_Bottom"), QStringLiteral("ButtonReportClose"),
                           QStringLiteral("ButtonReportNow"));
    m_closeButton = bottom.close;
    m_currentMonthButton = bottom.now;
    page->addWidget(bottom.bar);

    top->addCurrentMonthButton(m_currentMonthButton);
    // "Startseite" leaves the rows as they are; the next entry fills the page anew.
    onClick(m_closeButton, [this] { emit pageRequested(PageId::Start); });
}

void ReportPage::enter()
{
    m_unreadableNotice.rearm();
    showReport();
    // Each entry reads the report from its beginning, wherever the last one was left.
    m_grid->setCurrentIndex(m_rows->index(0));
    m_grid->scrollToTop();
    m_grid->setFocus(Qt::OtherFocusReason);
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

void ReportPage::showReport()
{
    clearRows();

    const MonthCursor& cursor = session().month();
    const QDate first = cursor.firstDay();
    if (!first.isValid())
        return;
    const int year = cursor.year;

    m_title->setText(reportTitle(cursor.month, year));
    // A screen reader names the grid as the page's title names the month.
    m_grid->setAccessibleName(m_title->text());

    // The year is read once: its rows give the counts, the law's free Sundays and the account's days of the year.
    ReportYear read;
    // On a failure no row is written: the rows stay empty, their badges still show.
    if (!runAction(
            session().dialogs(), [&] { read = readReportYear(session().database(), first); }, FailureText::AsThrown))
        return;

    ReportLines lines = reportLines(reportRowTexts(read.totals.month, read.totals.year, year));
    // An account or a law check that cannot be read is reported; the counts above them still show.
    runAction(
        session().dialogs(), [&] { readAccountLines(lines, std::move(read.entries)); }, FailureText::AsThrown);
    runAction(
        session().dialogs(), [&] { addWorkingTimeLawLines(lines, first, read.workDays); }, FailureText::AsThrown);
    showLines(lines);
}

// The account of the session's month and year, with the holidays of the chosen state; nothing without a model.
// Rows of the account that cannot be read are left out of it: a line after its rows says so.
void ReportPage::readAccountLines(ReportLines& lines, std::vector<AccountEntry> entriesOfYear)
{
    const MonthCursor& cursor = session().month();
    const WorkAccount account = session().readWorkAccount(cursor.year, std::move(entriesOfYear));
    if (account.hasModel())
        addAccountLines(lines, account.month(cursor.year, cursor.month), account.year(cursor.year));
    if (!account.unreadableRows().isEmpty()) {
        lines.texts << QString() << incompleteAccountText(account.unreadableRows());
        lines.badges << 0 << 0;
    }
    m_unreadableNotice.report(session().dialogs(), account.unreadableRows());
}

void ReportPage::showLines(const ReportLines& lines)
{
    m_badges = lines.badges;
    m_yearHeadingRow = lines.yearHeadingRow;
    m_rows->setStringList(lines.texts);
}

void ReportPage::addWorkingTimeLawLines(ReportLines& lines, const QDate& first, const QList<QDate>& workDaysOfYear)
{
    // The setting is read with every report, so that a change shows on the next one.
    PlanDatabase& database = session().database();
    if (!readLawCheckEnabled(database))
        return;
    const WorkingTimeLawReportRows rows = readWorkingTimeLawReportRows(database, first, Clock::today(), workDaysOfYear);
    addMonthLine(lines, rows.month);
    // An empty row sets the year's apart from the rows above.
    lines.texts << QString() << rows.year;
    lines.badges << 0 << 0;
}

void ReportPage::fitColumnToWidth()
{
    m_grid->setColumnWidth(0, m_grid->width() - 14);
}

// Paints one row over the grid's own background: its text, and the badge of the identifier it counts.
void ReportPage::paintReportRow(QPainter* painter, const QRect& bounds, int row)
{
    // Edges as the row layout counts them: right and bottom lie just outside the cell.
    const qreal L = bounds.x();
    const qreal T = bounds.y();
    const qreal R = bounds.x() + bounds.width();
    const qreal B = bounds.y() + bounds.height();

    painter->fillRect(QRectF(L, T, R - L, B - T), QColor::fromRgba(PlanColors::White));

    // The text leaves room for the 24-pixel badge column; the year heading starts where a badge would.
    qreal textLeft = L + 36;
    if (row == m_yearHeadingRow) {
        textLeft = L + 12;
        painter->setFont(arialFont(18));
        painter->setPen(QColor::fromRgba(PlanColors::TodayText));
    } else {
        painter->setFont(arialFont(16));
        painter->setPen(QColor::fromRgba(PlanColors::NormalText));
    }
    painter->drawText(QRectF(textLeft, T, R - 8 - textLeft, B - T),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_rows->index(row).data().toString());

    if (const quint32 badge = m_badges.value(row))
        painter->fillRect(QRectF(L + 12, T + 4, 16, B - 4 - (T + 4)), QColor::fromRgba(badge));
}
