/*
 * Shows one year as a calendar, a table of monthly figures and a chart, and lets buttons and
 * shortcuts share one set of actions. A change of year runs through showYear, which reads the
 * plan, the optional working time check and the account in one guarded step, then hands the
 * results to the two models and the chart. Painting runs the other way: the calendar's delegate
 * calls back into paintDayCell, which asks the calendar model how the day looks. A day chosen by
 * click or Enter leaves the page as the signal dayRequested.
 */
#include "YearPage.h"

#include "app/models/YearCalendarModel.h"
#include "app/models/YearFiguresModel.h"
#include "app/session/ErrorReport.h"
#include "app/widgets/CellListTableView.h"
#include "app/widgets/CellPaintDelegate.h"
#include "app/widgets/DayKindFill.h"
#include "app/widgets/FocusFrame.h"
#include "app/widgets/KeyboardButton.h"
#include "app/widgets/ToolBar.h"
#include "app/widgets/YearChart.h"
#include "core/Clock.h"
#include "core/PlanColors.h"
#include "storage/PlanEntries.h"
#include "storage/PlanYearReading.h"
#include "storage/StoredSettings.h"
#include "storage/WorkingTimeLawReading.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

namespace {

constexpr int CalendarRowHeight = 22;
constexpr int FiguresRowHeight = 20;
constexpr int ChartHeight = 260;
// The month names' column; the days share the rest of the width.
constexpr int MonthColumnWidth = 86;
// Below this the day columns stop shrinking.
constexpr int SmallestDayWidth = 20;

// A table whose every row shows at once: its height is that of its header and rows.
void fitHeightToRows(QTableView* table)
{
    // The frame takes its width at the top and at the bottom, hence twice. The header gives its
    // size hint because its real height is not settled before the table is first laid out.
    int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
    // The model must be set before the call, since model() is null until then.
    for (int row = 0; row < table->model()->rowCount(); ++row)
        height += table->rowHeight(row);
    // A fixed height does not follow the model: a table whose number of rows may change needs
    // another call, as showYear makes for the figures.
    table->setFixedHeight(height);
}

// Sets up what the calendar and the figures share and returns the table in its own type, without a
// model. The parent owns it; model, selection and column sizing are left to the caller.
template <typename View = QTableView> View* makeTable(QWidget* parent, const QString& name, int rowHeight)
{
    auto* table = new View(parent);
    table->setObjectName(name);
    table->setFont(arialFont(14));
    table->horizontalHeader()->setFont(arialFont(13));
    table->verticalHeader()->setFont(arialFont(13));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    // Neither table scrolls by itself: fitHeightToRows shows all rows, a minimum width keeps the
    // columns whole, and the scroll area around them does the moving.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A section cannot be made lower than the header's minimum, which otherwise comes from style
    // and font and could override the wanted row height.
    table->verticalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->horizontalHeader()->setHighlightSections(false);
    table->verticalHeader()->setHighlightSections(false);
    // The table is one stop of the page's Tab order: the arrows move inside it, Tab and Ctrl+Tab leave it.
    table->setTabKeyNavigation(false);
    showFocusFrame(table, table->viewport());
    return table;
}

// Ctrl+Tab and Ctrl+Shift+Tab leave a table as Tab and Shift+Tab do; Qt's table would ignore them.
bool leavesByControlTab(QWidget* table, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!(key->modifiers() & Qt::ControlModifier) || (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab))
        return false;
    // Shift with Tab can arrive as Key_Backtab or as Key_Tab with the Shift modifier, and both
    // mean backwards.
    const bool backwards = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    // The replacement carries no Control modifier. Were it to keep it, the hook that called this
    // function would catch it again and send another without end; as a plain Tab it passes the
    // check above and reaches the table.
    QKeyEvent tab(QEvent::KeyPress, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                  backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(table, &tab);
    // The original counts as handled whatever became of the replacement, so the focus moves at
    // most once for one key press.
    return true;
}

} // namespace

YearPage::YearPage(Session& session, QWidget* parent) : Page(session, QStringLiteral("TabItem_Year"), parent)
{
    // The order is fixed: both bars read the texts of the actions, so these must exist first, and
    // the bars and the content append themselves to the page's layout from top to bottom.
    createActions();
    createTopBar();
    createContent();
    createBottomBar();
}

