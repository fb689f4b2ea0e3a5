#pragma once

// The texts of the information page.

#include <QStringList>

// Replace the content of lines with the information text (nine lines) or the instructions (nineteen lines, the last
// naming the keys).
void FillInfoText(QStringList& lines);
void FillHelpText(QStringList& lines);
