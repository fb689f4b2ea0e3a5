/*
 * Puts the program's questions to the user through Qt's modal message boxes and file pickers. Each
 * call blocks until the user has answered. The free functions at the end work on the seam they are
 * given, so they behave the same with substituted dialogs.
 */
#include "DialogSeam.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// Null when no window of the program is active; the box then opens without a parent.
QWidget* dialogParent()
{
    return QApplication::activeWindow();
}

} // namespace

void QtDialogs::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, dialogParent());
    box.exec();
}

bool QtDialogs::askYesNo(const QString& text, bool yesIsDefault, Question kind)
{
    QMessageBox box(kind == Question::Warning ? QMessageBox::Warning : QMessageBox::Question,
                    QApplication::applicationDisplayName(), text, QMessageBox::Yes | QMessageBox::No, dialogParent());
    box.setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
    // Escape counts as No here, so leaving the box never confirms anything.
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::selectDirectory(const QString& caption, const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(dialogParent(), caption, startFolder);
}

QString QtDialogs::saveFileName(const QString& title, const QString& filter, const QString& proposedName)
{
    // Qt's own overwrite question is switched off; confirmReplace() asks it through the seam.
    return QFileDialog::getSaveFileName(dialogParent(), title, proposedName, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

void QtDialogs::showCritical(const QString& text)
{
    QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), text);
}

bool confirmReplace(DialogSeam& dialogs, const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    return dialogs.askYesNo(QStringLiteral("Die Datei \"%1\" existiert bereits. Soll sie ersetzt werden?")
                                .arg(QDir::toNativeSeparators(path)),
                            false);
}

QString withFullStop(const QString& message)
{
    // Compares character codes, with the full stop at 46: "Fehler!" ends in 33 and stays, "Fehler
    // 5" ends in 53 and becomes "Fehler 5."
    if (message.isEmpty() || message.back().unicode() <= u'.')
        return message;
    return message + QLatin1Char('.');
}

void ShowUncaughtError(DialogSeam& dialogs, const QString& message)
{
    dialogs.showMessage(withFullStop(message));
}
