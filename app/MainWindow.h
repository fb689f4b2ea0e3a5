#pragma once

// The main window: the frame around the pages. It owns the session, builds each page the first time
// it is entered, moves between the pages of the stacked widget m_stack and carries the back key.

#include "app/pages/Page.h"

#include <QMainWindow>
#include <array>

class DialogSeam;
class EditPage;
class PlanPage;
class QStackedWidget;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Opens the session (database, then setup file) and shows the start page. Throws std::exception when
    // the database cannot be opened or the setup file cannot be read; no window is shown then.
    explicit MainWindow(DialogSeam& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    Session& session() { return m_session; }

    // Makes the page current, building it first when it is entered for the first time.
    void showPage(PageId id);
    PageId currentPage() const;

    // The release of a key that reached the window: the back key (Qt::Key_Back, and Qt::Key_Escape on a
    // desktop) closes the current page's open menu or else leaves the page. True when the key was handled;
    // every other key, and the back key while the on-screen keyboard is shown, is left to others.
    bool handleBackKey(int key);

protected:
    // A back key whose press no widget used; only then does its release reach handleBackKey.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Saves where and how large the window is, for the next start.
    void closeEvent(QCloseEvent* event) override;

private:
    // Where and as large as the window was closed, brought onto a screen where that place lies off them now;
    // the first time centred on the screen.
    void placeOnScreen();
    // Opens the start page and enters every page the stack changes to from then on.
    void openStartPage();
    // Runs the entered page's refresh; connected to the stack's page change.
    void enterCurrentPage();
    // The page, built and wired on first use.
    Page* page(PageId id);
    Page* buildPage(PageId id);
    PlanPage* planPage();
    EditPage* editPage();
    // The month plan at the day's month with the day selected.
    void openPlanAt(const QDate& day);
    // The on-screen keyboard is shown over the day editor.
    bool keyboardShown() const;

    // The window icon follows the first picture of the window.
    bool m_iconSet = false;
    // The one owner of the session. The pages hold references to it: the destructor deletes them first.
    Session m_session;
    QStackedWidget* m_stack = nullptr;
    // Each page once it has been built; until then its slot in the stack holds an empty placeholder.
    std::array<Page*, size_t(PageId::Changes) + 1> m_pages{};
    // The last back-key press reached the window unused. A press that closed a drop-down list or a message
    // box never gets here, and the release that follows it must not leave the page as well.
    bool m_backKeyPressed = false;
};
