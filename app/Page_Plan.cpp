// Page 1: the month plan, one grid row per day of the cursor month.

#include "Unit_Dienstbogen.h"

#include "DialogSeam.h"
#include "EventHook.h"
#include "GermanFormat.h"
#include "GridCells.h"
#include "ToolBar.h"
#include "WaitCursor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One row of the table that createPlanPage reads for headers and start widths. The texts are plain
// char pointers so that the table can be constexpr; the header is converted from UTF-8 because of
// its umlauts.
struct PlanColumn
{
    const char* name;
    const char* header;
    int width;
};

// Design widths; column 4 and 5 follow the grid's width at run time.
constexpr PlanColumn PlanColumns[] = {
    {"StringColumn1", "Tag", 50},  {"StringColumn2", "", 20},           {"StringColumn3", "Arbeitszeit", 90},
    {"StringColumn4", "Std.", 40}, {"StringColumn5", "Tätigkeit", 120}, {"StringColumn6", "Bemerkung", 200},
};

} // namespace

// Builds the month bar, the grid and the button bar and connects their handlers. The days and
// entries come later, from ShowPlanMonth.
void TForm_Dienstbogen::createPlanPage()
{
    TabItem_Plan = makePage(TabControl1, QStringLiteral("TabItem_Plan"));
    QVBoxLayout* page = pageLayout(TabItem_Plan);

    const MonthToolBar top =
        makeMonthToolBar(TabItem_Plan, QStringLiteral("ToolBar_Plan_Top"), QStringLiteral("btnPlanPrev"),
                         QStringLiteral("LabelPlan"), QStringLiteral("Dienstbogen"), QStringLiteral("btnPlanNext"));
    btnPlanPrev = top.prev;
    LabelPlan = top.title;
    btnPlanNext = top.next;
    page->addWidget(top.bar);

    StringGrid_Plan = new QTableWidget(0, 6, TabItem_Plan);
    StringGrid_Plan->setObjectName(QStringLiteral("StringGrid_Plan"));
    StringGrid_Plan->setFont(arialFont(14));
    // Whole rows and a single selection mean that the selection stands for exactly one day, which
    // selectedPlanRow depends on.
    StringGrid_Plan->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid_Plan->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be typed into; their contents are set by code, which keeps the grid in step
    // with the database.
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
    // A positive width below the header's minimum would be raised to it. The zero lets the 20
    // pixel column keep its width and lets StringGrid_PlanResize shrink column 4 as far as needed.
    StringGrid_Plan->horizontalHeader()->setMinimumSectionSize(0);
    StringGrid_Plan->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StringGrid_Plan->horizontalHeader()->setFont(arialFont(14));
    StringGrid_Plan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList headers;
    for (int col = 0; col < 6; ++col) {
        headers << QString::fromUtf8(PlanColumns[col].header);
        StringGrid_Plan->setColumnWidth(col, PlanColumns[col].width);
    }
    StringGrid_Plan->setHorizontalHeaderLabels(headers);
    // Room for the longest month; ShowPlanMonth sets the real number of days.
    StringGrid_Plan->setRowCount(31);
    onResize(StringGrid_Plan, [this] { StringGrid_PlanResize(StringGrid_Plan); });
    installPlanPainting();
    page->addWidget(StringGrid_Plan, 1);

    ToolBar_Plan_Bottom = makeToolBar(TabItem_Plan, QStringLiteral("ToolBar_Plan_Bottom"), false);
    btnPlanClose = makeBackButton(ToolBar_Plan_Bottom, QStringLiteral("btnPlanClose"));
    btnEdit = makeIconButton(ToolBar_Plan_Bottom, QStringLiteral("btnEdit"), QStringLiteral("compose"),
                             QStringLiteral("Bearbeiten"));
    btnDelete = makeIconButton(ToolBar_Plan_Bottom, QStringLiteral("btnDelete"), QStringLiteral("trash"),
                               QStringLiteral("Löschen"));
    btnPlanNow = makeIconButton(ToolBar_Plan_Bottom, QStringLiteral("btnPlanNow"), QStringLiteral("arrow-up"),
                                QStringLiteral("Aktueller Monat"));
    btnMenu = makeIconButton(ToolBar_Plan_Bottom, QStringLiteral("btnMenu"), QStringLiteral("details"),
                             QStringLiteral("Menü"));
    for (QWidget* button : {static_cast<QWidget*>(btnPlanClose), static_cast<QWidget*>(btnEdit),
                            static_cast<QWidget*>(btnDelete), static_cast<QWidget*>(btnPlanNow)}) {
        toolBarLayout(ToolBar_Plan_Bottom)->addSpacing(5);
        toolBarLayout(ToolBar_Plan_Bottom)->addWidget(button);
    }
    // Pushes the menu button to the right edge, apart from the others.
    toolBarLayout(ToolBar_Plan_Bottom)->addStretch(1);
    toolBarLayout(ToolBar_Plan_Bottom)->addWidget(btnMenu);
    page->addWidget(ToolBar_Plan_Bottom);

    onClick(btnPlanPrev, [this] { btnPlanPrevClick(btnPlanPrev); });
    onClick(btnPlanNext, [this] { btnPlanNextClick(btnPlanNext); });
    onClick(btnPlanNow, [this] { btnPlanNowClick(btnPlanNow); });
    onClick(btnPlanClose, [this] { btnPlanCloseClick(btnPlanClose); });
    // Edit and delete need a selected day, so their state is updated with each change of the
    // selection.
    connect(StringGrid_Plan, &QTableWidget::itemSelectionChanged, this, &TForm_Dienstbogen::AppIdle);

    createPlanInput();

    // The day editor returns to this page as index 1, so it has to be the second page added.
    TabControl1->addWidget(TabItem_Plan);
}

