#pragma once

// Every dialog the program opens goes through this seam, so that tests can answer them.

#include "core/AbsenceRange.h"

#include <QString>
#include <QTime>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

class DialogSeam
{
public:
    virtual ~DialogSeam() = default;

    // A plain message box: the text and one OK button, no icon. An informative text shows as a second
    // paragraph below the text.
    virtual void showMessage(const QString& text, const QString& informativeText = QString()) = 0;
    // A question with the buttons Yes and No; true for Yes. A question that warns of lost data carries the
    // warning icon instead of the question mark.
    enum class Question { Confirmation, Warning };
    virtual bool askYesNo(const QString& text, bool yesIsDefault, Question kind = Question::Confirmation) = 0;
    // A folder chosen by the user, or the empty text when cancelled.
    virtual QString selectDirectory(const QString& caption, const QString& startFolder) = 0;
    // A file name chosen in a save dialog, or the empty text when cancelled. A proposed name with a folder in
    // front opens the dialog in that folder. The dialog asks nothing about an existing file: the caller asks
    // about the file it will really write (confirmReplace).
    virtual QString saveFileName(const QString& title, const QString& filter, const QString& proposedName) = 0;
    // A file chosen in an open dialog that starts in folder, or the empty text when cancelled.
    virtual QString openFileName(const QString& title, const QString& filter, const QString& folder) = 0;
    // A line of text typed for the question, with the label before its field; nothing when cancelled.
    virtual std::optional<QString> askText(const QString& text, const QString& label) = 0;
    // The range of days and the kind of an absence to enter over it ("Urlaub eintragen"), opening on proposed;
    // nothing when cancelled.
    virtual std::optional<AbsenceRange> askAbsenceRange(const AbsenceRange& proposed) = 0;
    // A time of day typed for the question text, opening on proposed; nothing when cancelled.
    virtual std::optional<QTime> askTime(const QString& text, const QTime& proposed) = 0;
    // The error box of a failed start-up.
    virtual void showCritical(const QString& text) = 0;
    // Qt's print preview of the printer's document, whose pages paint draws onto the printer it is given
    // (the preview, or the printer the user prints on); returns when the preview is closed.
    virtual void showPrintPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
};

// Asks whether an existing file at path may be replaced (Yes/No, No preselected); true when there is no
// such file or the user said Yes.
bool confirmReplace(DialogSeam& dialogs, const QString& path);
