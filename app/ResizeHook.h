#pragma once

// Runs a handler on every resize of one widget; the hook lives as long as the widget.

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>

class ResizeHook : public QObject
{
public:
    ResizeHook(QWidget* watched, std::function<void()> handler) : QObject(watched), m_handler(std::move(handler))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            m_handler();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};
