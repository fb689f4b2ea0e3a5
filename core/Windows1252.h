#pragma once

// Windows-1252, the code page of the CSV file and of the setup files older versions wrote, by a table of the
// program's own: Qt without ICU (as on Windows builds) has no codec of that name and would fall back to Latin-1,
// which has no euro sign, no German quotes and no dashes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Windows1252 {

// Each code point as its byte; one the code page cannot hold becomes one question mark.
QByteArray encode(QStringView text);

// Each byte as its character. The five bytes the code page leaves free (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as
// the control characters of the same number, as Windows reads them.
QString decode(QByteArrayView bytes);

} // namespace Windows1252
