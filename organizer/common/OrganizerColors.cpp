/*
 * Reads, changes and writes an organizer window's panel colour, text colour and grid background
 * through the callbacks of its Surface, with the grid part handed to a GridBackgroundSelector.
 * ChoosePanelColor does the work for both colour commands, and ColorTarget tells it which one
 * runs. Every change sets ColorsDirty, and AskSavePanelColorsIfChanged offers the save only then.
 * LoadPanelColors clears the flag, because applying loaded colours is not a change.
 */
#include "OrganizerColors.h"

#include "Colors.h"
#include "Cordane1.h"
#include "GridBackgroundSelector.h"
#include "Host.h"
#include "TextConversion.h"

using namespace pastimo;
using namespace Cordane1;

namespace {

const QString panelQuestion = QStringLiteral("Select New Color or Use System Default Color?\r\r"
                                             "Yes = Color Selection Panel will appear.\r"
                                             "No = Current System Default Color will be selected.");

} // namespace

OrganizerColors::Records OrganizerColors::plannerRecords()
{
    return { SettingsFiles::PlannerPanelColor, SettingsFiles::PlannerTextColor,
        SettingsFiles::PlannerGridBackground };
}

OrganizerColors::OrganizerColors(Records records, Surface surface, GridBackgroundSelector *grid)
    : m_records(records)
    , m_surface(std::move(surface))
    , m_grid(grid)
{
}

void OrganizerColors::status(const QString &text)
{
    if (m_surface.setStatusText)
        m_surface.setStatusText(text);
}

void OrganizerColors::caption()
{
    if (m_surface.showCaption)
        m_surface.showCaption();
}

void OrganizerColors::followPrintColor()
{
    if (m_surface.textColor)
        PrintFontColor = QString::number(numberFromColor(m_surface.textColor()));
}

bool OrganizerColors::panelConflicts(const QColor &color) const
{
    return m_surface.panelConflictColor && color.rgb() == m_surface.panelConflictColor().rgb();
}

void OrganizerColors::ChoosePanelColor()
{
    status(QStringLiteral("Panel Color"));
    MsgAnswer answer = MsgAnswer::Yes;
    // For the text colour the question is skipped; answer stays Yes, so the colour dialog opens at
    // once.
    if (ColorTarget == 1) {
        status(QStringLiteral("Text Color"));
    } else {
        answer = host().messageBox({ MsgIcon::Information, MsgButtons::YesNoCancel, 1,
                                       QStringLiteral("Panel Color"), panelQuestion },
            m_surface.dialogParent);
        parkAnswer(answer);
        if (answer == MsgAnswer::Cancel) {
            // Cancel leaves every colour as it was, with WorkValue 0.
            WorkValue = 0;
            caption();
            return;
        }
    }
    if (answer == MsgAnswer::Yes) {
        const QColor initial = ColorTarget == 1 ? m_surface.textColor() : m_surface.panelColor();
        const std::optional<QColor> chosen = host().chooseColor(initial, m_surface.dialogParent);
        // A cancelled colour dialog changes nothing, and ColorsDirty keeps its value.
        if (!chosen) {
            caption();
            return;
        }
        // WorkValue holds the picked colour number even when a conflict then refuses it.
        WorkValue = qint32(numberFromColor(*chosen));
        if (ColorTarget == 1) {
            // textConflictColor is called without a check, so a window that chooses a text colour
            // must set it.
            if (chosen->rgb() == m_surface.textConflictColor().rgb()) {
                // A refused colour returns before ColorTarget is reset; ChooseTextColor resets it
                // afterwards.
                ShowColorConflict();
                caption();
                return;
            }
            m_surface.applyTextColor(*chosen);
            ColorsDirty = 1;
        } else {
            if (m_surface.panelDialogColorChecked && panelConflicts(*chosen)) {
                ShowColorConflict();
                caption();
                return;
            }
            m_surface.applyPanelColor(*chosen);
            ColorsDirty = 1;
            PanelColorIsDefault = 0;
        }
    } else if (answer == MsgAnswer::No) {
        // "No" takes the system colour, and it is checked against the panel conflict colour
        // whatever panelDialogColorChecked says.
        const QColor system = m_surface.systemPanelColor();
        WorkValue = qint32(numberFromColor(system));
        if (panelConflicts(system)) {
            ShowColorConflict();
            caption();
            return;
        }
        m_surface.applyPanelColor(system);
        ColorsDirty = 1;
        PanelColorIsDefault = 1;
    }
    ColorTarget = 0;
    caption();
}

