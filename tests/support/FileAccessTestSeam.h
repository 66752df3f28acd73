#pragma once

#include "FileAccess.h"

// The tests' one way into the file access path besides reading and saving: a new run, which has
// found no file unreadable yet (each test case starts one).
struct FileAccessTestSeam
{
    static void forgetUnreadableFiles() { pastimo::UnreadableFiles::forgetAll(); }
};
