#pragma once

#include "SpellingEngine.h"

// The tests' one way into the system's spelling engine besides the engine itself: the folders
// it looks for the dictionary in (an empty list restores the default ones).
struct SpellingEngineTestSeam
{
    static void setDictionaryFolders(const QStringList &folders)
    {
        pastimo::SystemDictionary::setFolders(folders);
    }
};