// Rebuilds the grid for PlanYear and PlanMonth: first the day labels, then the stored entries.
// Callers set the month before they call it.
void TForm_Dienstbogen::ShowPlanMonth()
{
    // Row numbers count within the shown month, so a remembered row would point to another day
    // once the month changes.
    FEditRow = -1;
    FEditDate = QDate::currentDate();

    const QDate first = TryEncodeDate(PlanYear, PlanMonth, 1);
    if (!first.isValid())
        return;

    // MonthNames is indexed with the month number itself, which is why the date is checked first.
    LabelPlan->setText(QStringLiteral("Dienstbogen ") + MonthNames[PlanMonth] + QLatin1Char(' ') +
                       QString::number(PlanYear));

    // Qt counts Monday as 1 and Sunday as 7. The loop below carries the number along: a month that
    // starts on a Saturday runs 6, 7, 1, 2 and so on.
    int weekday = first.dayOfWeek();
    const int days = first.daysInMonth();

    // Loading writes just the days that have an entry, so texts of the previous month would
    // otherwise remain on the empty days.
    ClearGrid(StringGrid_Plan);
    StringGrid_Plan->setRowCount(days);
    for (int day = 1; day <= days; ++day) {
        SetCell(StringGrid_Plan, 0, day - 1, GermanFormat::dayLabel(day, weekday));
        weekday = weekday == 7 ? 1 : weekday + 1;
    }

    // Must follow the change of the row count, because entries beyond the last row are skipped.
    // The result is not needed here: on an error the message has been shown and the day labels
    // stay.
    LoadPlanEntries();

    StringGrid_Plan->viewport()->update();
}

