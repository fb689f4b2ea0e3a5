#pragma once

// Qt's print preview for keyboard users: its tool bar buttons take no focus of their own.

class QPrintPreviewDialog;

// Every button of the preview is reached by Tab and pressed by Return. Where the dialog is narrower than its
// tool bar (a small screen at a large scale factor), the tool bar folds what does not fit behind its extension
// button, which Tab reaches too.
void makePreviewKeyboardReachable(QPrintPreviewDialog& dialog);
