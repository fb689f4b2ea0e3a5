#pragma once

// The setup file: the user's four settings as four text lines.

#include "PlanSetup.h"

#include <QString>

// Reads the setup file at path into setup; a file that is missing or too short gives the defaults. Throws
// std::runtime_error when an existing file cannot be read or is broken (one of its first four lines longer than 4096
// characters); setup is left as it was then.
void readSetupFile(const QString& path, PlanSetup& setup);

// Writes setup to the setup file at path, replacing it as a whole. Throws std::runtime_error when the file
// cannot be written (see writeWholeFile).
void writeSetupFile(const QString& path, const PlanSetup& setup);
