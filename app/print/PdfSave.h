#pragma once

// The save of a sheet as PDF, the same for the month and the year: the file dialog in the documents folder, the
// extension rule, the question before a file is replaced, the whole-file write and the message naming the file.

#include <QByteArray>
#include <QString>
#include <functional>

class DialogSeam;

// Asks for a file name (proposedName in documentsFolder), makes the document with pdf once the name is settled
// and writes it whole; the message then says that subject ("Der Dienstbogen", "Die Jahresübersicht") was saved
// there. True when the file was written. A file that cannot be written raises std::runtime_error and leaves no
// file behind.
bool savePdfAs(DialogSeam& dialogs, const QString& documentsFolder, const QString& proposedName,
               const std::function<QByteArray()>& pdf, const QString& subject);
