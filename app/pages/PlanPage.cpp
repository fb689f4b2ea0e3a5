#include "PlanPage.h"

#include "StampActions.h"
#include "app/models/PlanMonthModel.h"
#include "app/session/DialogSeam.h"
#include "app/session/ErrorReport.h"
#include "app/widgets/CellPaintDelegate.h"
#include "app/widgets/CellTextWidth.h"
#include "app/widgets/CutTextToolTip.h"
#include "app/widgets/GridSetup.h"
#include "app/widgets/KeyboardButton.h"
#include "app/widgets/MenuList.h"
#include "app/widgets/MonthToolBar.h"
#include "app/widgets/ShortcutHint.h"
#include "app/widgets/ToolBar.h"
#include "core/GermanFormat.h"
#include "core/GermanNames.h"
#include "storage/StoredSettings.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

// Design widths: the least the first five columns get while the window has room for them. The remarks follow the
// grid's width at run time.
constexpr int DesignWidths[PlanMonthModel::ColumnCount] = {50, 20, 90, 40, 120, 200};

// "Kommen" and "Gehen" in the bottom tool bar: text buttons that trigger their actions.
QToolButton* makeStampButton(QWidget* bar, const QString& name, QAction* action)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setFixedSize(90, 48);
    button->setAutoRaise(true);
    button->setText(action->text());
    button->setToolTip(action->toolTip());
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    makeKeyboardButton(button);
    triggerOnClick(button, action);
    return button;
}

} // namespace

PlanPage::PlanPage(Session& session, QWidget* parent) : Page(session, QStringLiteral("TabItem_Plan"), parent)
{
    QVBoxLayout* page = pageLayout(this);

    m_monthBar = new MonthToolBar(
        session,
        {QStringLiteral("ToolBar_Plan_Top"), QStringLiteral("btnPlanPrev"), QStringLiteral("LabelPlan"),
         QStringLiteral("btnPlanNext")},
        QStringLiteral("Dienstbogen"), [this] { showMonth(); }, this);
    m_previousButton = m_monthBar->previousButton();
    m_title = m_monthBar->titleLabel();
    m_nextButton = m_monthBar->nextButton();
    page->addWidget(m_monthBar);

    m_model = new PlanMonthModel(this);
    m_model->setSetup(session.setup());
    connect(&session, &Session::setupChanged, this, [this] { m_model->setSetup(this->session().setup()); });
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("StringGrid_Plan"));
    m_grid->setModel(m_model);
    setupGrid(m_grid, 14, 21);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setAlternatingRowColors(false);
    m_grid->setShowGrid(true);
    m_grid->horizontalHeader()->setSectionsMovable(false);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->horizontalHeader()->setFont(arialFont(14));
    for (int col = 0; col < PlanMonthModel::ColumnCount; ++col)
        m_grid->setColumnWidth(col, DesignWidths[col]);
    auto* delegate = new CellPaintDelegate(
        [this](QPainter* canvas, int column, const QRect& bounds, int row) {
            paintDayCell(canvas, column, bounds, row);
            paintCurrentRowMark(canvas, column, bounds, row);
        },
        m_grid);
    delegate->setCoversCell([this](const QModelIndex& index) { return paintsDayCellText(index); });
    m_grid->setItemDelegate(delegate);
    // The mark of the current row spans the row, while the view repaints only the cell that was current.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                for (const QModelIndex& index : {current, previous})
                    if (index.isValid())
                        m_grid->viewport()->update(0, m_grid->rowViewportPosition(index.row()),
                                                   m_grid->viewport()->width(), m_grid->rowHeight(index.row()));
            });
    showCutTextsAsToolTips(m_grid);
    m_textWidths.emplace(m_grid);
    onResize(m_grid, [this] { fitColumnsToWidth(); });
    // New texts may need wider columns.
    connect(m_model, &QAbstractItemModel::modelReset, this, &PlanPage::fitColumnsToWidth);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &PlanPage::fitColumnsToWidth);
    fitColumnsToWidth();
    page->addWidget(m_grid, 1);

    m_bottomBar = makeToolBar(this, QStringLiteral("ToolBar_Plan_Bottom"), false);
    m_closeButton = makeBackButton(m_bottomBar, QStringLiteral("btnPlanClose"));
    m_editButton =
        makeIconButton(m_bottomBar, QStringLiteral("btnEdit"), QStringLiteral("compose"), QStringLiteral("Bearbeiten"));
    m_deleteButton =
        makeIconButton(m_bottomBar, QStringLiteral("btnDelete"), QStringLiteral("trash"), QStringLiteral("Löschen"));
    m_currentMonthButton = makeIconButton(m_bottomBar, QStringLiteral("btnPlanNow"), QStringLiteral("arrow-up"),
                                          QStringLiteral("Aktueller Monat"));
    m_menuButton =
        makeIconButton(m_bottomBar, QStringLiteral("btnMenu"), QStringLiteral("details"), QStringLiteral("Menü"));
    for (QToolButton* button : {m_closeButton, m_editButton, m_deleteButton, m_currentMonthButton}) {
        toolBarLayout(m_bottomBar)->addSpacing(5);
        toolBarLayout(m_bottomBar)->addWidget(button);
    }
    toolBarLayout(m_bottomBar)->addStretch(1);
    m_stamps = new StampActions(session, this);
    m_comeInButton = makeStampButton(m_bottomBar, QStringLiteral("btnPlanKommen"), m_stamps->comeIn());
    m_goOutButton = makeStampButton(m_bottomBar, QStringLiteral("btnPlanGehen"), m_stamps->goOut());
    for (QToolButton* button : {m_comeInButton, m_goOutButton}) {
        toolBarLayout(m_bottomBar)->addWidget(button);
        toolBarLayout(m_bottomBar)->addSpacing(5);
    }
    // The keyboard meets them where they stand, before the menu button.
    setTabOrder(m_currentMonthButton, m_comeInButton);
    setTabOrder(m_comeInButton, m_goOutButton);
    setTabOrder(m_goOutButton, m_menuButton);
    toolBarLayout(m_bottomBar)->addWidget(m_menuButton);
    page->addWidget(m_bottomBar);

    m_monthBar->addCurrentMonthButton(m_currentMonthButton);
    connect(m_monthBar->todayAction(), &QAction::triggered, this, [this] { selectToday(); });
    // A key that moves the month closes the menus, as a press on the month buttons does.
    for (QAction* move : m_monthBar->actions())
        connect(move, &QAction::triggered, this, &PlanPage::hideMenus);
    onClick(m_closeButton, [this] { emit pageRequested(PageId::Start); });
    createActions();
    triggerOnClick(m_editButton, m_editAction);
    triggerOnClick(m_deleteButton, m_deleteAction);
    onClick(m_menuButton, [this] { togglePageMenu(); });
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, &PlanPage::updateActions);
    connect(&session, &Session::dayChanged, this, &PlanPage::showSavedEntry);

    createMenus();
    hookGrid();
    updateActions();
}

