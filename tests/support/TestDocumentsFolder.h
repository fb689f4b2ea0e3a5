#pragma once

#include "storage/DataPaths.h"

// The program's documents folder on a folder of the test's, for the object's lifetime.
class TestDocumentsFolder : public PinnedDocumentsFolder
{
public:
    explicit TestDocumentsFolder(const QString& folder) : PinnedDocumentsFolder(folder) {}
};
