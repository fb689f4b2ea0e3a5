#pragma once

// "Kommen" (Ctrl+K) and "Gehen" (Ctrl+G) as actions of a page, for its buttons and menu items: Kommen enabled while
// no block is open from today, Gehen while one is open. They follow every change of a day while the page is shown.

#include "storage/OpenBlock.h"

#include <QObject>
#include <functional>
#include <optional>

class QAction;
class QWidget;
class Session;

class StampActions : public QObject
{
public:
    // The actions' keys work wherever the page is shown.
    StampActions(Session& session, QWidget* page);

    QAction* comeIn() const { return m_comeIn; }
    QAction* goOut() const { return m_goOut; }

    // Reads the open block, enables the actions by it and hands it to the page's callback. A block that cannot be
    // read leaves both enabled: their run names the failure.
    void refresh();
    void setOnRefresh(std::function<void(const std::optional<OpenBlock>&)> onRefresh);

private:
    Session& m_session;
    QWidget* m_page;
    QAction* m_comeIn;
    QAction* m_goOut;
    std::function<void(const std::optional<OpenBlock>&)> m_onRefresh;
};