void PlanPage::enter()
{
    m_stamps->refresh();
    showMonth();
    hideMenus();
    focusSelectedDay();
}

void PlanPage::leaveByBackKey()
{
    hideMenus();
    clearGrid();
}

void PlanPage::showMonth()
{
    const MonthCursor& month = session().month();
    const QDate first = month.firstDay();
    if (!first.isValid())
        return;

    m_title->setText(QStringLiteral("Dienstbogen ") + MonthNames[month.month] + QLatin1Char(' ') +
                     QString::number(month.year));
    // A screen reader names the grid as the page's title names the month.
    m_grid->setAccessibleName(m_title->text());

    // The grid's selected row stays selected while the new month has it, as it does in a grid whose rows
    // are only rewritten. Without a selection the keyboard's row stays where it was, within the month.
    const int selected = selectedRow();
    const QModelIndex current = m_grid->currentIndex();
    loadMonth(first);
    if (selected >= 0 && selected < m_model->rowCount())
        m_grid->selectionModel()->setCurrentIndex(m_model->index(selected, std::max(0, current.column())),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else if (selected < 0 && current.isValid() && m_model->rowCount() > 0)
        m_grid->selectionModel()->setCurrentIndex(
            m_model->index(std::min(current.row(), m_model->rowCount() - 1), current.column()),
            QItemSelectionModel::NoUpdate);
    // Resetting the model clears its selection without reporting it.
    updateActions();
    updateClosingActions();

    m_grid->viewport()->update();
}

bool PlanPage::loadMonth(const QDate& first)
{
    PlanMonthWithDayAfter read;
    PlanMonthEntries& entries = read.month;
    try {
        // The next month's first day comes with the month's select: the rest before it is the last day's rule.
        read = readPlanMonthWithDayAfter(session().database(), first, first.addDays(first.daysInMonth() - 1));
        // Read with every month, so that a change of the setting shows on the next one.
        m_model->setWorkingTimeLawChecked(readLawCheckEnabled(session().database()));
    } catch (const std::exception& error) {
        entries.unreadable.append({QDate(), QString::fromUtf8(error.what()), QString()});
    }
    // One reset for the whole month: day labels and every entry read.
    m_model->setMonth(first, std::move(entries.days), std::move(read.dayAfter));
    // Rows that could not be read are reported once, by the day of the first; the others are shown all the same.
    // Days whose rows disagree about their day follow in the same message, one sentence each.
    QStringList report;
    if (!entries.unreadable.isEmpty()) {
        const UnreadablePlanRow& bad = entries.unreadable.first();
        report << (bad.day.isValid() ? QStringLiteral("Der Eintrag vom %1 kann nicht gelesen werden: %2")
                                           .arg(GermanFormat::shortDate(bad.day), bad.message)
                                     : bad.message);
    }
    report << entries.mismatched;
    if (!report.isEmpty())
        session().dialogs().showMessage(report.join(QLatin1Char('\n')));
    return entries.unreadable.isEmpty();
}

void PlanPage::readMonthToWrite(PlanMonthModel& month, const QDate& first) const
{
    PlanMonthWithDayAfter read;
    try {
        // With the next month's first day, so that the rest before it counts for the last day, as on the plan.
        read = readPlanMonthWithDayAfter(session().database(), first, first.addDays(first.daysInMonth() - 1));
    } catch (const std::exception& error) {
        throw std::runtime_error(
            QStringLiteral("Der Monat %1 kann nicht gelesen werden, es wurde nichts geschrieben: %2")
                .arg(MonthNames[first.month()] + QLatin1Char(' ') + QString::number(first.year()),
                     QString::fromUtf8(error.what()))
                .toStdString());
    }
    month.setSetup(session().setup());
    month.setMonth(first, std::move(read.month.days), std::move(read.dayAfter));
}

void PlanPage::clearGrid()
{
    m_model->clearTexts();
}

void PlanPage::showSavedEntry(const QDate& day)
{
    // A hidden plan reads its whole month when it is entered again (the editor's save returns to it): reading
    // the day now as well would read it twice.
    if (!isVisible())
        return;
    runAction(
        session().dialogs(), [&] { m_model->refreshDay(session().database(), day); }, FailureText::AsThrown);
}

int PlanPage::widestText(PlanColumn column)
{
    int widest = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        widest = std::max(widest, m_textWidths->width(m_model->text(row, column)));
    // The grid line takes the column's last pixel.
    return widest + (m_grid->showGrid() ? 1 : 0);
}

void PlanPage::selectDay(const QDate& day)
{
    const int row = m_model->rowOf(day);
    if (row < 0)
        return;
    m_grid->selectionModel()->setCurrentIndex(m_model->index(row, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_grid->scrollTo(m_model->index(row, 0));
}

void PlanPage::fitColumnsToWidth()
{
    constexpr int Activity = int(PlanColumn::Taetigkeit);
    constexpr int Remark = int(PlanColumn::Bemerkung);
    // The day, the identifier, the times and the hours are short: each column is as wide as its widest text,
    // and never narrower than its design width, whatever the window's width.
    int fixed = 0;
    for (int col = 0; col < Activity; ++col) {
        m_grid->setColumnWidth(col, std::max(DesignWidths[col], widestText(PlanColumn(col))));
        fixed += m_grid->columnWidth(col);
    }
    // The grid's frame takes 6 pixels. The activity keeps its design width as long as it can; the remarks keep 10
    // more free at their right and go once nothing is left for them.
    const int room = m_grid->width() - 6 - fixed;
    const int activity = std::clamp(room, 0, DesignWidths[Activity]);
    const int rest = room - activity - 10;
    m_grid->setColumnHidden(Remark, rest <= 0);
    if (rest <= 0) {
        m_grid->setColumnWidth(Activity, activity);
        return;
    }
    // Beyond that the activity and the remarks share their width by their texts: each gets what its widest text
    // needs, the shorter first and the longer what is left when both do not fit, an equal half when neither does.
    // What neither needs goes to the remarks.
    const int shared = activity + rest;
    const int activityNeeds = std::max(activity, widestText(PlanColumn::Taetigkeit));
    const int remarksNeed = widestText(PlanColumn::Bemerkung);
    int activityGets = activityNeeds;
    if (activityNeeds + remarksNeed > shared)
        activityGets = std::clamp(shared - remarksNeed,
                                  std::max(activity, std::min(activityNeeds, shared - shared / 2)), activityNeeds);
    m_grid->setColumnWidth(Activity, activityGets);
    m_grid->setColumnWidth(Remark, shared - activityGets);
}

int PlanPage::selectedRow() const
{
    const QModelIndexList selected = m_grid->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void PlanPage::createActions()
{
    m_editAction = makeAction(QStringLiteral("Bearbeiten"), [this] { editSelectedDay(); });
    m_copyAction = makeAction(QStringLiteral("Kopieren"), [this] { copySelectedDay(); });
    m_pasteAction = makeAction(QStringLiteral("Einfügen"), [this] { pasteIntoSelectedDay(); });
    m_deleteAction = makeAction(QStringLiteral("Löschen"), [this] { deleteSelectedDay(); });
    m_exportAction = makeAction(QStringLiteral("Exportieren"), [this] { exportCsv(true); });
    m_printAction = makeAction(QStringLiteral("Drucken…"), [this] {
        hideMenus();
        printMonth();
    });
    m_pdfAction = makeAction(QStringLiteral("Als PDF speichern…"), [this] { saveMonthAsPdf(); });
    m_spreadsheetAction = makeAction(QStringLiteral("Als Tabelle speichern…"), [this] {
        hideMenus();
        saveMonthAsSpreadsheet();
    });
    m_popupAction = makeAction(QStringLiteral("Menü"), [this] { popUpAtSelectedCell(); });
    m_absenceAction = makeAction(QStringLiteral("Urlaub eintragen…"), [this] { enterAbsenceRange(); });
    m_changeLogAction = makeAction(QStringLiteral("Änderungen"), [this] {
        hideMenus();
        emit pageRequested(PageId::Changes);
    });
    createClosingActions();

    // Enter, F2 and Delete act on the selected day when the grid receives them, with any modifier: the grid's
    // key hook triggers them (triggerByKey). The Menu key and Shift+F10 open the pop-up from the grid, as a
    // context menu opens where the keyboard is. The others work wherever the page is shown.
    setShortcuts(m_editAction, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_F2)},
                 m_editButton);
    setShortcuts(m_deleteAction, {QKeySequence(Qt::Key_Delete)}, m_deleteButton);
    setShortcuts(m_popupAction, {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    m_popupAction->setShortcutContext(Qt::WidgetShortcut);
    m_grid->addAction(m_popupAction);
    setShortcuts(m_copyAction, {QKeySequence(Qt::CTRL | Qt::Key_C)});
    setShortcuts(m_pasteAction, {QKeySequence(Qt::CTRL | Qt::Key_V)});
    setShortcuts(m_exportAction, {QKeySequence(Qt::CTRL | Qt::Key_E)});
    setShortcuts(m_printAction, {QKeySequence(Qt::CTRL | Qt::Key_P)});
    setShortcuts(m_spreadsheetAction, {QKeySequence(Qt::CTRL | Qt::Key_T)});
    setShortcuts(m_absenceAction, {QKeySequence(Qt::CTRL | Qt::Key_U)});
    createUndoActions();
    // A hidden page's keys do nothing: a widget's window shortcut works only while the widget is shown.
    for (QAction* action : {m_copyAction, m_pasteAction, m_exportAction, m_printAction, m_spreadsheetAction,
                            m_absenceAction, m_undoAction, m_redoAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

QAction* PlanPage::makeAction(const QString& text, std::function<void()> run)
{
    auto* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, [this, run = std::move(run)] { runAction(session().dialogs(), run); });
    return action;
}

void PlanPage::triggerByKey(const QKeyEvent* event)
{
    for (QAction* action : {m_editAction, m_deleteAction})
        for (const QKeySequence& shortcut : action->shortcuts())
            if (shortcut[0].key() == event->key()) {
                action->trigger();
                return;
            }
}

void PlanPage::updateActions()
{
    const bool rowSelected = selectedRow() >= 0;
    for (QAction* action : {m_editAction, m_copyAction, m_deleteAction})
        action->setEnabled(rowSelected);
    // A paste before any copy would empty the day.
    m_pasteAction->setEnabled(rowSelected && m_copiedEntry.has_value());
}
