// The thoughts window's row of the chrome: its own top-toolbar button, help topic, panels,
// panel colours and side toolbar.
#include "Form10.h"

#include "Colors.h"

// Builds the window's fixed parameters for the chrome, which uses them to draw this window's
// toolbar button, help topics, panels, panel colours and side toolbar.
ChromeWindowParams Form10::chromeParams()
{
    // The default colour of every panel slot in both colour sets below.
    const qint64 brightWhite = pastimo::QBColor(15);
    ChromeWindowParams p;
    p.windowName = QStringLiteral("Form10");
    p.optionsPopup = false;
    // Which top-toolbar button counts as this window's own depends on the thought mode, general or
    // humorous.
    p.ownButtonRule = OwnButtonRule::ByThoughtMode;
    p.helpContextId = 2007;
    p.printPreviewHelpContextId = 1014;
    p.restoreLayoutOnResize = p.restoreLayoutOnActivation = true;
    p.clearsNextActivityAtLoad = true;
    p.infoPanel = QStringLiteral("SSPanel1");
    p.backgroundImage = QStringLiteral("Image2");
    p.pictureAlwaysShown = true;
    p.systemColorLabel = QStringLiteral("Label2");
    // Set 0: general thoughts; set 1: humorous thoughts (upper and lower panel).
    p.colorSets
        = { { { { SettingsFiles::GeneralThoughtsPanelColor, QStringLiteral("Panel3D2"), {},
                  brightWhite } },
                QStringLiteral("Save changes made to Panel and or Display Font or Color?") },
              { { { SettingsFiles::HumorousThoughtsUpperPanelColor, QStringLiteral("Panel3D2"), {},
                      brightWhite },
                    { SettingsFiles::HumorousThoughtsLowerPanelColor, QStringLiteral("Panel3D4"),
                        {}, brightWhite } },
                  QStringLiteral("Save changes made to Panel Colors?") } };
    // Indices 4 and 5 must match CopySideButton and PrintSideButton. setCopyPrintEnabled and
    // ShowPopupMenu reach the Copy button through index 4.
    p.sideButtons = { { 1, QStringLiteral("Display Font"), SidePicture::Font },
        { 2, QStringLiteral("Display Area Color"), SidePicture::Palette },
        { 3, QStringLiteral("Search"), SidePicture::Magnifier },
        { 4, QStringLiteral("Copy"), SidePicture::Copy },
        { 5, QStringLiteral("Print"), SidePicture::Printer },
        { 6, QStringLiteral("Help"), SidePicture::Help },
        { 7, QStringLiteral("Exit"), SidePicture::Exit } };
    return p;
}
