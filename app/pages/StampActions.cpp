/*
 * Runs the two stamps and keeps their actions enabled to match the open block. A triggered action
 * stamps through runAction and then calls refresh(), which reads the block from the database
 * again, since none is kept here. The constructor does not call refresh(), so both actions start
 * enabled until the page, a stamp or a day change does.
 */
#include "StampActions.h"

#include "app/session/ErrorReport.h"
#include "app/session/Session.h"
#include "app/session/StampClock.h"
#include "app/widgets/ShortcutHint.h"
#include "core/Clock.h"

#include <QAction>
#include <QWidget>

StampActions::StampActions(Session& session, QWidget* page)
    : QObject(page), m_session(session), m_page(page), m_comeIn(new QAction(QStringLiteral("Kommen"), page)),
      m_goOut(new QAction(QStringLiteral("Gehen"), page))
{
    setShortcuts(m_comeIn, {QKeySequence(Qt::CTRL | Qt::Key_K)});
    setShortcuts(m_goOut, {QKeySequence(Qt::CTRL | Qt::Key_G)});
    const auto run = [this](void (*stamp)(Session&)) {
        runAction(
            m_session.dialogs(), [this, stamp] { stamp(m_session); }, FailureText::AsThrown);
        // Runs after a failed stamp too, as the result of runAction is not used.
        refresh();
    };
    connect(m_comeIn, &QAction::triggered, this, [run] { run(StampClock::comeIn); });
    connect(m_goOut, &QAction::triggered, this, [run] { run(StampClock::goOut); });
    for (QAction* action : {m_comeIn, m_goOut}) {
        action->setShortcutContext(Qt::WindowShortcut);
        page->addAction(action);
    }
    // A hidden page reads the block when it is entered again.
    connect(&session, &Session::dayChanged, this, [this] {
        if (m_page->isVisible())
            refresh();
    });
}

void StampActions::refresh()
{
    std::optional<OpenBlock> open;
    bool read = true;
    try {
        open = OpenBlocks::read(m_session.database());
    } catch (const std::exception&) {
        read = false;
    }
    // A block left open yesterday enables both actions; one from today enables only Gehen.
    m_comeIn->setEnabled(!read || !open || open->day < Clock::today());
    m_goOut->setEnabled(!read || open.has_value());
    // After a failed read the callback gets an empty block, just as when none is open.
    if (m_onRefresh)
        m_onRefresh(open);
}

void StampActions::setOnRefresh(std::function<void(const std::optional<OpenBlock>&)> onRefresh)
{
    m_onRefresh = std::move(onRefresh);
}
