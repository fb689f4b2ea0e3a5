#pragma once

// The setup file: the user's four settings as four text lines.

#include "PlanSetup.h"

#include <QString>

// Reads the setup file at path into setup. Returns true when the values came from the file, false when the
// file is missing or too short and the defaults were set. Throws std::runtime_error when an existing file
// cannot be read or is broken (one of its first four lines longer than 4096 characters); setup is left as it
// was then.
bool LoadPlanSetup(const QString& path, TPlanSetup& setup);

// Writes setup to the setup file at path, replacing it as a whole. Returns true; throws std::runtime_error
// when the file cannot be written, in which case an existing file stays as it was.
bool SavePlanSetup(const QString& path, const TPlanSetup& setup);
