#pragma once

// Qt's print preview for keyboard users: its tool bar buttons take no focus of their own, and at a large
// scale factor the dialog would open wider than the screen, its last buttons beyond reach.

class QPrintPreviewDialog;

// Every button of the preview is reached by Tab and pressed by Return; the dialog fits the screen it opens on,
// so that the tool bar folds what does not fit behind its extension button.
void makePreviewKeyboardReachable(QPrintPreviewDialog& dialog);
