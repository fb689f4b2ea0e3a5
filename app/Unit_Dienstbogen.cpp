#include "Unit_Dienstbogen.h"

#include "EditPage.h"
#include "InfoPage.h"
#include "PlanPage.h"
#include "ReportPage.h"
#include "SetupPage.h"
#include "StartPage.h"
#include "ToolBar.h"
#include "ViewPage.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStackedWidget>
#include <utility>

// The database and the setup file come first: when either fails, no page is built and no window shown.
TForm_Dienstbogen::TForm_Dienstbogen(DialogSeam& dialogs, QWidget* parent) : QMainWindow(parent), m_session(dialogs)
{
    setObjectName(QStringLiteral("Form_Dienstbogen"));
    setWindowTitle(QStringLiteral("Dienstbogen"));
    resize(774, 563);

    TabControl1 = new QStackedWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    for (int index = 0; index < int(m_pages.size()); ++index)
        TabControl1->addWidget(new QWidget(TabControl1));
    setCentralWidget(TabControl1);

    FormCreate();
}

TForm_Dienstbogen::~TForm_Dienstbogen()
{
    // The pages go while the session they work with is still there; QWidget's destructor would delete them
    // only after the members, the session among them, are gone. Their removal enters no page.
    TabControl1->disconnect(this);
    delete TabControl1;
}

void TForm_Dienstbogen::FormCreate()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    showPage(PageId::Start);
    TabControl1Change();
    connect(TabControl1, &QStackedWidget::currentChanged, this, &TForm_Dienstbogen::TabControl1Change);
}

void TForm_Dienstbogen::showPage(PageId id)
{
    TabControl1->setCurrentWidget(page(id));
}

void TForm_Dienstbogen::paintEvent(QPaintEvent* event)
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

PageId TForm_Dienstbogen::currentPage() const
{
    return PageId(TabControl1->currentIndex());
}

void TForm_Dienstbogen::TabControl1Change()
{
    if (Page* entered = m_pages[size_t(TabControl1->currentIndex())])
        entered->enter();
}

Page* TForm_Dienstbogen::page(PageId id)
{
    Page*& slot = m_pages[size_t(id)];
    if (!slot) {
        slot = buildPage(id);
        const int index = int(id);
        QWidget* placeholder = TabControl1->widget(index);
        // Swapping the placeholder of a page that is not current leaves the current page where it is.
        const QSignalBlocker quiet(TabControl1);
        TabControl1->insertWidget(index, slot);
        TabControl1->removeWidget(placeholder);
        delete placeholder;
        connect(slot, &Page::pageRequested, this, &TForm_Dienstbogen::showPage);
    }
    return slot;
}

Page* TForm_Dienstbogen::buildPage(PageId id)
{
    Session& session = m_session;
    switch (id) {
    case PageId::Start: {
        auto* start = new StartPage(session, TabControl1);
        connect(start, &StartPage::closeRequested, this, &QWidget::close);
        return start;
    }
    case PageId::Plan: {
        auto* plan = new PlanPage(session, TabControl1);
        connect(plan, &PlanPage::editDayRequested, this, [this](const QDate& day) { editPage()->editDay(day); });
        return plan;
    }
    case PageId::Edit: {
        auto* edit = new EditPage(session, TabControl1);
        connect(edit, &EditPage::entrySaved, this, [this](const QDate& day) { planPage()->showSavedEntry(day); });
        return edit;
    }
    case PageId::View:
        return new ViewPage(session, TabControl1);
    case PageId::Report:
        return new ReportPage(session, TabControl1);
    case PageId::Setup:
        return new SetupPage(session, TabControl1);
    case PageId::Info:
        return new InfoPage(session, TabControl1);
    }
    Q_UNREACHABLE();
}

PlanPage* TForm_Dienstbogen::planPage()
{
    return static_cast<PlanPage*>(page(PageId::Plan));
}

EditPage* TForm_Dienstbogen::editPage()
{
    return static_cast<EditPage*>(page(PageId::Edit));
}

bool TForm_Dienstbogen::keyboardShown() const
{
    const auto* edit = static_cast<const EditPage*>(m_pages[size_t(PageId::Edit)]);
    return edit && edit->keyboardShown();
}

namespace {

// The hardware back key, and Escape on a desktop.
bool isBackKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Back || event->key() == Qt::Key_Escape;
}

} // namespace

void TForm_Dienstbogen::keyPressEvent(QKeyEvent* event)
{
    if (isBackKey(event) && !event->isAutoRepeat())
        FBackKeyPressed = true;
    QMainWindow::keyPressEvent(event);
}

void TForm_Dienstbogen::keyReleaseEvent(QKeyEvent* event)
{
    // The release of a back key counts only after its own press reached the window unused.
    if (event->isAutoRepeat() || !isBackKey(event) || !std::exchange(FBackKeyPressed, false)) {
        QMainWindow::keyReleaseEvent(event);
        return;
    }
    quint16 key = BackKey;
    FormKeyUp(key);
    if (key == 0)
        event->accept();
    else
        QMainWindow::keyReleaseEvent(event);
}

void TForm_Dienstbogen::FormKeyUp(quint16& Key)
{
    if (Key != BackKey || keyboardShown())
        return;
    Key = 0;
    Page* current = m_pages[size_t(TabControl1->currentIndex())];
    if (current->closeMenuByBackKey())
        return;
    const PageId leaving = currentPage();
    if (leaving == PageId::Start)
        return;
    current->leaveByBackKey();
    showPage(leaving == PageId::Edit ? PageId::Plan : PageId::Start);
}
