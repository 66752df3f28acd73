#pragma once

// The print preview panel (SSPanel80) of an organizer window: the page preview (VSPrinter1),
// "Printer &Font", "&Page Setup", "&Cancel", "C&opy Current Page" and "&Print", the
// "Enlarge"/"Normal" toggle, "Auto Size", the font sample, the captions of the printer font,
// its size and the orientation, the "Print Range" option, a "Print Options" frame that the
// window fills with its own options, and the guide-lines options stored in a settings record.
// The window supplies its menus, its renderer and its values; the panel does the rest.
//
//     PrintPreviewPanel::Config c;
//     c.disabledMenus = { mO->menuAction(), mE1->menuAction() };
//     c.render = [=] { RenderPreview(); };               // the renderer by PrintMode
//     c.autoSizeLetters = [=] { return PrintMode == 0 ? 76 : 114; };
//     c.setStatusText = ...; c.showCaption = ...;
//     c.opener = [=] { return Command2; };   // optional: has the focus back on closing
//     c.printRangeCaption = "All Data Will Be Printed";
//     c.guideLinesRecord = SettingsFiles::PlannerGuideLinesOption;
//     panel = new PrintPreviewPanel(face(), c);          // hidden; give it its geometry
//     Form_Load:     panel->LoadGuideLinesSetting();
//     Form_Activate: panel->CapturePreviewSize();
//     Command7_Click: if (!panel->OpenPrintPreview(Text1[0]->font(), 10, anyRowFilled)) return;
//     Esc:            if (panel->EscapeKey()) return;
//     renderers draw on panel->document(), then panel->refresh().

#include "Panel3D.h"
#include "PrintDocument.h"
#include "SettingsFiles.h"

#include <QList>
#include <QPointer>
#include <array>
#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace pastimo {
class PrintPreview;
}

class PrintPreviewPanel : public pastimo::Panel3D
{
    Q_OBJECT
public:
    struct Config
    {
        QList<QAction *> disabledMenus; // disabled while the panel shows
        std::function<void()> render; // draws the window's current printout
        std::function<int()> autoSizeLetters; // the Auto Size test line, in letters "n"
        std::function<void(const QString &)> setStatusText;
        std::function<void()> showCaption;
        // The control that has the focus when the panel closes, where the window names one;
        // without it (or when it cannot take the focus) the control that had the focus before
        // the panel has it back (ControlEvents.h, closePanel).
        std::function<QWidget *()> opener;
        QString printRangeCaption;
        SettingsFiles::Record guideLinesRecord = SettingsFiles::PlannerGuideLinesOption;
        int enlargedLeft = 90; // twips
        int enlargedMargin = 160; // twips taken from the panel's width when enlarged
        // The to-do list and the thoughts viewer name their frames and options as 3-D
        // controls (SSFrame80, SSOption81, SSOption82).
        bool threeDNames = false;
    };

    PrintPreviewPanel(QWidget *parent, Config config);

    // While the panel shows, the window's controls rest: every control beside the panel, and
    // beside each panel it lies in, up to the window's surface, is disabled (no shortcut, no
    // Tab, no click reaches it), and enabled again when the panel is hidden. Labels are left
    // as they are; the toolbars, the status bar and the menu bar are the window's frame, not
    // its surface.
    void setVisible(bool visible) override;

    pastimo::PrintDocument &document();
    // Shows the document as the renderer left it.
    void refresh();

    // The open steps: with nothing to print, the message "There are currently No Entries to
    // Print!" and false (menus as they were). Otherwise the menus are disabled, the status
    // text reads "Print", the font is seeded from the reference font (default size as given
    // when the size is unset), the captions and sample are filled, the panel shows with the
    // focus on "&Cancel", and the printout is rendered.
    bool OpenPrintPreview(const QFont &reference, double defaultSize, bool somethingToPrint = true);

    // The buttons' operations.
    void ChoosePrintFont();
    void ShowPageSetup();
    void ClosePrintPreview();
    void CopyPreviewPage();
    void PrintPreviewDocument();
    void TogglePreviewSize();
    void AutoSizePrintFont();
    // The guide-lines options: applied, and stored in the settings record unless loading.
    void SetGuideLines(int index);
    // The window's load: the stored guide-lines option selected without storing it again;
    // portrait orientation.
    void LoadGuideLinesSetting();
    // The window's activation: the preview's normal place is remembered; the two small
    // buttons take their place by the display mode.
    void CapturePreviewSize();
    // Esc: an enlarged preview goes back to normal, else an open panel closes. False when the
    // panel is hidden (the window's own Esc steps then run).
    bool EscapeKey();

    // The captions and the sample from the shared print font.
    void updateFontCaptions();
    bool isEnlarged() const;
    // Every control that takes the window's panel colour.
    QList<QWidget *> panelColorTargets() const;
    void applyPanelColor(const QColor &color);

    // Controls the window adds its own print options to, and reads.
    QGroupBox *printOptionsFrame() const { return m_frames[2]; }
    QRadioButton *printRangeOption() const { return m_range; }
    QPushButton *command(int index) const { return m_commands[index]; }

    static constexpr const char *NothingToPrint = "There are currently No Entries to Print!";
    static constexpr const char *PageCopied
        = "Current Page has been copied to the Windows Clipboard.";

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Draws the window's printout afresh and shows it.
    void RenderPreview();
    // A click on one of the five buttons (SSCommand80_0 to _4).
    void PreviewCommandClick(int index);
    void layoutControls();
    QRect shownArea() const;
    void setMenusEnabled(bool enabled);
    void coverWindow(bool cover);
    void status(const QString &text);
    void caption();
    void bringButtonsToFront();

    // The preview's normal place, twips.
    int PreviewNormalWidth = 0;
    int PreviewNormalLeft = 0;

    Config m_config;
    pastimo::PrintPreview *m_preview = nullptr;
    std::array<QPushButton *, 5> m_commands {};
    QPushButton *m_enlarge = nullptr;
    QPushButton *m_autoSize = nullptr;
    std::array<QGroupBox *, 4> m_frames {};
    QLabel *m_sample = nullptr;
    QRadioButton *m_range = nullptr;
    std::array<QRadioButton *, 2> m_guide {};
    std::array<QLabel *, 3> m_labels {};
    std::array<pastimo::Panel3D *, 3> m_captions {};
    bool m_loadingGuideLines = false;
    bool m_covering = false;
    QList<QPointer<QWidget>> m_covered;
};
