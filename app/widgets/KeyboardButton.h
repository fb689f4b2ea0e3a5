#pragma once

// Buttons that work from the keyboard as they do under the mouse: Tab reaches them, Return and Enter press
// them as Space does, and a focused button draws a frame in its text colour. Flat and auto-raised buttons get
// no focus frame from the style, so without this frame nobody could see where Tab went.

class QAbstractButton;

void makeKeyboardButton(QAbstractButton* button);
