#pragma once

// Lets a page handle chosen events of a widget it does not subclass (a grid's viewport, a list box).

#include <QObject>
#include <functional>

class DialogSeam;
class QEvent;

class EventHook : public QObject
{
public:
    // The handler returns true to consume the event. It runs as a user's action (runAction).
    using Handler = std::function<bool(QEvent*)>;

    // The hook lives as long as the target.
    static void install(QObject* target, DialogSeam& dialogs, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EventHook(QObject* target, DialogSeam& dialogs, Handler handler);

    DialogSeam& m_dialogs;
    Handler m_handler;
};

// Runs a handler on every click of the button, as a user's action (runAction).
void onClick(class QAbstractButton* button, DialogSeam& dialogs, std::function<void()> handler);

// Runs a handler after every resize of the target, as a user's action (runAction).
void onResize(QObject* target, DialogSeam& dialogs, std::function<void()> handler);
