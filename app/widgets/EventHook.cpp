/*
 * Passes a widget's events and clicks to handlers run by runAction, so a std::exception from one
 * ends as a message.
 */
#include "EventHook.h"

#include "app/session/ErrorReport.h"

#include <QAbstractButton>
#include <QEvent>

// The target as parent owns the hook and deletes it.
EventHook::EventHook(QObject* target, DialogSeam& dialogs, Handler handler)
    : QObject(target), m_dialogs(dialogs), m_handler(std::move(handler))
{
    target->installEventFilter(this);
}

void EventHook::install(QObject* target, DialogSeam& dialogs, Handler handler)
{
    new EventHook(target, dialogs, std::move(handler));
}

bool EventHook::eventFilter(QObject* watched, QEvent* event)
{
    // Stays false when the handler throws, so the event still reaches the widget.
    bool consumed = false;
    runAction(m_dialogs, [&] { consumed = m_handler(event); });
    return consumed || QObject::eventFilter(watched, event);
}

void onClick(QAbstractButton* button, DialogSeam& dialogs, std::function<void()> handler)
{
    // The button as context ends the connection with it; dialogs is held by reference and must
    // outlive the button.
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [&dialogs, handler = std::move(handler)] { runAction(dialogs, handler); });
}

void onResize(QObject* target, DialogSeam& dialogs, std::function<void()> handler)
{
    EventHook::install(target, dialogs, [handler = std::move(handler)](QEvent* event) {
        if (event->type() == QEvent::Resize)
            handler();
        // The filter runs before the target's own resize handling, which false lets follow.
        return false;
    });
}
