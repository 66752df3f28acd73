#pragma once

#include "About1.h"

// The tests' one way into the About window besides its controls: its activation step (the window
// is shown without the platform activating it), the picture file it shows and how it chooses it,
// and whether its controls scale with the window.
struct About1TestSeam
{
    static void Form_Activate(About1 *window) { window->Form_Activate(); }
    static QString pictureFile(const About1 *window) { return window->m_pictureFile; }
    static bool elasticLayout(const About1 *window) { return window->m_elastic; }
    static QString backgroundPictureName(const QVariant &setting)
    {
        return About1::backgroundPictureName(setting);
    }
};
