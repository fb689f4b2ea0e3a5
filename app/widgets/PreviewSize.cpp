/*
 * Grows the dialog's size step by step and applies the screen's limit last, so that it wins.
 */
#include "PreviewSize.h"

#include <QPrintPreviewDialog>
#include <QScreen>

void sizePreviewForReading(QPrintPreviewDialog& dialog, const QWidget* window)
{
    const QScreen* screen = window ? window->screen() : dialog.screen();
    const QSize room = screen->availableGeometry().size();
    // Room of 1920 by 1040 gives 1536 by 832.
    QSize size = (room * 4 / 5).expandedTo(dialog.sizeHint());
    if (window)
        size = size.expandedTo(window->size());
    dialog.resize(size.boundedTo(room));
}
