#pragma once

class QWidget;

// Returns once the window is on the screen and painted.
void waitForPaint(QWidget* window);
