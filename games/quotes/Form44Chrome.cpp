// The famous quotes window's row of the chrome: its own top-toolbar button, help topic, panels,
// panel colours and side toolbar.
#include "Form44.h"

#include "ToolbarButtons.h"

ChromeWindowParams Form44::chromeParams()
{
    ChromeWindowParams p;
    p.windowName = QStringLiteral("Form44");
    p.ownButton = ToolbarButtons::FamousQuotes;
    p.handlesSoundInformation = true;
    p.helpContextId = 2020;
    p.restoreLayoutOnResize = true;
    p.gameWindow = true;
    p.infoPanel = QStringLiteral("SSPanel1");
    p.backgroundImage = QStringLiteral("Image5");
    p.pictureAlwaysShown = true;
    p.systemColorLabel = QStringLiteral("Label3");
    p.colorSets = {
        { { { SettingsFiles::QuotesUpperPanelColor, QStringLiteral("Panel3D1"), {}, 0x8000 },
              { SettingsFiles::QuotesLowerPanelColor, QStringLiteral("Panel3D2"), {}, 0x808000 } },
            QStringLiteral("Save changes made to Panel Colors?") }
    };
    p.colorQuestionIcon = true;
    p.colorShowsStatus = false;
    // Button 3's tool-tip is set by the window; screen readers read it as what it does.
    p.sideButtons = { { 1, QStringLiteral("Display Option"), SidePicture::Eye },
        { 2, QStringLiteral("Check"), SidePicture::Check },
        { 3, QString(), SidePicture::Dot, QStringLiteral("Show Errors") },
        { 4, QStringLiteral("Sound"), SidePicture::Sound },
        { 5, QStringLiteral("Help"), SidePicture::Help },
        { 6, QStringLiteral("Exit"), SidePicture::Exit } };
    return p;
}
