/*
 * Writes an action's keys behind its text in a tooltip, and sets shortcuts and tooltips together
 * so that they agree.
 */
#include "ShortcutHint.h"

#include <QAbstractButton>
#include <QAction>

QString withShortcuts(const QString& text, const QList<QKeySequence>& keys)
{
    if (keys.isEmpty())
        return text;
    QStringList names;
    for (const QKeySequence& key : keys)
        names << key.toString(QKeySequence::NativeText);
    return text + QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void setShortcuts(QAction* action, const QList<QKeySequence>& keys, QAbstractButton* button)
{
    action->setShortcuts(keys);
    action->setToolTip(withShortcuts(action->text(), keys));
    // Starts from the accessible name, not the present tooltip, so a repeated call doesn't append
    // the keys twice.
    if (button)
        button->setToolTip(withShortcuts(button->accessibleName(), keys));
}
