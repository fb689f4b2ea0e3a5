#pragma once

// The common ground of the pages: the session they work with, what runs when a page is entered or
// left by the back key, and the request to show another page.

#include "app/session/Session.h"

#include <QWidget>
#include <functional>

class QAbstractButton;
class QKeyEvent;

// The pages in the order of the stacked widget TabControl1; "Arbeitszeit und Urlaub" is reached from the settings,
// the year from the start page, "Änderungen" from the plan's menu and the start page's "Datensicherung".
enum class PageId {
    Start = 0,
    Plan = 1,
    Edit = 2,
    View = 3,
    Report = 4,
    Setup = 5,
    Info = 6,
    Account = 7,
    Year = 8,
    Changes = 9
};

class Page : public QWidget
{
    Q_OBJECT

public:
    Page(Session& session, const QString& objectName, QWidget* parent = nullptr);

    // Runs every time the page becomes the current page.
    virtual void enter() {}
    // The back key is about to leave the page: the page empties what it shows (the start page never is left).
    virtual void leaveByBackKey() {}
    // The back key closes a menu that is open on the page, and does nothing else then; true when it did.
    virtual bool closeMenuByBackKey() { return false; }

signals:
    // Asks the main window to make another page current.
    void pageRequested(PageId page);

protected:
    Session& session() const { return m_session; }
    // Return or Enter that reached the page unused, as a form's default key: true unless a push or tool button
    // has the focus, whose Return is its own press.
    bool isFormReturn(const QKeyEvent* event) const;
    // Click and event handlers whose errors are shown through the session's dialog seam.
    void onClick(QAbstractButton* button, std::function<void()> handler);
    void onResize(QObject* target, std::function<void()> handler);
    void hookEvents(QObject* target, std::function<bool(QEvent*)> handler);

private:
    Session& m_session;
};