// Keeps run inside the connection and calls it through runAction at each trigger, because printing
// and saving raise std::runtime_error when the year cannot be read.
QAction* YearPage::makeAction(const QString& text, std::function<void()> run)
{
    auto* action = new QAction(text, this);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this,
            [this, run = std::move(run)] { runAction(session().dialogs(), run, FailureText::AsThrown); });
    // Being a child of the page is not enough for the shortcut: the action has to be added to a
    // widget, and its context then covers the page and the widgets inside it.
    addAction(action);
    return action;
}

void YearPage::createActions()
{
    // The lambdas read m_year when triggered, so they step from the year shown at that moment. At
    // the ends nothing happens: from 9999 the next step asks for 10000, which showYear ignores.
    m_previousAction = makeAction(QStringLiteral("Vorheriges Jahr"), [this] { showYear(m_year - 1); });
    m_previousAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_PageUp), QKeySequence(Qt::ALT | Qt::Key_Left)});
    m_nextAction = makeAction(QStringLiteral("Nächstes Jahr"), [this] { showYear(m_year + 1); });
    m_nextAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::ALT | Qt::Key_Right)});
    m_currentYearAction = makeAction(QStringLiteral("Aktuelles Jahr"), [this] { showYear(Clock::today().year()); });
    m_printAction = makeAction(QStringLiteral("Drucken…"), [this] { printYear(); });
    m_printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_pdfAction = makeAction(QStringLiteral("Als PDF speichern…"), [this] { saveYearAsPdf(); });
    m_spreadsheetAction = makeAction(QStringLiteral("Als Tabelle speichern…"), [this] { saveYearAsSpreadsheet(); });
    m_spreadsheetAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
}

void YearPage::createTopBar()
{
    QWidget* top = makeToolBar(this, QStringLiteral("ToolBar_Year_Top"), true);
    m_previousButton =
        makeIconButton(top, QStringLiteral("btnYearPrev"), QStringLiteral("arrow-left"), m_previousAction->text());
    m_title = makeTitleLabel(top, QStringLiteral("LabelYearTitle"), QStringLiteral("Jahresübersicht"));
    m_nextButton =
        makeIconButton(top, QStringLiteral("btnYearNext"), QStringLiteral("arrow-right"), m_nextAction->text());
    QHBoxLayout* row = toolBarLayout(top);
    row->addWidget(m_previousButton);
    row->addSpacing(5);
    row->addWidget(m_title, 1);
    row->addWidget(m_nextButton);
    row->addSpacing(5);
    // The buttons trigger the actions rather than call showYear, so a click takes the same guarded
    // path as a shortcut.
    triggerOnClick(m_previousButton, m_previousAction);
    triggerOnClick(m_nextButton, m_nextAction);
    pageLayout(this)->addWidget(top);
}

