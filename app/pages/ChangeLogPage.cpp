/*
 * Lists the logged changes of one month in a table. The month belongs to the session, not to this
 * page: the upper tool bar is given showChanges as its callback, and enter() calls it too, so both
 * ways read the month anew. showChanges turns the month into a range of days, reads the rows,
 * hands them to the model and then brings title, empty note and accessible texts into line with
 * the result.
 */
#include "ChangeLogPage.h"

#include "app/models/ChangeLogModel.h"
#include "app/session/ErrorReport.h"
#include "app/widgets/GridSetup.h"
#include "app/widgets/MonthToolBar.h"
#include "app/widgets/ToolBar.h"
#include "core/GermanNames.h"
#include "storage/ChangeLog.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int RowHeight = 24;
// Time, day and action have widths of their own; the changed fields take the rest.
constexpr int WhenWidth = 140;
constexpr int DayWidth = 84;
constexpr int ActionWidth = 290;

QString monthText(const MonthCursor& cursor)
{
    // Both the cursor and MonthNames count months from 1, so month 12 of 2026 gives "Dezember
    // 2026". The month is not checked here; showChanges makes sure of a valid first day before it
    // calls this.
    return MonthNames[size_t(cursor.month)] + QLatin1Char(' ') + QString::number(cursor.year);
}

} // namespace

ChangeLogPage::ChangeLogPage(Session& session, QWidget* parent)
    : Page(session, QStringLiteral("TabItem_Aenderungen"), parent)
{
    QVBoxLayout* page = pageLayout(this);

    auto* top = new MonthToolBar(
        session,
        {QStringLiteral("ToolBar_Aenderungen_Top"), QStringLiteral("btnAenderungenPrev"),
         QStringLiteral("LabelAenderungenTitle"), QStringLiteral("btnAenderungenNext")},
        QStringLiteral("Änderungen"), [this] { showChanges(); }, this);
    // The label belongs to the tool bar; the page keeps the pointer to write the month into it.
    m_title = top->titleLabel();
    page->addWidget(top);

    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("StringGrid_Aenderungen"));
    // The list is the model's parent because setModel does not take ownership.
    m_model = new ChangeLogModel(m_list);
    m_list->setModel(m_model);
    setupGrid(m_list, 13, RowHeight);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->horizontalHeader()->setFont(arialFont(13));
    // The changed fields take the width that is left, at every size of the window.
    m_list->horizontalHeader()->setStretchLastSection(true);
    // Widths can be set only once the model is in place, since the header has no columns before
    // that.
    m_list->setColumnWidth(ChangeLogModel::When, WhenWidth);
    m_list->setColumnWidth(ChangeLogModel::Day, DayWidth);
    m_list->setColumnWidth(ChangeLogModel::Action, ActionWidth);
    page->addWidget(m_list, 1);

    m_emptyNote = new QLabel(this);
    m_emptyNote->setObjectName(QStringLiteral("Label_AenderungenLeer"));
    m_emptyNote->setFont(arialFont(14));
    m_emptyNote->setAlignment(Qt::AlignCenter);
    // Hidden until showChanges has read a month and knows whether it is empty.
    m_emptyNote->hide();
    page->addWidget(m_emptyNote);

    const BackNowToolBar bottom =
        makeBackNowToolBar(this, QStringLiteral("ToolBar_Aenderungen_Bottom"), QStringLiteral("ButtonAenderungenClose"),
                           QStringLiteral("ButtonAenderungenNow"));
    m_closeButton = bottom.close;
    m_currentMonthButton = bottom.now;
    page->addWidget(bottom.bar);
    // The button sits in the lower bar but is handed to the upper one, which handles the change of
    // month.
    top->addCurrentMonthButton(m_currentMonthButton);
    onClick(m_closeButton, [this] { emit pageRequested(PageId::Start); });
}

void ChangeLogPage::enter()
{
    // The rows come first, so the list already has its current row when it gets the keyboard.
    showChanges();
    m_list->setFocus(Qt::OtherFocusReason);
}

void ChangeLogPage::showChanges()
{
    const MonthCursor& cursor = session().month();
    const QDate first = cursor.firstDay();
    // A month without a valid first day leaves the page showing what it showed before.
    if (!first.isValid())
        return;
    m_title->setText(QStringLiteral("Änderungen ") + monthText(cursor));
    // Stays empty if the read fails. The range includes both ends: for February 2024, 1 February
    // plus one month less one day gives 29 February.
    std::vector<ChangeLog::Row> rows;
    // A log that cannot be read is reported; the list then stays empty.
    runAction(
        session().dialogs(),
        [&] { rows = ChangeLog::readRows(session().database().connection(), first, first.addMonths(1).addDays(-1)); },
        FailureText::AsThrown);
    // Set even when empty, or the rows of the month before would stay under the new title.
    m_model->setRows(std::move(rows));
    // Asked of the model, because rows has been moved from.
    const bool empty = m_model->rowCount() == 0;
    m_emptyNote->setText(empty ? QStringLiteral("Keine Änderungen im %1").arg(monthText(cursor)) : QString());
    m_emptyNote->setVisible(empty);
    // A screen reader names the list by the month, and hears when it is empty.
    m_list->setAccessibleName(m_title->text());
    // The note's text is empty while there are rows, so this also clears the description left by
    // an empty month.
    m_list->setAccessibleDescription(m_emptyNote->text());
    // Makes the newest change the current row, from which the arrow keys go on. An empty list has
    // no such index.
    if (!empty)
        m_list->setCurrentIndex(m_model->index(0, 0));
}
