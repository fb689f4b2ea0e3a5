#pragma once

// Qt's print preview opens at the size its tool bar asks for: a strip too low for any page, which the preview
// fits into at a few percent. It opens large enough to read the page it fits whole.

class QPrintPreviewDialog;
class QWidget;

// The dialog at least four fifths of the screen, as large as the window it is opened from and as wide as its
// tool bar, but never larger than the screen: where the screen is too narrow for the tool bar (a small screen
// at a large scale factor), the tool bar folds its last buttons behind its extension button. The screen is the
// window's, without a window the dialog's own.
void sizePreviewForReading(QPrintPreviewDialog& dialog, const QWidget* window);
