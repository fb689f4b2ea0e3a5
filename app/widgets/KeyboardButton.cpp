#include "KeyboardButton.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {

bool isPressKey(const QKeyEvent* key)
{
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
        case QEvent::Paint:
            if (!m_button->hasFocus())
                return false;
            // The button draws itself first; the frame goes over it.
            static_cast<QObject*>(m_button)->event(event);
            paintFocusFrame();
            return true;
        default:
            return false;
        }
    }

private:
    void paintFocusFrame()
    {
        QPainter painter(m_button);
        painter.setPen(m_button->palette().color(m_button->foregroundRole()));
        const QRect outer = m_button->rect().adjusted(0, 0, -1, -1);
        painter.drawRect(outer);
        painter.drawRect(outer.adjusted(1, 1, -1, -1));
    }

    QAbstractButton* m_button;
};

} // namespace

void makeKeyboardButton(QAbstractButton* button)
{
    button->setFocusPolicy(Qt::TabFocus);
    button->installEventFilter(new ButtonKeys(button));
}
