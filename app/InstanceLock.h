#pragma once

// One program per account: a second start while the program runs would overwrite the first one's saves.

#include <QLockFile>
#include <QString>
#include <memory>

// Takes the lock file "Dienstbogen.lock" in the folder and holds it as long as the returned object lives;
// nothing when another running program holds it. A lock left behind by a program that no longer runs
// (a crash) is taken over.
std::unique_ptr<QLockFile> lockSingleInstance(const QString& folder);
