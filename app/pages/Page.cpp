/*
 * Gives the pages their gapless vertical layout and routes their click, resize and event handlers
 * through helpers that receive the session's dialogs.
 */
#include "Page.h"

#include "app/widgets/EventHook.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

Page::Page(Session& session, const QString& objectName, QWidget* parent) : QWidget(parent), m_session(session)
{
    setObjectName(objectName);
    // Tool bars and content stack from top to bottom without gaps.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

// Only tells what the key means and leaves the event to the caller. With no focus widget both
// casts yield null, so the key counts as the form's.
bool Page::isFormReturn(const QKeyEvent* event) const
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    const QWidget* focus = focusWidget();
    return !qobject_cast<const QPushButton*>(focus) && !qobject_cast<const QToolButton*>(focus);
}

// The leading :: reaches the free function, which this member of the same name would otherwise
// hide.
void Page::onClick(QAbstractButton* button, std::function<void()> handler)
{
    ::onClick(button, m_session.dialogs(), std::move(handler));
}

void Page::onResize(QObject* target, std::function<void()> handler)
{
    ::onResize(target, m_session.dialogs(), std::move(handler));
}

void Page::hookEvents(QObject* target, std::function<bool(QEvent*)> handler)
{
    EventHook::install(target, m_session.dialogs(), std::move(handler));
}
