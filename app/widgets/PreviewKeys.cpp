/*
 * Turns each tool button found inside the dialog into a keyboard button, then limits the dialog's
 * preferred size to the screen's available area.
 */
#include "PreviewKeys.h"

#include "KeyboardButton.h"

#include <QPrintPreviewDialog>
#include <QScreen>
#include <QToolButton>

void makePreviewKeyboardReachable(QPrintPreviewDialog& dialog)
{
    for (QToolButton* button : dialog.findChildren<QToolButton*>())
        makeKeyboardButton(button);
    const QSize room = dialog.screen()->availableGeometry().size();
    dialog.resize(dialog.sizeHint().boundedTo(room));
}
