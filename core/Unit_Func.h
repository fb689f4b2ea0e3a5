#pragma once

// Plain routines on the globals of Unit_Var: the setup file and the texts of the information page.

#include <QStringList>

// Reads the setup file at PlanSetupPath into PlanSetup. Returns true when the values came from the file,
// false when the file is missing or too short and the defaults were set. Throws std::runtime_error when an
// existing file cannot be read.
bool LoadPlanSetup();

// Writes PlanSetup to the setup file at PlanSetupPath, replacing it as a whole. Returns true; throws
// std::runtime_error when the file cannot be written, in which case an existing file stays as it was.
bool SavePlanSetup();

// Replace the content of lines with the information text (nine lines) or the instructions (seventeen lines).
void FillInfoText(QStringList& lines);
void FillHelpText(QStringList& lines);
