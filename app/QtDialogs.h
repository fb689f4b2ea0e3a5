#pragma once

// The dialog seam as the program shows it. Kept apart from the seam itself, which the error report and the
// tests' scripted dialogs build on: the print preview shows a failure of its painting through the error report.

#include "app/session/DialogSeam.h"

// The seam on Qt's own message boxes and file dialogs.
class QtDialogs final : public DialogSeam
{
public:
    void showMessage(const QString& text, const QString& informativeText = QString()) override;
    bool askYesNo(const QString& text, bool yesIsDefault, Question kind) override;
    QString selectDirectory(const QString& caption, const QString& startFolder) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& proposedName) override;
    QString openFileName(const QString& title, const QString& filter, const QString& folder) override;
    std::optional<QString> askText(const QString& text, const QString& label) override;
    std::optional<AbsenceRange> askAbsenceRange(const AbsenceRange& proposed) override;
    std::optional<QTime> askTime(const QString& text, const QTime& proposed) override;
    void showCritical(const QString& text) override;
    void showPrintPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;
};