void OrganizerColors::ChooseTextColor()
{
    ColorTarget = 1;
    ChoosePanelColor();
    // PrintFontColor follows the text colour as it now stands, whether it was changed, refused or
    // cancelled.
    followPrintColor();
    ColorTarget = 0;
}

void OrganizerColors::LoadPanelColors()
{
    const QString panel = RTrim(SettingsFiles::readText(m_records.panel));
    // The record is right-trimmed before it is compared with the "Default" text.
    if (panel == QLatin1String(SettingsFiles::DefaultColorText)) {
        QColor system = m_surface.systemPanelColor ? m_surface.systemPanelColor() : QColor();
        // With no systemPanelColor callback, or an invalid colour from it, the fixed colour number
        // is used instead.
        if (!system.isValid())
            system = colorFromNumber(0xC0C0C0);
        m_surface.applyPanelColor(system);
        PanelColorIsDefault = 1;
    } else {
        PanelColorIsDefault = 0;
        // A record that holds no colour number leaves the panel colour as it is, yet it still
        // counts as not the default.
        if (isColorNumber(panel))
            m_surface.applyPanelColor(colorFromNumber(panel.trimmed().toLongLong()));
    }
    const QString text = RTrim(SettingsFiles::readText(m_records.text));
    if (isColorNumber(text))
        m_surface.applyTextColor(colorFromNumber(text.trimmed().toLongLong()));
    if (m_grid)
        m_grid->loadSetting(SettingsFiles::readText(m_records.grid));
    // The colours applied above count as no change.
    ColorsDirty = 0;
    ColorTarget = 0;
    followPrintColor();
}

void OrganizerColors::SavePanelColors()
{
    // Panel colour, grid background and text colour, stored in one access per file.
    SettingsFiles::TextValues values { { m_records.panel,
        PanelColorIsDefault == 1 ? QString::fromLatin1(SettingsFiles::DefaultColorText)
                                 : QString::number(numberFromColor(m_surface.panelColor())) } };
    if (m_grid) {
        // The grid record is written only when the selector has a pending choice to settle; the
        // panel and text records are always written.
        if (const std::optional<QString> grid = m_grid->settleChoiceForSaving())
            values.append({ m_records.grid, *grid });
    }
    values.append({ m_records.text, QString::number(numberFromColor(m_surface.textColor())) });
    SettingsFiles::saveTexts(values, m_surface.dialogParent);
}

void OrganizerColors::AskSavePanelColors()
{
    parkAnswer(host().messageBox(
        { MsgIcon::Question, MsgButtons::YesNo, 1, QStringLiteral("Color Changes"),
            QStringLiteral("Save changes made to Panel and or Text Color?") },
        m_surface.dialogParent));
    if (parkedAnswer() == MsgAnswer::Yes)
        SavePanelColors();
}

void OrganizerColors::AskSavePanelColorsIfChanged()
{
    if (ColorsDirty != 1)
        return;
    AskSavePanelColors();
    // The flag is cleared whatever the answer, so a later close path does not ask a second time.
    ColorsDirty = 0;
}

void OrganizerColors::windowLoaded()
{
    ColorsDirty = 0;
    // This undoes the default flag that LoadPanelColors may have set.
    PanelColorIsDefault = 0;
}
