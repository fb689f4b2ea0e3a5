#include "PlanPage.h"

#include "CellPaintDelegate.h"
#include "DialogSeam.h"
#include "ErrorReport.h"
#include "GermanFormat.h"
#include "MenuList.h"
#include "MonthToolBar.h"
#include "PlanMonthModel.h"
#include "ToolBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Design widths; columns 4 and 5 follow the grid's width at run time.
constexpr int DesignWidths[PlanMonthModel::ColumnCount] = {50, 20, 90, 40, 120, 200};

} // namespace

PlanPage::PlanPage(Session& session, QWidget* parent) : Page(session, QStringLiteral("TabItem_Plan"), parent)
{
    QVBoxLayout* page = pageLayout(this);

    auto* top = new MonthToolBar(
        session,
        {QStringLiteral("ToolBar_Plan_Top"), QStringLiteral("btnPlanPrev"), QStringLiteral("LabelPlan"),
         QStringLiteral("btnPlanNext")},
        QStringLiteral("Dienstbogen"), [this] { ShowPlanMonth(); }, this);
    btnPlanPrev = top->previousButton();
    LabelPlan = top->titleLabel();
    btnPlanNext = top->nextButton();
    page->addWidget(top);

    m_model = new PlanMonthModel(this);
    m_model->setSetup(session.setup());
    connect(&session, &Session::setupChanged, this, [this] { m_model->setSetup(this->session().setup()); });
    StringGrid_Plan = new QTableView(this);
    StringGrid_Plan->setObjectName(QStringLiteral("StringGrid_Plan"));
    StringGrid_Plan->setModel(m_model);
    StringGrid_Plan->setFont(arialFont(14));
    StringGrid_Plan->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid_Plan->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid_Plan->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid_Plan->setTabKeyNavigation(true);
    StringGrid_Plan->setAlternatingRowColors(false);
    StringGrid_Plan->setShowGrid(true);
    StringGrid_Plan->setWordWrap(false);
    StringGrid_Plan->verticalHeader()->hide();
    StringGrid_Plan->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid_Plan->verticalHeader()->setMinimumSectionSize(1);
    StringGrid_Plan->verticalHeader()->setDefaultSectionSize(21);
    StringGrid_Plan->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid_Plan->horizontalHeader()->setSectionsMovable(false);
    StringGrid_Plan->horizontalHeader()->setHighlightSections(false);
    StringGrid_Plan->horizontalHeader()->setMinimumSectionSize(0);
    StringGrid_Plan->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StringGrid_Plan->horizontalHeader()->setFont(arialFont(14));
    StringGrid_Plan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int col = 0; col < PlanMonthModel::ColumnCount; ++col)
        StringGrid_Plan->setColumnWidth(col, DesignWidths[col]);
    StringGrid_Plan->setItemDelegate(
        new CellPaintDelegate([this](QPainter* canvas, int column, const QRect& bounds,
                                     int row) { StringGrid_PlanDrawColumnCell(canvas, column, bounds, row); },
                              StringGrid_Plan));
    onResize(StringGrid_Plan, [this] { StringGrid_PlanResize(); });
    StringGrid_PlanResize();
    page->addWidget(StringGrid_Plan, 1);

    ToolBar_Plan_Bottom = makeToolBar(this, QStringLiteral("ToolBar_Plan_Bottom"), false);
    btnPlanClose = makeBackButton(ToolBar_Plan_Bottom, QStringLiteral("btnPlanClose"));
    btnEdit = makeIconButton(ToolBar_Plan_Bottom, QStringLiteral("btnEdit"), QStringLiteral("compose"),
                             QStringLiteral("Bearbeiten"));
    btnDelete = makeIconButton(ToolBar_Plan_Bottom, QStringLiteral("btnDelete"), QStringLiteral("trash"),
                               QStringLiteral("Löschen"));
    btnPlanNow = makeIconButton(ToolBar_Plan_Bottom, QStringLiteral("btnPlanNow"), QStringLiteral("arrow-up"),
                                QStringLiteral("Aktueller Monat"));
    btnMenu = makeIconButton(ToolBar_Plan_Bottom, QStringLiteral("btnMenu"), QStringLiteral("details"),
                             QStringLiteral("Menü"));
    for (QToolButton* button : {btnPlanClose, btnEdit, btnDelete, btnPlanNow}) {
        toolBarLayout(ToolBar_Plan_Bottom)->addSpacing(5);
        toolBarLayout(ToolBar_Plan_Bottom)->addWidget(button);
    }
    toolBarLayout(ToolBar_Plan_Bottom)->addStretch(1);
    toolBarLayout(ToolBar_Plan_Bottom)->addWidget(btnMenu);
    page->addWidget(ToolBar_Plan_Bottom);

    top->addCurrentMonthButton(btnPlanNow);
    onClick(btnPlanClose, [this] { emit pageRequested(PageId::Start); });
    createActions();
    triggerOnClick(btnEdit, m_editAction);
    triggerOnClick(btnDelete, m_deleteAction);
    onClick(btnMenu, [this] { btnMenuClick(); });
    connect(StringGrid_Plan->selectionModel(), &QItemSelectionModel::selectionChanged, this, &PlanPage::updateActions);

    createMenus();
    hookGrid();
    updateActions();
}

