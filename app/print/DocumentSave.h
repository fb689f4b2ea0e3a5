#pragma once

// The save of a document the program makes (the month or the year as PDF or as a spreadsheet), the same for all:
// the file dialog in the documents folder, the extension rule, the question before a file is replaced, the
// whole-file write and the message naming the file.

#include <QByteArray>
#include <QString>
#include <functional>

class DialogSeam;

// What the file dialog offers and the extension the file gets.
struct DocumentKind
{
    QString dialogTitle; // "Als PDF speichern"
    QString filter;      // "PDF-Dokument (*.pdf)"
    QString extension;   // ".pdf"
};

// "Als PDF speichern", "PDF-Dokument (*.pdf)"; "Als Tabelle speichern", "Excel-Arbeitsmappe (*.xlsx)".
DocumentKind pdfDocument();
DocumentKind spreadsheetDocument();

// The chosen name with the extension appended unless it already ends in it (in any case).
QString withExtension(const QString& fileName, const QString& extension);

// Asks for a file name (proposedName in documentsFolder), makes the document with make once the name is settled
// and writes it whole; the message then says that subject ("Der Dienstbogen", "Die Jahresübersicht") was saved
// there. True when the file was written. A document that cannot be made or written raises std::runtime_error and
// leaves an existing file as it was.
bool saveDocumentAs(DialogSeam& dialogs, const QString& documentsFolder, const QString& proposedName,
                    const DocumentKind& kind, const std::function<QByteArray()>& make, const QString& subject);
