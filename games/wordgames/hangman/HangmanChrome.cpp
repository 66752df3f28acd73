// The hangman window's row of the chrome: its own top-toolbar button, help topic, panels,
// panel colours and side toolbar.
#include "Hangman.h"

#include "ToolbarButtons.h"

// Builds a new parameter set on each call. The window gets its own toolbar button and a help
// topic, handles the sound-information command, and restores its layout when resized.
ChromeWindowParams Hangman::chromeParams()
{
    const qint64 silver = 0xC0C0C0;
    ChromeWindowParams p;
    p.windowName = QStringLiteral("Hangman");
    p.ownButton = ToolbarButtons::HangmanGame;
    p.handlesSoundInformation = true;
    p.helpContextId = 2005;
    p.restoreLayoutOnResize = true;
    p.gameWindow = true;
    p.infoPanel = QStringLiteral("SSPanel19");
    p.backgroundImage = QStringLiteral("Image1");
    p.panelClickOffset = -45;
    p.systemColorLabel = QStringLiteral("Label1");
    // The one colour set ties the panel-colour setting to Panel3D1, with silver as its default,
    // and carries the question asked before a change is saved.
    p.colorSets
        = { { { { SettingsFiles::HangmanPanelColor, QStringLiteral("Panel3D1"), {}, silver } },
            QStringLiteral("Save changes made to Panel Color?") } };
    // The side buttons are numbered 1 to 4 in the order listed, each with its caption and picture.
    p.sideButtons = { { 1, QStringLiteral("Panel Color"), SidePicture::Palette },
        { 2, QStringLiteral("Sound"), SidePicture::Sound },
        { 3, QStringLiteral("Help"), SidePicture::Help },
        { 4, QStringLiteral("Exit"), SidePicture::Exit } };
    return p;
}
