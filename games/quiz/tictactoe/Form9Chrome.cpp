// The knowledge tic-tac-toe window's row of the chrome: its own top-toolbar button, help topic,
// panels, panel colours and side toolbar.
#include "Form9.h"

#include "ToolbarButtons.h"

ChromeWindowParams Form9::chromeParams()
{
    ChromeWindowParams p;
    p.windowName = QStringLiteral("Form9");
    p.ownButton = ToolbarButtons::KnowledgeTicTacToe;
    p.handlesSoundInformation = true;
    p.helpContextId = 2008;
    p.restoreLayoutOnResize = true;
    p.gameWindow = true;
    p.infoPanel = QStringLiteral("SSPanel5");
    p.backgroundImage = QStringLiteral("Image1");
    p.systemColorLabel = QStringLiteral("Frame1");
    p.colorSets = { { { { SettingsFiles::TicTacToePanelColor, QStringLiteral("Panel3D1"),
                          { QStringLiteral("SSPanel5") }, 0x808000 } },
        QStringLiteral("Save changes made to Panel and or Text Color?") } };
    p.soundShowsStatus = false;
    p.sideButtons = { { 1, QStringLiteral("Panel Color"), SidePicture::Palette },
        { 2, QStringLiteral("Sound"), SidePicture::Sound },
        { 3, QStringLiteral("Help"), SidePicture::Help },
        { 4, QStringLiteral("Exit"), SidePicture::Exit } };
    return p;
}
