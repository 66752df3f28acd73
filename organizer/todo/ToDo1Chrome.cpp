// The to-do list window's row of the chrome: its own top-toolbar button, help topic, panels,
// panel colours and side toolbar.
#include "ToDo1.h"

#include "Colors.h"
#include "ToolbarButtons.h"

ChromeWindowParams ToDo1::chromeParams()
{
    // The value from pastimo::QBColor(3) becomes the colour entry of the window's one colour set,
    // next to the settings key and the panel name.
    const qint64 darkCyan = pastimo::QBColor(3);
    ChromeWindowParams p;
    p.windowName = QStringLiteral("ToDo1");
    p.optionsPopup = false;
    p.ownButton = ToolbarButtons::ToDoList;
    p.helpContextId = 2009;
    p.printPreviewHelpContextId = 1014;
    p.restoreLayoutOnActivation = true;
    p.infoPanel = QStringLiteral("Panel3D1");
    p.backgroundImage = QStringLiteral("Image1");
    p.systemColorLabel = QStringLiteral("Label2");
    p.colorSets
        = { { { { SettingsFiles::ToDoPanelColor, QStringLiteral("Panel3D1"), {}, darkCyan } },
            QStringLiteral("Save changes made to Panel and or Text Color?") } };
    // The numbers 1 to 9 on these side buttons are the keys that connectControls gives to
    // bindCommands, so each button runs the menu command bound to the same number there.
    p.sideButtons = { { 1, QStringLiteral("Grid Background Selector"), SidePicture::Grid },
        { 2, QStringLiteral("Grid Text Color"), SidePicture::TextColor },
        { 3, QStringLiteral("Panel Color"), SidePicture::Palette },
        { 4, QStringLiteral("Insert New Row"), SidePicture::InsertRow },
        { 5, QStringLiteral("Copy"), SidePicture::Copy },
        { 6, QStringLiteral("Print To Do Worksheet"), SidePicture::Worksheet },
        { 7, QStringLiteral("Print"), SidePicture::Printer },
        { 8, QStringLiteral("Help"), SidePicture::Help },
        { 9, QStringLiteral("Exit"), SidePicture::Exit } };
    return p;
}
