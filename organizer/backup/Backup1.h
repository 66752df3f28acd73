#pragma once

#include "ActivationTracker.h"
#include "BackupCopier.h"
#include "SingleInstance.h"

#include <QComboBox>
#include <QDialog>

#include <array>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;

namespace pastimo {
class ElasticLayout;
class Panel3D;
} // namespace pastimo

// The drive list: the mounted volumes, read again each time the list drops down, so a medium
// put in after the window opened can be chosen.
class DriveList : public QComboBox
{
    Q_OBJECT
public:
    DriveList(QWidget *parent, pastimo::Drives &drives);
    // Fills the list from the volumes; keeps the chosen one when it is still there.
    void refresh();
    QString rootPath() const;
    // Chooses a volume by its folder; false when it is not in the list.
    bool choose(const QString &rootPath);
    void showPopup() override;

private:
    pastimo::Drives &m_drives;
};

// The backup and restore utility: backs up the to-do file or a planner year file into a
// chosen folder or onto removable media, over several disks when one fills, and restores it.
class Backup1 : public QDialog,
                public pastimo::ActivatableWindow,
                public pastimo::SingleInstance<Backup1>,
                private BackupUser
{
    Q_OBJECT
public:
    // Loads the window and shows it modal; returns once the window has been closed.
    static void showModal();
    // The load step, which pastimo::showModal runs.
    void Form_Load();

private:
    friend class pastimo::SingleInstance<Backup1>;
    // The tests' one way in besides the controls: the activation step, the folder list moved to
    // a folder, and the main button's step.
    friend struct Backup1TestSeam;
    Backup1();

    // Event steps.
    void Form_Activate() override;
    // The window's size and place, from the main window's (its activation step sets them).
    void fitToMainWindow();
    void Form_Unload();
    void Drive1_Change();
    void Dir1_Change();
    void StartBackupOrRestore(); // the main button
    void mOM_Click();
    void mOR_Click();
    void mOE_Click();

    // Moves the folder list to a folder (the user opening it); runs Dir1_Change.
    void setDir1Path(const QString &path);

    // Esc and the close box: Exit, but not while an operation runs.
    void reject() override;

    void createMenus();
    void createControls();
    void applyBackground();
    void setDescription(const QString &text);
    void placeLabel5();
    void fillDir1();
    bool isProgramFolder(const QString &path) const;
    void enableMainButton();
    bool startOperation();
    void runBackup();
    void runRestore();
    void setWorking(bool working);
    // After an operation: the focus back on the control that had it before, or on Exit.
    void focusBackInWindow(QWidget *focused);
    void showOptionsPopup(int button);
    bool restoreMode() const;

    // What the copy operations ask of the window.
    pastimo::MsgAnswer ask(const BackupMessage &message) override;
    void showStatus(const QString &text) override;
    void showProgress(int value, int maximum) override;
    void showBusy(bool busy) override;
    void processEvents() override;
    void waitTwoSeconds() override;
    void closingAnimation() override;

    // --- Window state -------------------------------------------------------------------------
    QString BackupPath;
    qint16 PlannerYear = 0;
    QString FileDescription;

    // --- Controls, named as the window's design names them ----------------------------------
    QLabel *Image1 = nullptr;
    pastimo::Panel3D *SSPanel1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    std::array<QLabel *, 2> Label2 {};
    DriveList *Drive1 = nullptr;
    QListWidget *Dir1 = nullptr;
    pastimo::Panel3D *SSPanel2 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *SSCommand2 = nullptr;
    QPushButton *SSCommand1 = nullptr;
    QLabel *Label6 = nullptr;
    QMenuBar *MenuBar = nullptr;
    QMenu *mO = nullptr;
    // The two entries that start an operation; the window sets their state.
    QAction *mOM = nullptr;
    QAction *mOR = nullptr;

    pastimo::Drives &m_drives; // the program's drives, taken when the window is made
    BackupCopier m_logic; // the logic is a member, named m_logic in every window
    QWidget *m_client = nullptr;
    pastimo::ElasticLayout *m_elastic = nullptr;
    QString m_dirPath;
    bool m_working = false;
    bool m_menuReady = false; // the Options entry is offered once a drive has been chosen
    bool m_restoreDone = false; // a restore ran or was declined: nothing more until reopened
};
