// The crossword puzzle window's row of the chrome: its own top-toolbar button, help topic, panels,
// panel colours and side toolbar.
#include "Form25.h"

#include "ToolbarButtons.h"

ChromeWindowParams Form25::chromeParams()
{
    ChromeWindowParams p;
    p.windowName = QStringLiteral("Form25");
    p.ownButton = ToolbarButtons::CrosswordPuzzles;
    p.helpContextId = 2002;
    p.restoreLayoutOnResize = p.restoreLayoutOnActivation = true;
    p.clearsNextActivityAtLoad = true;
    p.gameWindow = true;
    p.infoPanel = QStringLiteral("SSPanel1");
    p.backgroundImage = QStringLiteral("Image1");
    p.sideButtons = { { 1, QStringLiteral("Check"), SidePicture::Check },
        { 2, QStringLiteral("Word Help"), SidePicture::Bulb },
        { 3, QStringLiteral("View Puzzle Words"), SidePicture::Eye },
        { 4, QStringLiteral("Help"), SidePicture::Help },
        { 5, QStringLiteral("Exit"), SidePicture::Exit } };
    return p;
}
