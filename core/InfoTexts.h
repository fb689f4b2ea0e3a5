#pragma once

// The texts of the information page.

#include <QStringList>

// The information text (nine lines) and the instructions (nineteen lines, the last naming the keys).
QStringList informationLines();
QStringList instructionLines();
