/*
 * Lets plain functions handle events and clicks of existing objects without subclassing them.
 * Handlers run through runReported, which shows a std::exception instead of letting it unwind into
 * Qt.
 */
#include "EventHook.h"

#include "DienstbogenApplication.h"

#include <QAbstractButton>
#include <QEvent>
#include <exception>

EventHook::EventHook(QObject* target, Handler handler) : QObject(target), m_handler(std::move(handler))
{
    target->installEventFilter(this);
}

void EventHook::install(QObject* target, Handler handler)
{
    // Not leaked: the hook is a child of target and is deleted with it.
    new EventHook(target, std::move(handler));
}

bool EventHook::eventFilter(QObject* watched, QEvent* event)
{
    // Stays false when the handler throws, so the event still reaches the target.
    bool consumed = false;
    runReported([&] { consumed = m_handler(event); });
    return consumed || QObject::eventFilter(watched, event);
}

void onClick(QAbstractButton* button, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [handler = std::move(handler)] { runReported(handler); });
}

void onResize(QObject* target, std::function<void()> handler)
{
    EventHook::install(target, [handler = std::move(handler)](QEvent* event) {
        if (event->type() == QEvent::Resize)
            handler();
        // Never consumes the event, so the target still does its own resizing.
        return false;
    });
}

void runReported(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowUncaughtError(QString::fromUtf8(error.what()));
    }
}
