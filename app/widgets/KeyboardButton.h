#pragma once

// Buttons that work from the keyboard as they do under the mouse: Tab reaches them, Return and Enter press
// them as Space does, and a focused button shows a focus frame (FocusFrame).

class QAbstractButton;

void makeKeyboardButton(QAbstractButton* button);
