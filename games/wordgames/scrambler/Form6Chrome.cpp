// The word scrambler window's row of the chrome: its own top-toolbar button, help topic, panels,
// panel colours and side toolbar.
#include "Form6.h"

#include "Colors.h"
#include "ToolbarButtons.h"

// Builds the settings the chrome reads for this window: its name, its own toolbar button, its help
// topic, the information panel and background picture, one colour set, and seven numbered side
// buttons. The colour set saves to the word scrambler's panel colour setting, paints Panel3D4 and
// SSPanel1 with darkCyan as the starting colour, and asks before saving. The function is static
// and runs in the constructor's base initialiser, before any control exists, so it names controls
// only by object name. Those names must match the ones createControls gives.
ChromeWindowParams Form6::chromeParams()
{
    const qint64 darkCyan = pastimo::QBColor(3);
    ChromeWindowParams p;
    p.windowName = QStringLiteral("Form6");
    p.ownButton = ToolbarButtons::WordScrambler;
    p.handlesSoundInformation = true;
    p.helpContextId = 2010;
    p.restoreLayoutOnResize = true;
    p.gameWindow = true;
    p.infoPanel = QStringLiteral("SSPanel1");
    p.backgroundImage = QStringLiteral("Image4");
    p.pictureAlwaysShown = true;
    p.systemColorLabel = QStringLiteral("Label1");
    p.colorSets = { { { { SettingsFiles::WordScramblerPanelColor, QStringLiteral("Panel3D4"),
                          { QStringLiteral("SSPanel1") }, darkCyan, true } },
        QStringLiteral("Save changes made to Panel Color?") } };
    p.sideButtons = { { 1, QStringLiteral("Panel Color"), SidePicture::Palette },
        { 2, QStringLiteral("Check"), SidePicture::Check },
        { 3, QStringLiteral("Help Display"), SidePicture::Bulb },
        { 4, QStringLiteral("View Panels"), SidePicture::Eye },
        { 5, QStringLiteral("Sound"), SidePicture::Sound },
        { 6, QStringLiteral("Help"), SidePicture::Help },
        { 7, QStringLiteral("Exit"), SidePicture::Exit } };
    return p;
}
