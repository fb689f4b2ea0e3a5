#pragma once

// Lets a page handle chosen events of a widget it does not subclass (a grid's viewport, a list box).

#include <QObject>
#include <functional>

class DialogSeam;
class QEvent;

class EventHook : public QObject
{
public:
    // The handler returns true to consume the event. An exception it raises is shown through the seam.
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

// Runs a handler on every click of the button. An exception it raises is shown as the event loop shows an
// uncaught error, right here, so that it never unwinds through Qt's event delivery.
void onClick(class QAbstractButton* button, DialogSeam& dialogs, std::function<void()> handler);

// Runs a handler after every resize of the target.
void onResize(QObject* target, DialogSeam& dialogs, std::function<void()> handler);

// Runs a handler and shows an exception it raises the way the event loop shows an uncaught error. Used at
// the boundary of handlers that run inside Qt's event delivery, so that no exception unwinds through it.
void runReported(DialogSeam& dialogs, const std::function<void()>& handler);
