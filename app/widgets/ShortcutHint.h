#pragma once

// Keys shown where the user looks for them: an action's tooltip and the tooltip of a button that does the same,
// named as German keyboards print them ("Strg+Bild auf", "Eingabe") whether or not Qt's own translation is
// there; a screen reader reads the same words as the button's description.

#include <QKeySequence>
#include <QList>
#include <QString>

class QAbstractButton;
class QAction;

// "Strg+Umschalt+Z" for the keys of a sequence, its chords joined by ", ".
QString germanKeyName(const QKeySequence& keys);

// "Vorheriger Monat (Strg+Bild auf, Alt+Links)", a name said by two keys once ("Eingabe, F2" for Return, Enter
// and F2); the bare text when there are no keys.
QString withShortcuts(const QString& text, const QList<QKeySequence>& keys);

// Gives the action its keys and names them in its tooltip, and in the button's tooltip where one is given, after
// the button's name (its text where it has no accessible name of its own). The button's accessible name stays
// the plain text.
void setShortcuts(QAction* action, const QList<QKeySequence>& keys, QAbstractButton* button = nullptr);