void PlanPage::enter()
{
    ShowPlanMonth();
    hideMenus();
}

void PlanPage::leaveByBackKey()
{
    hideMenus();
    ClearGrid();
}

void PlanPage::ShowPlanMonth()
{
    const MonthCursor& month = session().month();
    const QDate first = month.firstDay();
    if (!first.isValid())
        return;

    LabelPlan->setText(QStringLiteral("Dienstbogen ") + MonthNames[month.PlanMonth] + QLatin1Char(' ') +
                       QString::number(month.PlanYear));

    // The grid's selected row stays selected while the new month has it, as it does in a grid whose rows
    // are only rewritten.
    const int selected = selectedPlanRow();
    const int currentColumn = StringGrid_Plan->currentIndex().column();
    LoadPlanEntries(first);
    if (selected >= 0 && selected < m_model->rowCount())
        StringGrid_Plan->selectionModel()->setCurrentIndex(m_model->index(selected, std::max(0, currentColumn)),
                                                           QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
    // Resetting the model clears its selection without reporting it.
    updateActions();

    StringGrid_Plan->viewport()->update();
}

bool PlanPage::LoadPlanEntries(const QDate& first)
{
    PlanMonthEntries entries;
    try {
        entries = readPlanMonth(session().database(), first, first.addDays(first.daysInMonth() - 1));
    } catch (const std::exception& error) {
        entries.unreadable.append({QDate(), QString::fromUtf8(error.what())});
    }
    // One reset for the whole month: day labels and every entry read.
    m_model->setMonth(first, std::move(entries.days));
    // Rows that could not be read are reported once, by the day of the first; the others are shown all the same.
    if (!entries.unreadable.isEmpty()) {
        const UnreadablePlanRow& bad = entries.unreadable.first();
        session().dialogs().showMessage(bad.day.isValid()
                                            ? QStringLiteral("Der Eintrag vom %1 kann nicht gelesen werden: %2")
                                                  .arg(GermanFormat::shortDate(bad.day), bad.message)
                                            : bad.message);
    }
    return entries.unreadable.isEmpty();
}

void PlanPage::ClearGrid()
{
    m_model->clearTexts();
}

void PlanPage::showSavedEntry(const QDate& day)
{
    runAction(
        session().dialogs(), [&] { m_model->refreshDay(session().database(), day); }, FailureText::AsThrown);
}

void PlanPage::StringGrid_PlanResize()
{
    constexpr int Activity = int(PlanColumn::Taetigkeit);
    constexpr int Remark = int(PlanColumn::Bemerkung);
    StringGrid_Plan->setColumnWidth(Activity, 120);
    int rest = StringGrid_Plan->width() - 6;
    for (int col = 0; col <= Activity; ++col)
        rest -= StringGrid_Plan->columnWidth(col);
    if (rest < 0)
        StringGrid_Plan->setColumnWidth(Activity, std::max(0, 120 + rest));
    const bool showRemarks = rest > 10;
    StringGrid_Plan->setColumnHidden(Remark, !showRemarks);
    if (showRemarks)
        StringGrid_Plan->setColumnWidth(Remark, rest - 10);
}

int PlanPage::selectedPlanRow() const
{
    const QModelIndexList selected = StringGrid_Plan->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void PlanPage::createActions()
{
    m_editAction = makeAction(QStringLiteral("Bearbeiten"), [this] { EditPlanEntry(); });
    m_copyAction = makeAction(QStringLiteral("Kopieren"), [this] { CopyPlanEntry(); });
    m_pasteAction = makeAction(QStringLiteral("Einfügen"), [this] { PastePlanEntry(); });
    m_deleteAction = makeAction(QStringLiteral("Löschen"), [this] { DeletePlanEntry(); });
    m_exportAction = makeAction(QStringLiteral("Exportieren"), [this] { ExportPlan(true); });
    m_printAction = makeAction(QStringLiteral("Drucken…"), [this] {
        hideMenus();
        PrintPlan();
    });
    m_pdfAction = makeAction(QStringLiteral("Als PDF speichern…"), [this] { SavePlanPdf(); });

    // Enter and Delete act on the selected day when the grid receives them, with any modifier: the grid's key
    // hook triggers them (triggerByKey). Ctrl+P works anywhere on the page.
    m_editAction->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    m_deleteAction->setShortcut(QKeySequence(Qt::Key_Delete));
    m_printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_printAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(m_printAction);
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
    const bool rowSelected = selectedPlanRow() >= 0;
    for (QAction* action : {m_editAction, m_copyAction, m_pasteAction, m_deleteAction})
        action->setEnabled(rowSelected);
}
