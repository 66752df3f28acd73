// The thoughts window's viewer and its search.
#include "Form10.h"

#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "Host.h"
#include "Panel3D.h"
#include "PrintPreviewPanel.h"
#include "SettingsFiles.h"
#include "TextConversion.h"
#include "Toolbar.h"

#include <QCursor>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <cmath>
#include <optional>

using namespace pastimo;
using namespace Cordane1;

// ---------------------------------------------------------------------------------------------
// The viewer

QString Form10::displayText(const QString &thought)
{
    // Works on a copy, so the caller's string keeps its carriage returns. For example, "a\rb" is
    // shown as "a\nb".
    QString shown = thought;
    return shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void Form10::setLabelCaption(const QString &text)
{
    // The raw text is kept, with carriage returns, while the label gets the converted text.
    m_labelCaption = text;
    Label1->setText(displayText(text));
    sizeLabelToCaption();
}

void Form10::sizeLabelToCaption()
{
    // Resizes the label to its text so that CenterThought can centre it by its real width and
    // height.
    Label1->adjustSize();
}

void Form10::Command1_Click()
{
    // Clears any search message left in the display panel.
    Panel3D2->setCaption(QString());
    setCopyPrintEnabled(true);
    // Only the first click renames the button and swaps the Start menu item for Next.
    if (Command1->text() == QLatin1String("&Start")) {
        Command1->setText(QStringLiteral("&Next"));
        mOS->setVisible(false);
        mON->setVisible(true);
    }
    // In humorous mode Next is locked until the rest of the story is shown, so the two buttons
    // take turns with each thought.
    if (humorous()) {
        Panel3D4->setCaption(QString());
        mON->setEnabled(false);
        mORest->setEnabled(true);
        releaseFocus(Command1);
        Command1->setEnabled(false);
        Command4->setEnabled(true);
        giveFocus(Command4);
    }
    // When every thought has been shown, a new cycle starts before the pick and the user is told
    // about it.
    if (m_logic.CycleComplete()) {
        m_logic.StartNewCycle();
        NotifyAllThoughtsShown();
    }
    // The display changes only when a thought was actually picked.
    if (m_logic.PickNextThought())
        ShowThought();
}

void Form10::mOS_Click()
{
    Command1_Click();
}

void Form10::mON_Click()
{
    Command1_Click();
}

void Form10::Command3_Click()
{
    mOE_Click();
}

void Form10::Command4_Click()
{
    // In humorous mode this button is "The Rest of the Story" and has no search.
    if (humorous()) {
        ShowRestOfStory();
        return;
    }
    // Opens the search panel, or closes it when it is open.
    setStatusText(QStringLiteral("Search"));
    mOCopy->setVisible(false);
    // A second click on Search closes the open panel.
    if (Panel3D3->isVisible()) {
        Command6_Click();
        return;
    }
    // Opening and closing both toggle the check, which keeps the menu item in step with the panel.
    ToggleSearchMenuCheck();
    setTabStop(Command4, false);
    Panel3D2->setCaption(QString());
    setLabelCaption(QString());
    Label1->hide();
    releaseFocus(Command1);
    Command1->setEnabled(false);
    mON->setEnabled(false);
    mOS->setEnabled(false);
    setCopyPrintEnabled(false);
    Panel3D3->show();
    Panel3D3->raise();
    Text1->show();
    Command5->setText(QStringLiteral("&New"));
    m_logic.OpenSearch();
    giveFocus(Text1);
}

void Form10::ShowThought()
{
    // The label is hidden until CenterThought has moved it, so it never shows at its old place.
    Label1->hide();
    setLabelCaption(m_logic.currentText());
    CenterThought();
}

void Form10::CenterThought()
{
    sizeLabelToCaption();
    // For example, a 400-wide panel and a 100-wide label give x = 200 - 50 = 150.
    Label1->move(
        Panel3D2->width() / 2 - Label1->width() / 2, Panel3D2->height() / 2 - Label1->height() / 2);
    Label1->show();
}

void Form10::ShowRestOfStory()
{
    // This reverses the turn taken in Command1_Click. Next and Start are enabled again and Rest is
    // disabled.
    mON->setEnabled(true);
    mORest->setEnabled(false);
    Panel3D4->setCaption(m_logic.currentRestOfStory());
    releaseFocus(Command4);
    Command4->setEnabled(false);
    Command1->setEnabled(true);
    giveFocus(Command1);
}

void Form10::mORest_Click()
{
    ShowRestOfStory();
}

void Form10::NotifyAllThoughtsShown()
{
    if (humorous())
        setLabelCaption(QString());
    const QString kind = ThoughtsViewer::kindName(m_mode);
    RestorePointer();
    host().messageBox(
        { MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Thoughts Function"),
            QStringLiteral("All ") + kind + QStringLiteral(" have been displayed!\r")
                + QStringLiteral("Program will begin randomly selecting \r")
                + QStringLiteral("from all ") + kind + QStringLiteral(" again.") },
        this);
}

void Form10::setCopyPrintEnabled(bool on)
{
    Command2->setEnabled(on);
    mOCop->setEnabled(on);
    mOP->setEnabled(on);
    Toolbar2->button(CopySideButton)->setEnabled(on);
}

void Form10::mOCop_Click()
{
    // Zero means no thought is shown yet, so there is nothing to copy.
    if (m_logic.currentThought() == 0)
        return;
    // The thought exactly as held: carriage returns where the file has "*".
    host().setClipboardText(m_logic.currentText());
    host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Copy Option"),
                          QStringLiteral("Thought has been copied to the Windows Clipboard.") },
        this);
}

