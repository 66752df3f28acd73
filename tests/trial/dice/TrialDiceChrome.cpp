// The trial window's row of the chrome: its panels, background picture and side toolbar. No
// top-toolbar button is its own.
#include "TrialDice.h"

ChromeWindowParams TrialDice::chromeParams()
{
    ChromeWindowParams p;
    p.windowName = QStringLiteral("TrialDice");
    p.gameWindow = true;
    p.infoPanel = QStringLiteral("SSPanel1");
    p.backgroundImage = QStringLiteral("Image1");
    p.sideButtons = { { 1, QStringLiteral("Roll"), SidePicture::Dot },
        { 2, QStringLiteral("Exit"), SidePicture::Exit } };
    return p;
}
