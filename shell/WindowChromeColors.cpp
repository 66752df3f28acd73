/*
 * Keeps a chrome window's panel colours. ChoosePanelColor asks whether to pick a colour or take
 * the system colour, applies it to one slot of the colour set that panelColorSet() picks now, and
 * sets ColorsDirty. LoadPanelColors reads each slot's record when the window loads.
 * AskSavePanelColorsIfChanged asks the set's saveQuestion, and SavePanelColors writes every slot's
 * text in one call. m_slotIsDefault records, per slot, that the system colour was chosen, so that
 * saving writes "Default" for that slot rather than a colour number.
 */
#include "WindowChrome.h"

#include "Colors.h"
#include "Cordane1.h"
#include "Host.h"
#include "TextConversion.h"

#include <QLabel>

using namespace pastimo;
using namespace Cordane1;

// The panel colours of a chrome window: chosen by the colour command, kept in the settings
// records the window's table row names, and asked about before they are saved.

QColor ChromeWindow::systemColor() const
{
    if (const QWidget *label = systemColorLabel())
        return backColor(label);
    // Without a SystemColorLabel, the Window colour of a fresh QLabel's palette is returned.
    return QLabel().palette().color(QPalette::Window);
}

QList<QWidget *> ChromeWindow::slotPanels(const PanelColorSlot &slot, bool includeOthers) const
{
    // The stored panel comes first. Names with no matching child are dropped without notice, so
    // the list can be empty.
    QList<QWidget *> panels;
    if (QWidget *w = findChild<QWidget *>(slot.storedPanel))
        panels << w;
    if (includeOthers)
        for (const QString &name : slot.alsoPanels)
            if (QWidget *w = findChild<QWidget *>(name))
                panels << w;
    return panels;
}

void ChromeWindow::applyPanelColor(int slot, const QColor &color, bool fallback)
{
    if (m_params.colorSets.isEmpty())
        return;
    // value() gives an empty set when panelColorSet() is out of range, so the slot check below
    // then returns.
    const PanelColorSet &set = m_params.colorSets.value(panelColorSet());
    if (slot < 0 || slot >= set.colorSlots.size())
        return;
    const PanelColorSlot &s = set.colorSlots[slot];
    // A fallback colour for a slot marked fallbackToStoredPanelOnly reaches the stored panel
    // alone; every other call also colours the alsoPanels.
    for (QWidget *w : slotPanels(s, !(fallback && s.fallbackToStoredPanelOnly)))
        setBackColor(w, color);
}

void ChromeWindow::ChoosePanelColor(int slot)
{
    if (m_params.colorSets.isEmpty())
        return;
    const PanelColorSet &set = m_params.colorSets.value(panelColorSet());
    if (slot < 0 || slot >= set.colorSlots.size())
        return;
    // m_slotIsDefault can be shorter than this set's slots (the mode changed the set, or no load
    // ran yet), so it is resized before it is indexed.
    m_slotIsDefault.resize(set.colorSlots.size());

    if (m_params.colorShowsStatus)
        setStatusText(QLatin1String(ChromeTexts::PanelColor));
    const QString text = QStringLiteral("Select New Color or Use System Default Color?\r\r"
                                        "Yes = Color Selection Panel will appear.\r"
                                        "No = Current System Default Color will be selected.");
    parkAnswer(
        host().messageBox({ m_params.colorQuestionIcon ? MsgIcon::Question : MsgIcon::Information,
                              MsgButtons::YesNoCancel, 1, QStringLiteral("Panel Color"), text },
            this));
    // Cancel leaves the panels, ColorsDirty and the default flags as they were.
    if (parkedAnswer() == MsgAnswer::Cancel) {
        WorkValue = 0;
    } else if (parkedAnswer() == MsgAnswer::No) {
        // A refused colour shows the conflict message and leaves the panels, ColorsDirty and the
        // slot's flag unchanged.
        if (panelColorConflicts(slot, systemColor())) {
            ShowColorConflict();
        } else {
            applyPanelColor(slot, systemColor());
            ColorsDirty = 1;
            PanelColorIsDefault = 1;
            m_slotIsDefault[slot] = true;
        }
    } else if (parkedAnswer() == MsgAnswer::Yes) {
        const QWidget *stored = findChild<QWidget *>(set.colorSlots[slot].storedPanel);
        // The dialog opens at the stored panel's current colour. An empty result, from a cancelled
        // dialog, changes nothing.
        const std::optional<QColor> chosen = host().chooseColor(backColor(stored), this);
        if (chosen && panelColorConflicts(slot, *chosen)) {
            ShowColorConflict();
        } else if (chosen) {
            applyPanelColor(slot, *chosen);
            ColorsDirty = 1;
            PanelColorIsDefault = 0;
            m_slotIsDefault[slot] = false;
        }
    }
    if (m_params.colorShowsStatus)
        showCaptionInStatus();
}

