/*
 * Waits for the window's exposure, then repaints it synchronously, even after a timeout.
 */
#include "WindowPaint.h"

#include <QTest>
#include <QWidget>
#include <cstdio>

void waitForPaint(QWidget* window)
{
    if (!QTest::qWaitForWindowExposed(window))
        std::fprintf(stderr, "Fenster wurde nicht angezeigt\n");
    window->repaint();
}
