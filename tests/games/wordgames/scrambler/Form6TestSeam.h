#pragma once

#include "Form6.h"

// The tests' one way into the word scrambler window besides its controls: the game as it stands,
// the View Panels value that the game's steps read, the countdown clock, which a test moves a
// tick at a time instead of waiting on the real clock, and the step that loads the panel
// picture the shared work string names.
struct Form6TestSeam
{
    // The game; only the window's steps change it.
    static const ScramblerGame &game(const Form6 *window) { return window->m_logic; }
    static qint16 panelsHidden(const Form6 *window) { return window->PanelsHidden; }
    static void tick(Form6 *window) { window->Timer1_Timer(); }
    static void LoadPanelPicture(Form6 *window) { window->LoadPanelPicture(); }
};