// Copies the entries of the month into the rows of their days. It returns false for an invalid
// month or an error, and true for a month without entries. Rows filled before an error keep their
// contents.
bool TForm_Dienstbogen::LoadPlanEntries()
{
    const QDate first = TryEncodeDate(PlanYear, PlanMonth, 1);
    if (!first.isValid())
        return false;
    const QDate last(PlanYear, PlanMonth, first.daysInMonth());

    try {
        WaitCursor busy;
        // The smart pointer releases the query even when reading a field throws.
        std::unique_ptr<PlanQuery> query = FDConnection1->selectPlanMonth(first, last);
        UpdateBracket bracket(StringGrid_Plan);
        for (; !query->eof(); query->next()) {
            // Row 0 is the first of the month, so the 17th goes to row 16. The check below skips a
            // record whose day has no row.
            const int row = query->dateField("Datum").day() - 1;
            if (row < 0 || row >= StringGrid_Plan->rowCount())
                continue;
            const QString kennung = query->textField("Kennung");
            SetCell(StringGrid_Plan, 1, row, kennung);
            // Entries with another identifier are saved with midnight as start and end. Showing
            // times for "A" alone keeps a meaningless range out of their rows; letter and remark
            // appear for all.
            if (kennung.trimmed() == QLatin1String("A")) {
                SetCell(StringGrid_Plan, 2, row,
                        GermanFormat::workingTime(query->timeField("VonZeit"), query->timeField("BisZeit")));
                SetCell(StringGrid_Plan, 3, row, query->textField("Stunden"));
                SetCell(StringGrid_Plan, 4, row, query->textField("Taetigkeit"));
            }
            SetCell(StringGrid_Plan, 5, row, query->textField("Bemerkung"));
        }
    } catch (const std::exception& error) {
        ShowMessage(QString::fromUtf8(error.what()));
        return false;
    }
    return true;
}

// The month moves first, since ShowPlanMonth reads it to fill the grid; the next two handlers
// follow the same order.
void TForm_Dienstbogen::btnPlanPrevClick(QObject*)
{
    MonthCursorPrev();
    ShowPlanMonth();
}

void TForm_Dienstbogen::btnPlanNextClick(QObject*)
{
    MonthCursorNext();
    ShowPlanMonth();
}

void TForm_Dienstbogen::btnPlanNowClick(QObject*)
{
    MonthCursorNow();
    ShowPlanMonth();
}

void TForm_Dienstbogen::btnPlanCloseClick(QObject*)
{
    TabControl1->setCurrentIndex(0);
}

// Shares out the grid's width: columns 0 to 3 keep theirs, column 4 gives way when space is short,
// and the remark column takes what is left. At a width of 520 the first five columns use 320, so
// rest is 520 - 6 - 320 = 194 and the remarks get 184.
void TForm_Dienstbogen::StringGrid_PlanResize(QObject*)
{
    const int width = StringGrid_Plan->width();
    // Back to the full width before measuring, otherwise a column shrunk earlier would not grow
    // again in a wider window.
    StringGrid_Plan->setColumnWidth(4, 120);
    int rest = width - 6;
    for (int col = 0; col <= 4; ++col)
        rest -= StringGrid_Plan->columnWidth(col);
    // At a width of 300 rest is -26, so column 4 shrinks to 94. The limit of 0 applies when even
    // columns 0 to 3 do not fit.
    if (rest < 0)
        StringGrid_Plan->setColumnWidth(4, std::max(0, 120 + rest));
    // With 10 or less left over, the remark column would have no width after the deduction below,
    // so it is hidden.
    const bool showRemarks = rest > 10;
    StringGrid_Plan->setColumnHidden(5, !showRemarks);
    if (showRemarks)
        StringGrid_Plan->setColumnWidth(5, rest - 10);
}

int TForm_Dienstbogen::selectedPlanRow() const
{
    const QList<QTableWidgetSelectionRange> ranges = StringGrid_Plan->selectedRanges();
    // At most one row can be selected, so the first range is that row; -1 stands for no selection.
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

QDate TForm_Dienstbogen::planRowDate(int row) const
{
    // Rows start at 0 and days at 1. EditPlanEntry tests the result for validity before using it.
    return TryEncodeDate(PlanYear, PlanMonth, row + 1);
}

void TForm_Dienstbogen::AppIdle()
{
    const bool rowSelected = selectedPlanRow() >= 0;
    btnEdit->setEnabled(rowSelected);
    btnDelete->setEnabled(rowSelected);
}
