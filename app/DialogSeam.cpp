#include "DialogSeam.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QWidget* dialogParent()
{
    return QApplication::activeWindow();
}

class QtDialogs final : public DialogSeam
{
public:
    void showMessage(const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                        dialogParent());
        box.exec();
    }

    bool askYesNo(const QString& text, bool yesIsDefault, Question kind) override
    {
        QMessageBox box(kind == Question::Warning ? QMessageBox::Warning : QMessageBox::Question,
                        QApplication::applicationDisplayName(), text, QMessageBox::Yes | QMessageBox::No,
                        dialogParent());
        box.setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }

    QString selectDirectory(const QString& caption, const QString& startFolder) override
    {
        return QFileDialog::getExistingDirectory(dialogParent(), caption, startFolder);
    }

    QString saveFileName(const QString& title, const QString& filter, const QString& proposedName) override
    {
        return QFileDialog::getSaveFileName(dialogParent(), title, proposedName, filter);
    }

    void showCritical(const QString& text) override
    {
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), text);
    }
};

QtDialogs qtDialogs;
DialogSeam* current = nullptr;

} // namespace

DialogSeam& Dialogs()
{
    return current ? *current : qtDialogs;
}

void setDialogs(DialogSeam* seam)
{
    current = seam;
}

void ShowMessage(const QString& text)
{
    Dialogs().showMessage(text);
}
