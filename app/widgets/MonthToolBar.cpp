#include "MonthToolBar.h"

#include "EventHook.h"
#include "Session.h"
#include "ToolBar.h"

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
    row->addWidget(m_title, 1);
    row->addWidget(m_next);
    row->addSpacing(5);

    onClick(m_previous, m_session.dialogs(), [this] { moveMonth(&Session::previousMonth); });
    onClick(m_next, m_session.dialogs(), [this] { moveMonth(&Session::nextMonth); });
}

void MonthToolBar::addCurrentMonthButton(QToolButton* button)
{
    onClick(button, m_session.dialogs(), [this] { moveMonth(&Session::currentMonth); });
}

void MonthToolBar::moveMonth(void (Session::*move)())
{
    (m_session.*move)();
    m_showMonth();
}
