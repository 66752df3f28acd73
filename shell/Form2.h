#pragma once

#include "ActivationTracker.h"
#include "SingleInstance.h"

#include <QDialog>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace pastimo {
class Panel3D;
}

// The sound settings window: what is heard after a correct and after an incorrect answer
// (nothing, a beep or a wave file of the program folder), tried before it is stored, and the
// welcome and goodbye sounds switched on or off.
class Form2 : public QDialog,
              public pastimo::ActivatableWindow,
              public pastimo::SingleInstance<Form2>
{
    Q_OBJECT
public:
    // Loads the window and shows it modal; returns once the window has been unloaded.
    static void showModal();
    // The load step, which pastimo::showModal runs.
    void Form_Load();

    // The help topic of this window.
    static constexpr int HelpContextId = 1010;

private:
    friend class pastimo::SingleInstance<Form2>;
    Form2(); // only instance() makes the window

    // Event steps.
    void Form_Activate() override;
    void Form_Unload();
    void Command1_Click(); // Save New Settings & Exit
    void Command2_Click(); // Exit Without Saving
    void Command3_Click(); // Test Sound, correct answers
    void Command4_Click(); // Test Sound, incorrect answers
    void File1_Click();
    void File1_KeyUp();
    void File1_MouseUp(Qt::MouseButton button, const QPoint &globalPos);
    void File2_Click();
    void File2_KeyUp();
    void File2_MouseUp(Qt::MouseButton button, const QPoint &globalPos);
    void Option3D1_Click(int index);
    void Option3D2_Click(int index);
    void SSOption1_Click(int index);
    void mOSE_Click();
    void mOE_Click();
    void mH_Click();

    // How the Save question names a sound setting: "None", "Beep", a file name, or nothing.
    static QString describeSetting(const QString &setting);

    // The close box runs the unload step only.
    void reject() override;
    void keyPressEvent(QKeyEvent *event) override;

    // One of the two answer-sound groups and the shared values it works on.
    struct SoundGroup
    {
        QRadioButton **options;
        QListWidget *list;
        QPushButton *test;
        QLabel *label;
        QString *pending;
        QString *stored;
        qint16 *select;
        qint16 *testFlag;
    };

    void createControls();
    void createMenus();
    QGroupBox *createSoundGroup(pastimo::Panel3D *panel, const QString &name, const QString &title,
        QRadioButton **options, const QString &optionName, const QStringList &captions,
        const QList<QRect> &optionRects);
    void watchForPopup(QWidget *widget);
    void fillFileList(QListWidget *list);

    void chooseOption(SoundGroup &group, int index);
    void optionStep(SoundGroup &group, int index);
    void fileClick(SoundGroup &group);
    void filePicked(SoundGroup &group);
    void fileKeyUp(SoundGroup &group);
    void fileMouseUp(SoundGroup &group, Qt::MouseButton button, const QPoint &globalPos);
    QString selectedFile(const SoundGroup &group) const;
    void settleBeforeSave(SoundGroup &group);
    void showSettledChoice(SoundGroup &group);
    void storeSettings();
    QString saveQuestion() const;
    void unloadWindow();

    // Window-level values.
    qint16 CorrectSoundSelect = 0;
    qint16 IncorrectSoundSelect = 0;
    QString WelcomeExitSoundOnOpen;

    // The controls, named as the window's design names them; tests find them by these names.
    pastimo::Panel3D *Panel3D1 = nullptr;
    QGroupBox *Frame3D1 = nullptr;
    QRadioButton *Option3D1[3] = {};
    QLabel *Label3 = nullptr;
    QListWidget *File1 = nullptr;
    QPushButton *Command3 = nullptr;
    pastimo::Panel3D *Panel3D2 = nullptr;
    QGroupBox *Frame3D2 = nullptr;
    QRadioButton *Option3D2[3] = {};
    QLabel *Label1 = nullptr;
    QListWidget *File2 = nullptr;
    QPushButton *Command4 = nullptr;
    pastimo::Panel3D *SSPanel1 = nullptr;
    QGroupBox *SSFrame1 = nullptr;
    QRadioButton *SSOption1[2] = {};
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QGroupBox *Frame1 = nullptr;

    QMenuBar *MenuBar = nullptr;
    QMenu *mO = nullptr;
    QAction *mOSE = nullptr;
    QAction *mOE = nullptr;
    QAction *mH = nullptr;

    SoundGroup m_correct {};
    SoundGroup m_incorrect {};
    bool m_choosingByCode = false;
};
