#pragma once

#include "ActivationTracker.h"
#include "SingleInstance.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
namespace pastimo {
class ElasticLayout;
class Panel3D;
} // namespace pastimo

// The family names entry window: eighteen names typed and stored in "FNames.Fil", for the
// matching game's family names deck.
class Form12 : public QDialog,
               public pastimo::ActivatableWindow,
               public pastimo::SingleInstance<Form12>
{
    Q_OBJECT
public:
    static constexpr int NameCount = 18;
    static constexpr int NoField = 19; // HighlightNameField: no field highlighted
    static constexpr int HelpContextId = 1005;

    // Loads the window and shows it modal; returns once the window has been unloaded.
    static void showModal();
    // The load step, which pastimo::showModal runs.
    void Form_Load();

private:
    friend class pastimo::SingleInstance<Form12>;
    Form12();

    // --- Event steps ----------------------------------------------------------------------
    void Form_Activate() override;
    void Form_Unload();
    void Command1_Click(); // Save and Exit
    void Command2_Click(); // Exit
    void Command1_GotFocus();
    void Text1_GotFocus(int index);
    void mOS_Click();
    void mOE_Click();
    void mH_Click();

    // Esc and the close box: Exit.
    void reject() override;

    // --- Window state -----------------------------------------------------------------------
    QString NameBuffer;
    qint16 MissingNameFlag = 0;
    qint16 MissingNameIndex = 0;
    qint16 HelpFocusFlag = 0;

    // --- Controls -------------------------------------------------------------------------
    std::array<QLineEdit *, NameCount> Text1 {};
    std::array<QLabel *, NameCount> Label1 {};
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    pastimo::Panel3D *Panel3D3 = nullptr;
    QLineEdit *Text2 = nullptr; // hidden: the normal field colour
    QLabel *Label2 = nullptr; // hidden: the panel colour
    QMenuBar *MenuBar = nullptr;

    // The field in use is yellow with a blue label (NoField: none).
    void HighlightNameField(int index);
    // The help topic of this window.
    void OpenHelp();

    void createMenus();
    void createControls();
    void placeWindow();
    void unloadWindow();
    QWidget *m_client = nullptr;
    pastimo::ElasticLayout *m_elastic = nullptr;
};
