#pragma once

#include "OrganizerColors.h"

// The tests' one way into an organizer colour set besides what the window calls: which colour
// the colour routine works on.
struct OrganizerColorsTestSeam
{
    // 0 while the colour routine works on the panel colour, 1 on the text colour.
    static qint16 colorTarget(const OrganizerColors &colors) { return colors.ColorTarget; }
};
