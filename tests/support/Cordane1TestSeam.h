#pragma once

#include "Cordane1.h"

// The tests' one way into the shared module besides its globals and procedures: a new run's
// globals, which each test case starts from.
struct Cordane1TestSeam
{
    static void ResetGlobals() { Cordane1::Globals::reset(); }
};
