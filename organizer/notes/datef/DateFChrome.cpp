// The date function window's row of the chrome: its own top-toolbar button, help topic, panels,
// panel colours and side toolbar.
#include "DateF.h"

#include "Colors.h"
#include "ToolbarButtons.h"

ChromeWindowParams DateF::chromeParams()
{
    const qint64 lightCyan = pastimo::QBColor(11);
    ChromeWindowParams p;
    p.windowName = QStringLiteral("DateF");
    p.ownButton = ToolbarButtons::DateFunction;
    p.helpContextId = 2004;
    p.restoreLayoutOnActivation = true;
    p.infoPanel = QStringLiteral("Panel3D1");
    p.backgroundImage = QStringLiteral("Image1");
    p.panelClickOffset = 0;
    p.systemColorLabel = QStringLiteral("Label3");
    p.colorSets = {
        { { { SettingsFiles::DateFunctionPanelColor, QStringLiteral("Label2"), {}, lightCyan } },
            QStringLiteral("Save changes made to Panel and or Text Color?") }
    };
    // A single button without a tool-tip; screen readers still need a name for it.
    p.sideButtons = { { 1, QString(), SidePicture::Palette, QStringLiteral("Panel Color") } };
    return p;
}
