/*
 * Each refusal returns false before pdf is called, so a cancelled save neither builds nor writes a
 * document.
 */
#include "PdfSave.h"

#include "MonthSheet.h"
#include "app/session/DialogSeam.h"
#include "app/widgets/WaitCursor.h"
#include "core/WholeFileWrite.h"

#include <QDir>

bool savePdfAs(DialogSeam& dialogs, const QString& documentsFolder, const QString& proposedName,
               const std::function<QByteArray()>& pdf, const QString& subject)
{
    const QString chosen =
        dialogs.saveFileName(QStringLiteral("Als PDF speichern"), QStringLiteral("PDF-Dokument (*.pdf)"),
                             documentsFolder.isEmpty() ? proposedName : QDir(documentsFolder).filePath(proposedName));
    if (chosen.isEmpty())
        return false;
    // Settled before the question, so that confirmReplace asks about the very name that is
    // written.
    const QString fileName = withPdfExtension(chosen);
    if (!confirmReplace(dialogs, fileName))
        return false;
    {
        // The block destroys busy before the message opens, and also when pdf or the write throws.
        WaitCursor busy;
        writeWholeFile(fileName, pdf());
    }
    dialogs.showMessage(subject + QStringLiteral(" wurde nach \"") + QDir::toNativeSeparators(fileName) +
                        QStringLiteral("\" gespeichert."));
    return true;
}
