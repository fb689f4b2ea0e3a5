/*
 * Runs the program's questions and notices as modal Qt dialogs; each call blocks until the user
 * has closed its dialog. All but the critical box belong to the window that is active at the
 * moment of the call. A cancelled file or folder choice comes back as an empty string, a cancelled
 * text, absence range or time as nullopt, so callers test for that before they use the answer.
 */
#include "QtDialogs.h"

#include "AbsenceRangeDialog.h"
#include "TimeQuestionDialog.h"
#include "app/session/ErrorReport.h"
#include "app/widgets/PreviewKeys.h"
#include "app/widgets/PreviewSize.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// Null while no window of the program is active; the dialog then opens without a parent.
QWidget* dialogParent()
{
    return QApplication::activeWindow();
}

} // namespace

void QtDialogs::showMessage(const QString& text, const QString& informativeText)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, dialogParent());
    box.setInformativeText(informativeText);
    box.exec();
}

// Escape counts as No even when yesIsDefault is set, which only picks the button that Enter
// presses.
bool QtDialogs::askYesNo(const QString& text, bool yesIsDefault, Question kind)
{
    QMessageBox box(kind == Question::Warning ? QMessageBox::Warning : QMessageBox::Question,
                    QApplication::applicationDisplayName(), text, QMessageBox::Yes | QMessageBox::No, dialogParent());
    box.setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::selectDirectory(const QString& caption, const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(dialogParent(), caption, startFolder);
}

// An existing file is returned without a question, so asking before it is overwritten is left to
// the caller.
QString QtDialogs::saveFileName(const QString& title, const QString& filter, const QString& proposedName)
{
    return QFileDialog::getSaveFileName(dialogParent(), title, proposedName, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString QtDialogs::openFileName(const QString& title, const QString& filter, const QString& folder)
{
    return QFileDialog::getOpenFileName(dialogParent(), title, folder, filter);
}

// OK on an empty field returns an empty string, which is distinct from the nullopt of a cancelled
// dialog.
std::optional<QString> QtDialogs::askText(const QString& text, const QString& label)
{
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(QApplication::applicationDisplayName());
    dialog.setLabelText(text + QStringLiteral("\n\n") + label);
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<AbsenceRange> QtDialogs::askAbsenceRange(const AbsenceRange& proposed)
{
    AbsenceRangeDialog dialog(proposed, dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.range();
}

std::optional<QTime> QtDialogs::askTime(const QString& text, const QTime& proposed)
{
    TimeQuestionDialog dialog(text, proposed, dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.time();
}

// Works without any window: runDienstbogen reports a failed start through it before the main
// window exists.
void QtDialogs::showCritical(const QString& text)
{
    QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), text);
}

void QtDialogs::showPrintPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint)
{
    QWidget* window = dialogParent();
    QPrintPreviewDialog dialog(&printer, window);
    // Capturing paint by reference holds because exec() below returns only after the preview has
    // closed. The preview can request its pages more than once, for example after a change of
    // orientation, so paint must be repeatable.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this, &paint](QPrinter* target) {
        // The request comes from inside Qt's dialog: an error is shown here and never unwinds through it.
        runAction(*this, [&paint, target] { paint(*target); });
    });
    makePreviewKeyboardReachable(dialog);
    sizePreviewForReading(dialog, window);
    dialog.exec();
}
