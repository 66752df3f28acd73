#pragma once

#include "Bday.h"
#include "OrganizerColors.h"

// The tests' one way into the Birthyear Information window besides its controls: the year shown
// last (0 before the first), whether the Input/Edit panel holds input not yet saved (1), and the
// panel, text and grid colours with their change flag.
struct BdayTestSeam
{
    static int shownYear(const Bday *window) { return window->ShownYear; }
    static qint16 inputDirty(const Bday *window) { return window->InputDirty; }
    static const OrganizerColors &colors(const Bday *window) { return *window->m_colors; }
};
