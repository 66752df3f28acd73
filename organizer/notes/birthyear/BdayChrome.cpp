// The birth-year window's row of the chrome: its own top-toolbar button, help topic, panels,
// panel colours and side toolbar.
#include "Bday.h"

#include "ToolbarButtons.h"

// Builds a new parameter set on each call; nothing is cached between calls.
ChromeWindowParams Bday::chromeParams()
{
    const qint64 silver = 0xC0C0C0;
    ChromeWindowParams p;
    p.windowName = QStringLiteral("Bday");
    p.ownButton = ToolbarButtons::BirthyearInformation;
    p.helpContextId = 2001;
    p.restoreLayoutOnActivation = true;
    p.infoPanel = QStringLiteral("Panel3D1");
    p.backgroundImage = QStringLiteral("Image1");
    p.activationOffset = 160;
    p.panelClickOffset = 160;
    p.systemColorLabel = QStringLiteral("Label9");
    // A single colour set: the birth-year panel colour setting tied to Panel3D1 with the silver
    // value, and the question asked about saving changed panel or text colours.
    p.colorSets
        = { { { { SettingsFiles::BirthyearPanelColor, QStringLiteral("Panel3D1"), {}, silver } },
            QStringLiteral("Save changes made to Panel and or Text Color?") } };
    // Six side buttons numbered 1 to 6; the Grid Background Selector and Copy buttons follow the
    // enabled state of their menu items.
    p.sideButtons = { { 1, QStringLiteral("Grid Background Selector"), SidePicture::Grid },
        { 2, QStringLiteral("Panel Color"), SidePicture::Palette },
        { 3, QStringLiteral("Text Color"), SidePicture::TextColor },
        { 4, QStringLiteral("Copy"), SidePicture::Copy },
        { 5, QStringLiteral("Help"), SidePicture::Help },
        { 6, QStringLiteral("Exit"), SidePicture::Exit } };
    return p;
}
