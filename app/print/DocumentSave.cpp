/*
 * Takes a document from the file dialog to the closing message in one fixed sequence, in which the
 * callback make runs only after the name and any replacement are settled, so that a cancelled save
 * builds nothing.
 */
#include "DocumentSave.h"

#include "app/session/DialogSeam.h"
#include "app/widgets/WaitCursor.h"
#include "core/WholeFileWrite.h"

#include <QDir>

DocumentKind pdfDocument()
{
    return {QStringLiteral("Als PDF speichern"), QStringLiteral("PDF-Dokument (*.pdf)"), QStringLiteral(".pdf")};
}

DocumentKind spreadsheetDocument()
{
    return {QStringLiteral("Als Tabelle speichern"), QStringLiteral("Excel-Arbeitsmappe (*.xlsx)"),
            QStringLiteral(".xlsx")};
}

QString withExtension(const QString& fileName, const QString& extension)
{
    if (fileName.endsWith(extension, Qt::CaseInsensitive))
        return fileName;
    return fileName + extension;
}

bool saveDocumentAs(DialogSeam& dialogs, const QString& documentsFolder, const QString& proposedName,
                    const DocumentKind& kind, const std::function<QByteArray()>& make, const QString& subject)
{
    const QString chosen =
        dialogs.saveFileName(kind.dialogTitle, kind.filter,
                             documentsFolder.isEmpty() ? proposedName : QDir(documentsFolder).filePath(proposedName));
    if (chosen.isEmpty())
        return false;
    // The question has to name the file really written: for "Plan" typed in the dialog, the one
    // that may be replaced is "Plan.pdf".
    const QString fileName = withExtension(chosen, kind.extension);
    if (!confirmReplace(dialogs, fileName))
        return false;
    {
        // The block ends the wait cursor before the message opens.
        WaitCursor busy;
        writeWholeFile(fileName, make());
    }
    dialogs.showMessage(subject + QStringLiteral(" wurde nach \"") + QDir::toNativeSeparators(fileName) +
                        QStringLiteral("\" gespeichert."));
    return true;
}
