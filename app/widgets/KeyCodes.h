#pragma once

// Key presses as the form's key handlers see them: a virtual key code and the typed character.

#include <QKeyEvent>

namespace KeyCodes {
inline constexpr quint16 Enter = 13;
inline constexpr quint16 Delete = 46;
} // namespace KeyCodes

// The virtual key code of Enter and Delete; 0 for every other key, so that a typed full stop (whose
// character code is also 46) never reads as the Delete key.
inline quint16 virtualKey(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCodes::Enter;
    case Qt::Key_Delete:
        return KeyCodes::Delete;
    default:
        return 0;
    }
}

// The character the key types, or a null character for keys that type none (Backspace, Delete, arrows and
// the other editing and navigation keys, which Qt reports with a control character or no text).
inline QChar keyChar(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty() || !text.front().isPrint())
        return QChar();
    return text.front();
}
