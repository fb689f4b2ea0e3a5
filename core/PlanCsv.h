#pragma once

// The CSV form of the month plan: every field in double quotes and followed by a semicolon, lines ended by
// CR LF, text in the Windows-1252 code page without byte-order mark.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace PlanCsv {

// "Plan_05-2014.csv"
QString defaultFileName(int month, int year);

// The file dialog's filter: what the file is, so that nobody expects UTF-8, and its pattern, without which the
// dialog would take the words in parentheses for one and list no CSV file.
inline const QString FileDialogFilter = QStringLiteral("CSV für Excel (Windows-1252, Semikolon) (*.csv)");

// The name with ".csv" in place of the text after the last dot of its file name, or with ".csv" appended
// when the file name has no dot.
QString withCsvExtension(const QString& fileName);

// One line: each field quoted and followed by a semicolon. A double quote inside a field is doubled, so
// that spreadsheet programs read the field whole; a semicolon inside stays as it is.
QString line(const QStringList& fields);

// The lines, each followed by CR LF, in Windows-1252; a character the code page cannot hold becomes a question
// mark.
QByteArray encode(const QStringList& lines);

} // namespace PlanCsv
