#pragma once

// Keys shown where the user looks for them: an action's tooltip and the tooltip of a button that does the same,
// in the words of the user's language ("Strg+Bild auf" with the German translation of Qt loaded).

#include <QKeySequence>
#include <QList>
#include <QString>

class QAbstractButton;
class QAction;

// "Vorheriger Monat (Strg+Bild auf, Alt+Links)"; the bare text when there are no keys.
QString withShortcuts(const QString& text, const QList<QKeySequence>& keys);

// Gives the action its keys and names them in its tooltip, and in the button's tooltip where one is given. The
// button's accessible name stays the plain text.
void setShortcuts(QAction* action, const QList<QKeySequence>& keys, QAbstractButton* button = nullptr);
