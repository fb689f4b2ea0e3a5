#include "PlanPage.h"

#include "CellPaintDelegate.h"
#include "DialogSeam.h"
#include "GermanFormat.h"
#include "MenuList.h"
#include "PlanMonthModel.h"
#include "ToolBar.h"

#include <QHBoxLayout>
#include <QHeaderView>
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

    const MonthToolBar top =
        makeMonthToolBar(this, QStringLiteral("ToolBar_Plan_Top"), QStringLiteral("btnPlanPrev"),
                         QStringLiteral("LabelPlan"), QStringLiteral("Dienstbogen"), QStringLiteral("btnPlanNext"));
    btnPlanPrev = top.prev;
    LabelPlan = top.title;
    btnPlanNext = top.next;
    page->addWidget(top.bar);

    m_model = new PlanMonthModel(this);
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

    onClick(btnPlanPrev, [this] { btnPlanPrevClick(); });
    onClick(btnPlanNext, [this] { btnPlanNextClick(); });
    onClick(btnPlanNow, [this] { btnPlanNowClick(); });
    onClick(btnPlanClose, [this] { emit pageRequested(PageId::Start); });
    onClick(btnEdit, [this] { EditPlanEntry(); });
    onClick(btnDelete, [this] { DeletePlanEntry(); });
    onClick(btnMenu, [this] { btnMenuClick(); });
    connect(StringGrid_Plan->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PlanPage::updateEditButtons);

    createMenus();
    hookGrid();
    updateEditButtons();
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
    updateEditButtons();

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

void PlanPage::ClearGrid()
{
    m_model->clearTexts();
}

void PlanPage::showSavedEntry(const QDate& day)
{
    try {
        m_model->refreshDay(session().database(), day);
    } catch (const std::exception& error) {
        session().dialogs().showMessage(QString::fromUtf8(error.what()));
    }
}

void PlanPage::btnPlanPrevClick()
{
    session().previousMonth();
    ShowPlanMonth();
}

void PlanPage::btnPlanNextClick()
{
    session().nextMonth();
    ShowPlanMonth();
}

void PlanPage::btnPlanNowClick()
{
    session().currentMonth();
    ShowPlanMonth();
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

void PlanPage::updateEditButtons()
{
    const bool rowSelected = selectedPlanRow() >= 0;
    btnEdit->setEnabled(rowSelected);
    btnDelete->setEnabled(rowSelected);
}
