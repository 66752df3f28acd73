// The calendar maker window's row of the chrome: its own top-toolbar button, help topic, panels,
// panel colours and side toolbar.
#include "Calendar.h"

#include "ToolbarButtons.h"

ChromeWindowParams Calendar::chromeParams()
{
    ChromeWindowParams p;
    p.windowName = QStringLiteral("Calendar");
    p.optionsPopup = false;
    p.ownButton = ToolbarButtons::CalendarMaker;
    p.helpContextId = 3080;
    p.restoreLayoutOnActivation = true;
    p.clearsNextActivityAtLoad = true;
    p.infoPanel = QStringLiteral("Panel3D1");
    p.backgroundImage = QStringLiteral("Image1");
    p.leftOffset = 60;
    p.panelClickOffset = -15;
    p.sideButtons
        = { { 1, QStringLiteral("Delete this Month's Entries and File"), SidePicture::Eraser },
              { 2, QStringLiteral("Copy"), SidePicture::Copy },
              { 3, QStringLiteral("Print"), SidePicture::Printer },
              { 4, QStringLiteral("Help"), SidePicture::Help },
              { 5, QStringLiteral("Exit"), SidePicture::Exit } };
    return p;
}
