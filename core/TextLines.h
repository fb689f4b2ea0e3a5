#pragma once

// Breaking a text into its lines, as the setup file and the overview's cards need it.

#include <QString>
#include <QStringList>

// The lines of text, broken at CR LF, CR or LF; a break at the very end starts no further, empty line.
// Scanned by hand: splitting by a regular expression took a fifth of the time of reading a month.
QStringList textLines(const QString& text);
