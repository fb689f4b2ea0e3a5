#pragma once

// Every dialog the program opens goes through this seam, so that tests can answer them.

#include <QString>

class QWidget;

class DialogSeam
{
public:
    virtual ~DialogSeam() = default;

    // A plain message box: the text and one OK button, no icon.
    virtual void showMessage(const QString& text) = 0;
    // A question with the buttons Yes and No; true for Yes. A question that warns of lost data carries the
    // warning icon instead of the question mark.
    enum class Question { Confirmation, Warning };
    virtual bool askYesNo(const QString& text, bool yesIsDefault, Question kind = Question::Confirmation) = 0;
    // A folder chosen by the user, or the empty text when cancelled.
    virtual QString selectDirectory(const QString& caption, const QString& startFolder) = 0;
    // A file name chosen in a save dialog, or the empty text when cancelled.
    virtual QString saveFileName(const QString& title, const QString& filter, const QString& proposedName) = 0;
    // The error box of a failed start-up.
    virtual void showCritical(const QString& text) = 0;
};

// The seam in use: Qt's dialogs unless a test has installed its own.
DialogSeam& Dialogs();
// Installs a seam (not owned); nullptr brings back Qt's dialogs.
void setDialogs(DialogSeam* seam);

// Shorthand for the plain message box.
void ShowMessage(const QString& text);
