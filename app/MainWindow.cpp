#include "MainWindow.h"

#include "WindowGeometry.h"
#include "app/pages/AccountSettingsPage.h"
#include "app/pages/ChangeLogPage.h"
#include "app/pages/EditPage.h"
#include "app/pages/InfoPage.h"
#include "app/pages/PlanPage.h"
#include "app/pages/ReportPage.h"
#include "app/pages/SetupPage.h"
#include "app/pages/StartPage.h"
#include "app/pages/ViewPage.h"
#include "app/pages/YearPage.h"
#include "app/session/ErrorReport.h"
#include "app/session/StampClock.h"
#include "app/widgets/ToolBar.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStackedWidget>
#include <utility>

// The database and the setup file come first: when either fails, no page is built and no window shown.
MainWindow::MainWindow(DialogSeam& dialogs, QWidget* parent) : QMainWindow(parent), m_session(dialogs)
{
    setObjectName(QStringLiteral("Form_Dienstbogen"));
    setWindowTitle(QStringLiteral("Dienstbogen"));
    resize(774, 563);
    // Small enough for a small screen at a large scale factor; wide enough for the longest title ("Dienstbogen
    // September 2014" between the month arrows, "Donnerstag 25. September 2014" over the editor) to show whole.
    setMinimumSize(400, 300);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("TabControl1"));
    for (int index = 0; index < int(m_pages.size()); ++index)
        m_stack->addWidget(new QWidget(m_stack));
    setCentralWidget(m_stack);

    placeOnScreen();
    openStartPage();
}

MainWindow::~MainWindow()
{
    // The pages go while the session they work with is still there; QWidget's destructor would delete them
    // only after the members, the session among them, are gone. Their removal enters no page.
    m_stack->disconnect(this);
    delete m_stack;
}

void MainWindow::placeOnScreen()
{
    if (restoreWindowGeometry(*this))
        return;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    saveWindowGeometry(*this);
    QMainWindow::closeEvent(event);
}

void MainWindow::openStartPage()
{
    showPage(PageId::Start);
    enterCurrentPage();
    connect(m_stack, &QStackedWidget::currentChanged, this, &MainWindow::enterCurrentPage);
    // A block of work left open from a day before is asked about once the window shows.
    QMetaObject::invokeMethod(
        this,
        [this] {
            runAction(
                m_session.dialogs(), [this] { StampClock::askAboutBlockLeftOpen(m_session); }, FailureText::AsThrown);
        },
        Qt::QueuedConnection);
}

void MainWindow::showPage(PageId id)
{
    m_stack->setCurrentWidget(page(id));
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // For the window manager the icon is drawn from its SVG at four sizes; the first picture of the window does
    // not wait for that, the icon is handed over once the picture is on the screen.
    if (!m_iconSet) {
        m_iconSet = true;
        QMetaObject::invokeMethod(
            this, [this] { setWindowIcon(projectIcon(QStringLiteral("dienstbogen"))); }, Qt::QueuedConnection);
    }
}

PageId MainWindow::currentPage() const
{
    return PageId(m_stack->currentIndex());
}

void MainWindow::enterCurrentPage()
{
    if (Page* entered = m_pages[size_t(m_stack->currentIndex())])
        entered->enter();
}

Page* MainWindow::page(PageId id)
{
    Page*& slot = m_pages[size_t(id)];
    if (!slot) {
        slot = buildPage(id);
        const int index = int(id);
        QWidget* placeholder = m_stack->widget(index);
        // Swapping the placeholder of a page that is not current leaves the current page where it is.
        const QSignalBlocker quiet(m_stack);
        m_stack->insertWidget(index, slot);
        m_stack->removeWidget(placeholder);
        delete placeholder;
        connect(slot, &Page::pageRequested, this, &MainWindow::showPage);
    }
    return slot;
}

Page* MainWindow::buildPage(PageId id)
{
    Session& session = m_session;
    switch (id) {
    case PageId::Start: {
        auto* start = new StartPage(session, m_stack);
        connect(start, &StartPage::closeRequested, this, &QWidget::close);
        connect(start, &StartPage::dayRequested, this, &MainWindow::openPlanAt);
        return start;
    }
    case PageId::Plan: {
        auto* plan = new PlanPage(session, m_stack);
        connect(plan, &PlanPage::editDayRequested, this, [this](const QDate& day) { editPage()->editDay(day); });
        return plan;
    }
    case PageId::Edit:
        // The plan shows the saved day through Session::dayChanged, as it does every change of a day.
        return new EditPage(session, m_stack);
    case PageId::View:
        return new ViewPage(session, m_stack);
    case PageId::Report:
        return new ReportPage(session, m_stack);
    case PageId::Setup:
        return new SetupPage(session, m_stack);
    case PageId::Info:
        return new InfoPage(session, m_stack);
    case PageId::Account:
        return new AccountSettingsPage(session, m_stack);
    case PageId::Year: {
        auto* year = new YearPage(session, m_stack);
        connect(year, &YearPage::dayRequested, this, &MainWindow::openPlanAt);
        return year;
    }
    case PageId::Changes:
        return new ChangeLogPage(session, m_stack);
    }
    Q_UNREACHABLE();
}

PlanPage* MainWindow::planPage()
{
    return static_cast<PlanPage*>(page(PageId::Plan));
}

EditPage* MainWindow::editPage()
{
    return static_cast<EditPage*>(page(PageId::Edit));
}

void MainWindow::openPlanAt(const QDate& day)
{
    m_session.setMonth(day.year(), day.month());
    showPage(PageId::Plan);
    planPage()->selectDay(day);
}

bool MainWindow::keyboardShown() const
{
    const auto* edit = static_cast<const EditPage*>(m_pages[size_t(PageId::Edit)]);
    return edit && edit->keyboardShown();
}

namespace {

// The hardware back key, and Escape on a desktop.
bool isBackKey(int key)
{
    return key == Qt::Key_Back || key == Qt::Key_Escape;
}

// Where the back key leads from a page: the editor back to the plan, the account's settings back to the
// settings, every other page to the start page.
PageId backTarget(PageId leaving)
{
    switch (leaving) {
    case PageId::Edit:
        return PageId::Plan;
    case PageId::Account:
        return PageId::Setup;
    default:
        return PageId::Start;
    }
}

} // namespace

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (isBackKey(event->key()) && !event->isAutoRepeat())
        m_backKeyPressed = true;
    QMainWindow::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    // The release of a back key counts only after its own press reached the window unused.
    if (!event->isAutoRepeat() && isBackKey(event->key()) && std::exchange(m_backKeyPressed, false) &&
        handleBackKey(event->key()))
        event->accept();
    else
        QMainWindow::keyReleaseEvent(event);
}

bool MainWindow::handleBackKey(int key)
{
    if (!isBackKey(key) || keyboardShown())
        return false;
    Page* current = m_pages[size_t(m_stack->currentIndex())];
    if (current->closeMenuByBackKey())
        return true;
    const PageId leaving = currentPage();
    if (leaving == PageId::Start)
        return true;
    current->leaveByBackKey();
    showPage(backTarget(leaving));
    return true;
}
