#pragma once

// The colour set of an organizer window: the colour of its panels, the colour of its entry
// text and the background of its grid (GridBackgroundSelector), loaded from three settings
// records, changed from two menu commands with conflict checks (a colour that would make text
// invisible is refused), and offered for saving when the window closes, however it closes.
//
//     OrganizerColors::Surface s;
//     s.dialogParent = this;
//     s.panelColor = [=] { return backColor(Panel3D1); };
//     s.panelConflictColor = [=] { return Panel3D1->foreColor(); };
//     s.applyPanelColor = [=](const QColor &c) { ...every panel-colour target... };
//     s.textColor = [=] { return Text1[0]->palette().color(QPalette::Text); };
//     s.textConflictColor = [=] { return backColor(Text3); };
//     s.applyTextColor = [=](const QColor &c) { ...time and text boxes, grid fore colour... };
//     s.systemPanelColor = [=] { return backColor(Label2); };
//     s.setStatusText = ...; s.showCaption = ...;
//     colors = new OrganizerColors(OrganizerColors::plannerRecords(), s, selector);
//     Form_Load:   colors->LoadPanelColors();          // ColorsDirty 0, PrintFontColor set
//                  ...; colors->windowLoaded();        // the planner, at the end of its load
//     mOC_Click:   colors->ChoosePanelColor();
//     mOTC_Click:  colors->ChooseTextColor();          // sets PrintFontColor too
//     Form_Unload: colors->AskSavePanelColorsIfChanged();
//
// The window keeps its chrome's own panel-colour slots out of this (the set saves the panel
// record itself); its ColorsDirty is this object's, and a grid background chosen in the
// window's selector marks it through gridBackgroundChosen().

#include "SettingsFiles.h"

#include <QColor>
#include <functional>

class GridBackgroundSelector;
class QWidget;

class OrganizerColors
{
public:
    struct Records
    {
        SettingsFiles::Record panel;
        SettingsFiles::Record text;
        SettingsFiles::Record grid;
    };
    // "GColor2.Fil" 20, 21 and 33.
    static Records plannerRecords();

    struct Surface
    {
        QWidget *dialogParent = nullptr;
        std::function<QColor()> panelColor;
        std::function<QColor()> panelConflictColor; // none: no panel colour conflicts
        // Whether a panel colour from the dialog is checked against panelConflictColor too
        // (the system colour always is).
        bool panelDialogColorChecked = true;
        std::function<void(const QColor &)> applyPanelColor;
        std::function<QColor()> textColor;
        std::function<QColor()> textConflictColor;
        std::function<void(const QColor &)> applyTextColor;
        std::function<QColor()> systemPanelColor;
        std::function<void(const QString &)> setStatusText;
        std::function<void()> showCaption;
    };

    OrganizerColors(Records records, Surface surface, GridBackgroundSelector *grid = nullptr);

    // "Panel C&olor": Yes picks a colour, No takes the system colour, Cancel keeps it; with
    // ColorTarget 1 it goes straight to the colour dialog for the text colour.
    void ChoosePanelColor();
    // "&Text Color"; PrintFontColor then follows the text colour.
    void ChooseTextColor();
    // Applies the three records; ColorsDirty is 0 afterwards and PrintFontColor follows the
    // text colour.
    void LoadPanelColors();
    // "Save changes made to Panel and or Text Color?" (Yes saves), asked only while
    // ColorsDirty is 1, which it then clears.
    void AskSavePanelColorsIfChanged();
    // A grid background was chosen in the window's selector: a change to offer for saving.
    void gridBackgroundChosen() { ColorsDirty = 1; }
    // The planner's load has ended: no change is pending, and a panel colour loaded as
    // "Default" is saved as its colour number unless "No" is chosen again.
    void windowLoaded();

    // 1 after a panel, text or grid colour was changed.
    qint16 colorsDirty() const { return ColorsDirty; }
    // 1 while the panel colour is the system colour (chosen, or loaded as "Default").
    qint16 panelColorIsDefault() const { return PanelColorIsDefault; }

private:
    friend struct OrganizerColorsTestSeam;

    // Writes the panel and text records, and the grid record while a grid choice is pending.
    void SavePanelColors();
    // Asks whether to save (Yes saves); the answer in WorkValue.
    void AskSavePanelColors();
    void status(const QString &text);
    void caption();
    void followPrintColor();
    bool panelConflicts(const QColor &color) const;

    // 0 while the colour routine works on the panel colour, 1 on the text colour.
    qint16 ColorTarget = 0;
    qint16 ColorsDirty = 0;
    qint16 PanelColorIsDefault = 0;

    Records m_records;
    Surface m_surface;
    GridBackgroundSelector *m_grid;
};