void ChromeWindow::LoadPanelColors()
{
    if (m_params.colorSets.isEmpty())
        return;
    const PanelColorSet &set = m_params.colorSets.value(panelColorSet());
    // Every load starts all slots as not default. Only a record that reads "Default" after
    // trailing spaces are trimmed sets the flag. A record that is neither that text nor a colour
    // number, such as an empty one, takes the slot's fallback with fallback set to true.
    m_slotIsDefault = QList<bool>(set.colorSlots.size(), false);
    for (int i = 0; i < set.colorSlots.size(); ++i) {
        PanelColorBuffer = SettingsFiles::readText(set.colorSlots[i].record);
        if (RTrim(PanelColorBuffer) == QLatin1String(SettingsFiles::DefaultColorText)) {
            applyPanelColor(i, systemColor());
            m_slotIsDefault[i] = true;
        } else if (isColorNumber(PanelColorBuffer)) {
            applyPanelColor(i, colorFromNumber(PanelColorBuffer.trimmed().toLongLong()));
        } else {
            applyPanelColor(i, colorFromNumber(set.colorSlots[i].fallback), true);
        }
    }
    PanelColorBuffer.clear();
}

SettingsFiles::TextValues ChromeWindow::panelColorValues()
{
    SettingsFiles::TextValues values;
    if (m_params.colorSets.isEmpty())
        return values;
    const PanelColorSet &set = m_params.colorSets.value(panelColorSet());
    m_slotIsDefault.resize(set.colorSlots.size());
    // Each panel keeps its own choice: "Default" for the system colour, else its colour number.
    for (int i = 0; i < set.colorSlots.size(); ++i) {
        const PanelColorSlot &s = set.colorSlots[i];
        // A slot that is not default saves the stored panel's present background, whatever set it.
        PanelColorBuffer = m_slotIsDefault[i]
            ? QString::fromLatin1(SettingsFiles::DefaultColorText)
            : QString::number(numberFromColor(backColor(findChild<QWidget *>(s.storedPanel))));
        values.append({ s.record, PanelColorBuffer });
    }
    PanelColorBuffer.clear();
    return values;
}

void ChromeWindow::SavePanelColors()
{
    // The panels of a window whose colours share a file are stored in one access.
    SettingsFiles::saveTexts(panelColorValues(), this);
}

void ChromeWindow::AskSavePanelColors()
{
    if (m_params.colorSets.isEmpty())
        return;
    const PanelColorSet &set = m_params.colorSets.value(panelColorSet());
    parkAnswer(host().messageBox({ MsgIcon::Question, MsgButtons::YesNo, 1,
                                     QStringLiteral("Color Changes"), set.saveQuestion },
        this));
    if (parkedAnswer() == MsgAnswer::Yes)
        SavePanelColors();
}

void ChromeWindow::AskSavePanelColorsIfChanged()
{
    if (ColorsDirty != 1)
        return;
    AskSavePanelColors();
    // ColorsDirty is cleared after a No as well, so one round of changes brings one question.
    ColorsDirty = 0;
}
