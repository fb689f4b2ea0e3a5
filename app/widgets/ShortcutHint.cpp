#include "ShortcutHint.h"

#include <QAbstractButton>
#include <QAction>

namespace {

// The German name of a key as printed on German keyboards; empty where Qt's own name is the German one too
// (letters, digits, F1 to F12).
QString germanKeyName(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("Eingabe");
    case Qt::Key_Escape:
        return QStringLiteral("Esc");
    case Qt::Key_Delete:
        return QStringLiteral("Entf");
    case Qt::Key_Insert:
        return QStringLiteral("Einfg");
    case Qt::Key_Backspace:
        return QStringLiteral("Rücktaste");
    case Qt::Key_Space:
        return QStringLiteral("Leertaste");
    case Qt::Key_PageUp:
        return QStringLiteral("Bild auf");
    case Qt::Key_PageDown:
        return QStringLiteral("Bild ab");
    case Qt::Key_Home:
        return QStringLiteral("Pos1");
    case Qt::Key_End:
        return QStringLiteral("Ende");
    case Qt::Key_Left:
        return QStringLiteral("Links");
    case Qt::Key_Right:
        return QStringLiteral("Rechts");
    case Qt::Key_Up:
        return QStringLiteral("Hoch");
    case Qt::Key_Down:
        return QStringLiteral("Runter");
    case Qt::Key_Menu:
        return QStringLiteral("Menütaste");
    default:
        return QString();
    }
}

} // namespace

QString germanKeyName(const QKeySequence& keys)
{
    QStringList chords;
    for (int i = 0; i < keys.count(); ++i) {
        const QKeyCombination chord = keys[i];
        QString name;
        if (chord.keyboardModifiers() & Qt::ControlModifier)
            name += QStringLiteral("Strg+");
        if (chord.keyboardModifiers() & Qt::AltModifier)
            name += QStringLiteral("Alt+");
        if (chord.keyboardModifiers() & Qt::ShiftModifier)
            name += QStringLiteral("Umschalt+");
        if (chord.keyboardModifiers() & Qt::MetaModifier)
            name += QStringLiteral("Meta+");
        const QString german = germanKeyName(chord.key());
        name += german.isEmpty() ? QKeySequence(chord.key()).toString(QKeySequence::PortableText) : german;
        chords << name;
    }
    return chords.join(QStringLiteral(", "));
}

QString withShortcuts(const QString& text, const QList<QKeySequence>& keys)
{
    QStringList names;
    for (const QKeySequence& key : keys)
        // Return and Enter are both "Eingabe": named once.
        if (const QString name = germanKeyName(key); !names.contains(name))
            names << name;
    if (names.isEmpty())
        return text;
    return text + QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void setShortcuts(QAction* action, const QList<QKeySequence>& keys, QAbstractButton* button)
{
    action->setShortcuts(keys);
    action->setToolTip(withShortcuts(action->text(), keys));
    if (!button)
        return;
    // A button named only by its text still gets its name in front of the keys, which a screen reader reads as
    // the button's description.
    const QString name = button->accessibleName().isEmpty() ? button->text() : button->accessibleName();
    button->setToolTip(withShortcuts(name.isEmpty() ? action->text() : name, keys));
}
