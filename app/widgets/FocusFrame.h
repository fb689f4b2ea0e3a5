#pragma once

// A frame that shows where the keyboard is. Styles draw none on flat and auto-raised buttons, and the grids
// whose cells are painted over hide the style's own: such a control gets a frame of two pixels in its text
// colour while it has the keyboard, drawn over its surface (the control itself, or the viewport it scrolls).

class QWidget;

void showFocusFrame(QWidget* control, QWidget* surface);
