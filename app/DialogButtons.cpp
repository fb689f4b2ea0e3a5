/*
 * Builds a button box with an accepting and a rejecting button and ties both to the dialog's
 * accept() and reject().
 */
#include "DialogButtons.h"

#include "app/widgets/KeyboardButton.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* makeDialogButtons(QDialog* dialog, const QString& acceptText)
{
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* accept = buttons->addButton(acceptText, QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    accept->setDefault(true);
    for (QPushButton* button : {accept, cancel})
        makeKeyboardButton(button);
    // The box only emits signals; without these two connections neither button would close the
    // dialog.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
