/*
 * Hands the tool buttons found at any depth in the dialog to makeKeyboardButton.
 */
#include "PreviewKeys.h"

#include "KeyboardButton.h"

#include <QPrintPreviewDialog>
#include <QToolButton>

void makePreviewKeyboardReachable(QPrintPreviewDialog& dialog)
{
    for (QToolButton* button : dialog.findChildren<QToolButton*>())
        makeKeyboardButton(button);
}
