// The matching game window's row of the chrome: its own top-toolbar button, help topic, panels,
// panel colours and side toolbar.
#include "Form3.h"

#include "Colors.h"

// Fills the one ChromeWindowParams that Form3's constructor hands to the ChromeWindow base, naming
// the window "Form3" and its controls by object name: SSPanel1 as the info panel, Label1 for the
// system colours, and Panel3D1 as the panel whose colour is kept in the MatchingGamePanelColor
// setting, shared with SSPanel1, Panel3D10 and Panel3D18 and starting at darkCyan. The side
// buttons are numbered 1 to 5; connectControls binds those same numbers to the menu commands, so a
// renumbering here must be matched there.
ChromeWindowParams Form3::chromeParams()
{
    const qint64 darkCyan = pastimo::QBColor(3);
    ChromeWindowParams p;
    p.windowName = QStringLiteral("Form3");
    p.ownButtonRule = OwnButtonRule::ByMatchLevel;
    p.handlesFamilyNames = true;
    p.handlesSoundInformation = true;
    p.helpContextId = 2006;
    p.restoreLayoutOnResize = true;
    p.clearsNextActivityAtLoad = true;
    p.gameWindow = true;
    p.infoPanel = QStringLiteral("SSPanel1");
    p.backgroundImage = QStringLiteral("Image3");
    p.pictureAlwaysShown = true;
    p.systemColorLabel = QStringLiteral("Label1");
    p.colorSets = { { { { SettingsFiles::MatchingGamePanelColor, QStringLiteral("Panel3D1"),
                          { QStringLiteral("SSPanel1"), QStringLiteral("Panel3D10"),
                              QStringLiteral("Panel3D18") },
                          darkCyan } },
        QStringLiteral("Save changes made to Panel Color?") } };
    p.colorQuestionIcon = true;
    p.sideButtons = { { 1, QStringLiteral("Panel Color"), SidePicture::Palette },
        { 2, QStringLiteral("Family Names Entry"), SidePicture::FamilyNames },
        { 3, QStringLiteral("Sound"), SidePicture::Sound },
        { 4, QStringLiteral("Help"), SidePicture::Help },
        { 5, QStringLiteral("Exit"), SidePicture::Exit } };
    return p;
}
