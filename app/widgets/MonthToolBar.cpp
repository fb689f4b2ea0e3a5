/*
 * Changes the session's month and refreshes the page, from buttons and keys alike. Both routes end
 * in moveMonth, which receives the move as a pointer to a Session member function; clicks get
 * there through onClick, keys through the actions of addMoveAction, and both hand over the
 * session's dialogs. The bar keeps a reference to the session, which therefore has to outlive it.
 */
#include "MonthToolBar.h"

#include "EventHook.h"
#include "ShortcutHint.h"
#include "ToolBar.h"
#include "app/session/ErrorReport.h"
#include "app/session/Session.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

MonthToolBar::MonthToolBar(Session& session, const Names& names, const QString& title, std::function<void()> showMonth,
                           QWidget* parent)
    : QWidget(parent), m_session(session), m_showMonth(std::move(showMonth))
{
    setUpToolBar(this, names.bar, true);
    m_previous = makeIconButton(this, names.previous, QStringLiteral("arrow-left"), QStringLiteral("Vorheriger Monat"));
    m_title = makeTitleLabel(this, names.title, title);
    m_next = makeIconButton(this, names.next, QStringLiteral("arrow-right"), QStringLiteral("Nächster Monat"));
    QHBoxLayout* row = toolBarLayout(this);
    row->addWidget(m_previous);
    row->addSpacing(5);
    // The stretch gives the title all spare width, which keeps the arrows at the two ends.
    row->addWidget(m_title, 1);
    row->addWidget(m_next);
    row->addSpacing(5);

    onClick(m_previous, m_session.dialogs(), [this] { moveMonth(&Session::previousMonth); });
    onClick(m_next, m_session.dialogs(), [this] { moveMonth(&Session::nextMonth); });
    addMoveAction(QStringLiteral("Vorheriger Monat"), &Session::previousMonth,
                  {QKeySequence(Qt::CTRL | Qt::Key_PageUp), QKeySequence(Qt::ALT | Qt::Key_Left)}, m_previous);
    addMoveAction(QStringLiteral("Nächster Monat"), &Session::nextMonth,
                  {QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::ALT | Qt::Key_Right)}, m_next);
}

void MonthToolBar::addCurrentMonthButton(QToolButton* button)
{
    onClick(button, m_session.dialogs(), [this] { moveMonth(&Session::currentMonth); });
    // Until this has run, todayAction returns null, so a page must add its button before it
    // connects to the action.
    m_todayAction =
        addMoveAction(QStringLiteral("Heute"), &Session::currentMonth, {QKeySequence(Qt::CTRL | Qt::Key_Home)}, button);
}

QAction* MonthToolBar::addMoveAction(const QString& text, void (Session::*move)(), const QList<QKeySequence>& keys,
                                     QToolButton* button)
{
    auto* action = new QAction(text, this);
    setShortcuts(action, keys, button);
    // The bar is shown exactly while its page is: the keys belong to the page on the screen and to no other.
    action->setShortcutContext(Qt::WindowShortcut);
    // Being the action's parent is not enough: its keys work only through a widget it has been
    // added to.
    addAction(action);
    connect(action, &QAction::triggered, this,
            [this, move] { runAction(m_session.dialogs(), [this, move] { moveMonth(move); }); });
    return action;
}

void MonthToolBar::moveMonth(void (Session::*move)())
{
    (m_session.*move)();
    // Not reached when the move throws, so the page then keeps the month it was showing.
    m_showMonth();
}
