// "Rückgängig" and "Wiederherstellen" of the changes of days made in this run.

#include "PlanPage.h"

#include "app/session/ErrorReport.h"
#include "app/widgets/ShortcutHint.h"

#include <QAction>
#include <QUndoStack>

void PlanPage::createUndoActions()
{
    QUndoStack& stack = session().undoStack();
    // A write that fails shows its message; the stack then stays where it was, the change still to be undone.
    m_undoAction = makeAction(QStringLiteral("Rückgängig"), [&stack] { stack.undo(); });
    m_redoAction = makeAction(QStringLiteral("Wiederherstellen"), [&stack] { stack.redo(); });
    // Ctrl+Y as the desktop programs of Windows have it, Ctrl+Shift+Z as those of other desktops.
    const QList<QKeySequence> undoKeys{QKeySequence(Qt::CTRL | Qt::Key_Z)};
    const QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    m_undoAction->setShortcuts(undoKeys);
    m_redoAction->setShortcuts(redoKeys);

    // The tooltips name the change: "Rückgängig: Eintrag 16.12.2026 einfügen (Strg+Z)".
    const auto follow = [&stack, this, undoKeys, redoKeys] {
        m_undoAction->setEnabled(stack.canUndo());
        m_redoAction->setEnabled(stack.canRedo());
        const auto tip = [](const QString& action, const QString& change, const QList<QKeySequence>& keys) {
            return withShortcuts(change.isEmpty() ? action : action + QStringLiteral(": ") + change, keys);
        };
        m_undoAction->setToolTip(tip(m_undoAction->text(), stack.undoText(), undoKeys));
        m_redoAction->setToolTip(tip(m_redoAction->text(), stack.redoText(), redoKeys));
    };
    connect(&stack, &QUndoStack::indexChanged, this, follow);
    follow();
}
