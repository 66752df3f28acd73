// The daily planner window's row of the chrome: its own top-toolbar button, help topic, panels,
// panel colours and side toolbar.
#include "Zcalandar1.h"

#include "ToolbarButtons.h"

// Builds the settings the shared window chrome reads for the planner: its window name, its own
// top-toolbar button, help topics for the window and its print preview, and the named controls
// used as info panel, background image and system-colour label. It keeps one colour set, which
// stores Panel3D1's colour under the planner panel-colour record with a silver value and asks the
// given question before saving. It also lists the ten side buttons, each with its number, caption
// and picture; connectControls binds the same numbers to menu actions.
ChromeWindowParams Zcalandar1::chromeParams()
{
    const qint64 silver = 0xC0C0C0;
    ChromeWindowParams p;
    p.windowName = QStringLiteral("Zcalandar1");
    p.optionsPopup = false;
    p.ownButton = ToolbarButtons::DailyPlanner;
    p.helpContextId = 2003;
    p.printPreviewHelpContextId = 1014;
    p.restoreLayoutOnActivation = true;
    p.infoPanel = QStringLiteral("Panel3D1");
    p.backgroundImage = QStringLiteral("Image1");
    p.systemColorLabel = QStringLiteral("Label2");
    p.colorSets
        = { { { { SettingsFiles::PlannerPanelColor, QStringLiteral("Panel3D1"), {}, silver } },
            QStringLiteral("Save changes made to Panel and or Text Color?") } };
    p.sideButtons = { { 1, QStringLiteral("Grid Background Selector"), SidePicture::Grid },
        { 2, QStringLiteral("Panel Color"), SidePicture::Palette },
        { 3, QStringLiteral("Text Color"), SidePicture::TextColor },
        { 4, QStringLiteral("View Entire Month"), SidePicture::Eye },
        { 5, QStringLiteral("Clear Entries"), SidePicture::Eraser },
        { 6, QStringLiteral("Copy"), SidePicture::Copy },
        { 7, QStringLiteral("Print"), SidePicture::Printer },
        { 8, QStringLiteral("Calendar Display Options"), SidePicture::CalendarPage },
        { 9, QStringLiteral("Help"), SidePicture::Help },
        { 10, QStringLiteral("Exit"), SidePicture::Exit } };
    return p;
}
