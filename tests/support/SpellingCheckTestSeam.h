#pragma once

#include "SpellingCheck.h"

// The tests' one way into an organizer window's spelling check besides what the window calls:
// the corrections counted in the current run.
struct SpellingCheckTestSeam
{
    static qint16 spellChangeCount(const SpellingCheck &check) { return check.SpellChangeCount; }
};
