/*
 * Gives a button its keys through an event filter the button owns. A key may arrive first as
 * ShortcutOverride and then as KeyPress: claiming the first keeps shortcuts from taking it, and
 * the second becomes a click. Space is left to the button's own handling.
 */
#include "KeyboardButton.h"

#include "FocusFrame.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

namespace {

bool isPressKey(const QKeyEvent* key)
{
    // Enter on the keypad carries KeypadModifier and must still count; with Ctrl, Shift or Alt
    // held the key is not taken.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

class ButtonKeys : public QObject
{
public:
    explicit ButtonKeys(QAbstractButton* button) : QObject(button), m_button(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_button)
            return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Return on a focused button is the button's, not a shortcut's of its page.
            if (isPressKey(static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            if (!isPressKey(static_cast<QKeyEvent*>(event)))
                return false;
            m_button->click();
            return true;
        default:
            return false;
        }
    }

private:
    QAbstractButton* m_button;
};

} // namespace

void makeKeyboardButton(QAbstractButton* button)
{
    button->setFocusPolicy(Qt::TabFocus);
    button->installEventFilter(new ButtonKeys(button));
    showFocusFrame(button, button);
}