void YearPage::createContent()
{
    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setObjectName(QStringLiteral("VertScrollBox_Year"));
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    // The content follows the box's width but not below its own minimum. This lets the day columns
    // share the width and makes the box scroll once the tables need more.
    m_scrollBox->setWidgetResizable(true);
    auto* content = new QWidget(m_scrollBox);
    content->setObjectName(QStringLiteral("VertScrollBox_YearContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(10);

    m_calendarModel = new YearCalendarModel(this);
    // The setup is handed over now and again at each setupChanged; the year itself is not read
    // again for that.
    m_calendarModel->setSetup(session().setup());
    connect(&session(), &Session::setupChanged, this, [this] { m_calendarModel->setSetup(session().setup()); });
    m_calendar = makeTable<CellListTableView>(content, QStringLiteral("StringGrid_YearCalendar"), CalendarRowHeight);
    m_calendar->setModel(m_calendarModel);
    m_calendar->setSelectionMode(QAbstractItemView::SingleSelection);
    m_calendar->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_calendar->setAccessibleName(QStringLiteral("Kalender des Jahres"));
    m_calendar->verticalHeader()->setFixedWidth(MonthColumnWidth);
    // The days share the width; below the smallest width the box scrolls sideways.
    m_calendar->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_calendar->horizontalHeader()->setMinimumSectionSize(SmallestDayWidth);
    // Room for the 31 days of the longest month: 86 + 31 * 20 = 706 pixels, plus the frame on both
    // sides.
    m_calendar->setMinimumWidth(MonthColumnWidth + 31 * SmallestDayWidth + 2 * m_calendar->frameWidth());
    // The delegate passes the column before the row. paintDayCell keeps that order and turns it
    // round for the model, so the two must not be swapped in only one place.
    m_calendar->setItemDelegate(new CellPaintDelegate(
        [this](QPainter* canvas, int col, const QRect& bounds, int row) { paintDayCell(canvas, col, bounds, row); },
        m_calendar, CellPaintDelegate::BackgroundOnly));
    connect(m_calendar, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { runAction(session().dialogs(), [&] { chooseDay(index); }); });
    // Enter on the chosen day opens it as a click does.
    // The hooks see the events the tables get while the page is destroyed, too: they touch the page only for a
    // key press, and name their table by a pointer of their own.
    hookEvents(m_calendar, [this, calendar = m_calendar](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        if (leavesByControlTab(calendar, event))
            return true;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the key of the main block and Key_Enter that of the number pad; other keys
        // stay with the table, which moves the current cell by the arrows.
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        chooseDay(calendar->currentIndex());
        return true;
    });
    fitHeightToRows(m_calendar);
    column->addWidget(m_calendar);

    m_figuresModel = new YearFiguresModel(this);
    m_figures = makeTable(content, QStringLiteral("StringGrid_YearFigures"), FiguresRowHeight);
    m_figures->setModel(m_figuresModel);
    m_figures->setSelectionMode(QAbstractItemView::NoSelection);
    hookEvents(m_figures, [figures = m_figures](QEvent* event) { return leavesByControlTab(figures, event); });
    m_figures->setAccessibleName(QStringLiteral("Zahlen der Monate"));
    m_figures->verticalHeader()->setFixedWidth(MonthColumnWidth);
    // Fixed sections cannot be dragged by the user but still take the widths that
    // fitFiguresColumns sets.
    m_figures->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A new width changes what is left over for the columns, so their widths are worked out again.
    onResize(m_figures, [this] { fitFiguresColumns(); });
    fitHeightToRows(m_figures);
    column->addWidget(m_figures);

    m_chart = new YearChart(content);
    m_chart->setObjectName(QStringLiteral("Chart_Year"));
    m_chart->setMinimumHeight(ChartHeight);
    // A stop of its own, so that a screen reader reaches the values its description lists.
    m_chart->setFocusPolicy(Qt::StrongFocus);
    showFocusFrame(m_chart, m_chart);
    column->addWidget(m_chart);
    column->addStretch(1);

    m_scrollBox->setWidget(content);
    pageLayout(this)->addWidget(m_scrollBox, 1);
}

void YearPage::createBottomBar()
{
    QWidget* bottom = makeToolBar(this, QStringLiteral("ToolBar_Year_Bottom"), false);
    m_closeButton = makeBackButton(bottom, QStringLiteral("ButtonYearClose"));
    m_currentYearButton = makeIconButton(bottom, QStringLiteral("ButtonYearNow"), QStringLiteral("arrow-up"),
                                         m_currentYearAction->text());
    QHBoxLayout* row = toolBarLayout(bottom);
    row->addSpacing(5);
    row->addWidget(m_closeButton);
    row->addSpacing(5);
    row->addWidget(m_currentYearButton);
    row->addStretch(1);
    // Each tuple holds the address of a button member, so the loop stores the new button in the
    // member itself although the tuple is a copy. The actions are copied as pointers and must
    // already exist.
    for (auto [button, name, action] : {std::tuple{&m_printButton, "ButtonYearPrint", m_printAction},
                                        std::tuple{&m_pdfButton, "ButtonYearPdf", m_pdfAction},
                                        std::tuple{&m_spreadsheetButton, "ButtonYearXlsx", m_spreadsheetAction}}) {
        *button = new QToolButton(bottom);
        (*button)->setObjectName(QString::fromLatin1(name));
        (*button)->setText(action->text());
        (*button)->setFont(arialFont(14));
        (*button)->setFixedHeight(48);
        (*button)->setAutoRaise(true);
        makeKeyboardButton(*button);
        triggerOnClick(*button, action);
        row->addWidget(*button);
        row->addSpacing(5);
    }
    triggerOnClick(m_currentYearButton, m_currentYearAction);
    onClick(m_closeButton, [this] { emit pageRequested(PageId::Start); });
    pageLayout(this)->addWidget(bottom);
}

void YearPage::enter()
{
    // Comes before showYear, because that call is what reports the account's unreadable rows to
    // the notice.
    m_unreadableNotice.rearm();
    showYear(session().month().year);
    const QDate today = Clock::today();
    // Needs showYear to have run, since it compares with m_year and searches the year the model
    // now holds. Today can only be found there when the years match.
    const QModelIndex day = m_calendarModel->indexOf(today.year() == m_year ? today : session().month().firstDay());
    if (day.isValid()) {
        m_calendar->setCurrentIndex(day);
        m_calendar->scrollTo(day);
    }
    m_calendar->setFocus(Qt::OtherFocusReason);
}

void YearPage::showYear(int year)
{
    if (year < 1 || year > 9999)
        return;
    // Year and title change before anything is read, so even after a failed read the page stands
    // on the new year and the arrows step on from it.
    m_year = year;
    m_title->setText(QStringLiteral("Jahresübersicht ") + QString::number(year));
    PlanYearEntries read;
    std::vector<WorkingTimeRules> rules;
    // For the calendar the reads count together: when the account fails after the plan was read,
    // readAll is false and the days already read are dropped.
    const bool readAll = runAction(
        session().dialogs(),
        [&] {
            read = readPlanYear(session().database(), year);
            // With the check off, rules stays empty and the next year is not touched. With it on,
            // a day without an entry keeps its place as an empty optional, so that position 0
            // remains 1 January and neighbours in the list are neighbours in the year.
            if (readLawCheckEnabled(session().database())) {
                std::vector<std::optional<WorkingTimeDay>> days;
                for (const std::optional<PlanDayEntry>& entry : read.days)
                    days.push_back(entry ? std::optional(workingTimeDay(*entry)) : std::nullopt);
                // The rest on 31 December reaches the next year's first day, read as the plan reads it; the
                // program's last year has none.
                const std::optional<PlanDayEntry> next =
                    year < 9999 ? readPlanDayRows(session().database(), QDate(year + 1, 1, 1)).days.front()
                                : std::nullopt;
                rules = brokenWorkingTimeRulesOfDays(days, next ? std::optional(workingTimeDay(*next)) : std::nullopt);
            }
            // The account's figures are added to read.figures in place, so this has to happen
            // before the figures go to the table and the chart.
            const WorkAccount account = session().readWorkAccount(year);
            addAccountFigures(read.figures, account, year);
            m_unreadableNotice.report(session().dialogs(), account.unreadableRows());
        },
        FailureText::AsThrown);
    // A year that cannot be read shows its days without entries and no figures.
    m_calendarModel->setYear(year, readAll ? std::move(read.days) : std::vector<std::optional<PlanDayEntry>>(),
                             readAll ? std::move(rules) : std::vector<WorkingTimeRules>());
    m_figuresModel->setFigures(read.figures);
    m_chart->setFigures(read.figures);
    // New figures can change the rows and the width their numbers need. A resize event would not
    // come for that if the table kept its size, so both fits are called here.
    fitHeightToRows(m_figures);
    fitFiguresColumns();
}

// Each column gets the width its title and numbers need, and the columns share what is left over; the table
// never grows narrower than it needs, so that the box scrolls sideways rather than cutting a title.
void YearPage::fitFiguresColumns()
{
    QHeaderView* header = m_figures->horizontalHeader();
    const int count = m_figuresModel->columnCount();
    // Without columns the division by count below would be a division by zero.
    if (count == 0)
        return;
    QList<int> widths;
    int needed = 0;
    for (int col = 0; col < count; ++col) {
        // sizeHintForColumn is public in QAbstractItemView but protected in QTableView, hence the
        // cast; the call is virtual and still runs the table's own version.
        widths << std::max(header->sectionSizeHint(col),
                           static_cast<const QAbstractItemView*>(m_figures)->sizeHintForColumn(col));
        needed += widths.back();
    }
    m_figures->setMinimumWidth(MonthColumnWidth + needed + 2 * m_figures->frameWidth());
    // With 8 columns needing 580 pixels in a viewport of 610, 30 are spare: each column gets 30 /
    // 8 = 3 more and the last also the remainder 6, so that they fill the width exactly. A
    // viewport that is too narrow counts as no spare.
    const int spare = std::max(0, m_figures->viewport()->width() - needed);
    for (int col = 0; col < count; ++col)
        header->resizeSection(col, widths[col] + spare / count + (col == count - 1 ? spare % count : 0));
}

// Serves both the click and Enter. An invalid index, as when no cell is current, yields no valid
// date and is ignored.
void YearPage::chooseDay(const QModelIndex& index)
{
    const QDate day = index.data(YearCalendarModel::DateRole).toDate();
    if (day.isValid())
        emit dayRequested(day);
}

// Paints one day over the cell's own background as the plan paints the day: the weekend shade or the
// identifier's colour, the letter in the day's colour, a holiday's corner and today's frame. A day the month
// lacks is hatched.
void YearPage::paintDayCell(QPainter* painter, int column, const QRect& bounds, int row)
{
    const QModelIndex index = m_calendarModel->index(row, column);
    // A day without its identifier's colour stands on the palette's ground, the weekend on its shade of it.
    const quint32 base = m_calendar->palette().color(QPalette::Base).rgba();
    const QDate day = m_calendarModel->dateAt(row, column);
    if (!day.isValid()) {
        // The hatching draws only its lines, so the shade goes first and shows between them.
        painter->fillRect(bounds, QColor::fromRgba(PlanColors::weekendShadeOn(base)));
        painter->fillRect(bounds, QBrush(QColor(0xB4, 0xB4, 0xB4), Qt::BDiagPattern));
        return;
    }
    const DayLook look = m_calendarModel->dayLookOn(day);
    // The identifier's colour wins over the weekend and the weekend over the plain ground. The
    // value is needed even where fillDayKinds does the painting, because corner, letter and frame
    // are all made readable against it.
    const quint32 fill = look.identifierColoured() ? look.identifierFill
                         : look.weekend            ? PlanColors::weekendShadeOn(base)
                                                   : base;
    if (look.identifierColoured())
        fillDayKinds(*painter, bounds, look);
    else
        painter->fillRect(bounds, QColor::fromRgba(fill));
    if (look.holiday) {
        // A cell 22 pixels high gets a corner of 22 / 3 = 7; the 4 takes effect only below a
        // height of 12.
        const int corner = std::max(4, bounds.height() / 3);
        // QRect's right edge is the last pixel inside: a cell from 100 with width 20 ends at 119.
        // One more pixel puts the triangle on the true edge at 120.
        const QPoint topRight = bounds.topRight() + QPoint(1, 0);
        const QPolygon triangle{topRight, topRight - QPoint(corner, 0), topRight + QPoint(0, corner)};
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor::fromRgba(PlanColors::readableOn(PlanColors::HolidayText, fill, 3.0)));
        painter->drawPolygon(triangle);
    }
    painter->setFont(m_calendar->font());
    // The letter follows the fill and the corner, so that neither covers it.
    painter->setPen(QColor::fromRgba(PlanColors::readableOn(look.dayText, fill)));
    painter->drawText(bounds, Qt::AlignCenter | Qt::TextSingleLine, index.data().toString());
    const bool chosen = m_calendar->selectionModel()->isSelected(index);
    if (look.today || chosen) {
        // The holiday corner leaves its brush set, and drawRect would fill the whole cell with it,
        // hiding the letter. On a day that is both today and chosen, the highlight colour wins.
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(chosen ? palette().color(QPalette::Highlight)
                                    : QColor::fromRgba(PlanColors::readableOn(PlanColors::TodayText, fill, 3.0)),
                             2));
        // The pen is 2 wide and centred on the outline, so the inset of 1 keeps the frame out of
        // the neighbouring cells.
        painter->drawRect(bounds.adjusted(1, 1, -1, -1));
    }
}