void Form10::mOCopy_Click()
{
    mOCop_Click();
}

void Form10::ShowPopupMenu()
{
    // The popup's Copy item appears only for general thoughts while copying is enabled.
    mOCopy->setVisible(mOCop->isEnabled() && !humorous());
    Toolbar2->button(CopySideButton)->setEnabled(false);
    mO->popup(QCursor::pos());
}

void Form10::mOE_Click()
{
    // WorkValue is reset before unloading. The marker is set after Unload returns.
    WorkValue = 0;
    Unload();
    ClosedFromPopup = 9;
}

void Form10::SideToolbarButtonClick(int index)
{
    // While the print preview shows, the side buttons only beep.
    if (SSPanel80->isVisible()) {
        host().beep();
        return;
    }
    ChromeWindow::SideToolbarButtonClick(index);
}

bool Form10::printPreviewShown() const
{
    // The null check covers calls made before the controls exist.
    return SSPanel80 && SSPanel80->isVisible();
}

// ---------------------------------------------------------------------------------------------
// The search

void Form10::mOSr_Click()
{
    // Starts from an empty entry, then opens the panel or closes it through Command4_Click.
    Text1->clear();
    Command4_Click();
}

void Form10::ToggleSearchMenuCheck()
{
    mOSr->setChecked(!mOSr->isChecked());
}

void Form10::showSearchMessage(const QString &text)
{
    Panel3D2->setForeColor(colorFromNumber(QBColor(12)));
    Panel3D2->setCaption(text);
}

void Form10::Command5_Click()
{
    // New clears the last search and turns the button into Begin before searching.
    if (Command5->text() == QLatin1String("&New")) {
        Text1->clear();
        Panel3D2->setCaption(QString());
        Command5->setText(QStringLiteral("&Begin"));
    }
    // An empty entry gets a prompt instead of a search.
    if (Text1->text().isEmpty()) {
        showSearchMessage(QStringLiteral("Please Enter Search Text!"));
        giveFocus(Text1);
    } else {
        SearchThoughts();
    }
}

void Form10::SearchThoughts()
{
    // Nothing happens unless OpenSearch has made a search active.
    if (m_logic.searchActive() < 1)
        return;
    Panel3D2->setCaption(QString());
    setLabelCaption(QString());
    QString message;
    // A hit shows the thought and turns the button into Next, so the next click continues the
    // search.
    if (m_logic.SearchThoughts(Text1->text(), &message) == ThoughtsViewer::SearchResult::Found) {
        ShowThought();
        Command5->setText(QStringLiteral("&Next"));
        setCopyPrintEnabled(true);
        return;
    }
    // A miss shows the viewer's message, disables copy and print, and resets the button to New.
    showSearchMessage(message);
    Label1->hide();
    setCopyPrintEnabled(false);
    Command5->setText(QStringLiteral("&New"));
    FocusSearchEntry();
}

void Form10::FocusSearchEntry()
{
    Label1->hide();
    giveFocus(Command5);
}

void Form10::Command6_Click()
{
    // Unchecks the Search menu item that Command4_Click checked.
    ToggleSearchMenuCheck();
    setTabStop(Command4, true);
    releaseFocus(Panel3D3);
    Panel3D3->hide();
    Text1->clear();
    m_logic.CloseSearch();
    Command1->setEnabled(true);
    mON->setEnabled(true);
    mOS->setEnabled(true);
    Panel3D2->setCaption(QString());
    // Replaces the "Search" status text set when the panel opened.
    showCaptionInStatus();
    giveFocus(Command1);
}
