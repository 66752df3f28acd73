#pragma once

#include "ActivationTracker.h"
#include "Panel3D.h"
#include "SingleInstance.h"

#include <QDialog>
#include <QVariant>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

// The About window: the product name and version over the user's background picture, the
// program's icon, a link to the maker's start page and a hidden code box for the credits.
class About1 : public QDialog,
               public pastimo::ActivatableWindow,
               public pastimo::SingleInstance<About1>
{
    Q_OBJECT
public:
    // Loads the window and shows it modal; returns once the window has been unloaded.
    static void showModal();
    // The load step, which pastimo::showModal runs.
    void Form_Load();

    static constexpr int HelpContextId = 1000;
    static constexpr int KeyF9 = 120;

private:
    friend class pastimo::SingleInstance<About1>;
    // The tests' one way in besides the controls: the activation step, the picture shown and its
    // choice, and the layout.
    friend struct About1TestSeam;
    About1();

    // Event steps.
    void Form_Activate() override;
    void Command1_Click();
    void Command1_KeyDown(int keyCode);
    void Command1_MouseUp(Qt::MouseButton button, const QPoint &globalPos);
    void Label3_MouseUp(Qt::MouseButton button, const QPoint &globalPos);
    void Label5_Click();
    void mOOK_Click();

    // The picture file the window shows for a background setting: the setting's own "WP"
    // picture, otherwise "WP14.jpg".
    static QString backgroundPictureName(const QVariant &setting);
    // The authoring credits of the code box, lines separated by carriage returns.
    static QString credits();

    // Esc and the close box run OK.
    void reject() override;
    void keyPressEvent(QKeyEvent *event) override;

    // The controls, named as the window's design names them; tests find them by these names.
    pastimo::Panel3D *SSPanel1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QFrame *Line1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label2 = nullptr;
    QMenu *mO = nullptr;
    QAction *mOOK = nullptr;

    void createControls();
    void fitToMainWindow();
    void applyLayout();
    void keepWebSiteApart();
    void unloadWindow();

    // Each control's designed place in twips, inside its container.
    struct Designed
    {
        QWidget *widget;
        QRect twips;
    };
    QList<Designed> m_designed;
    QString m_pictureFile;
    bool m_elastic = false;
};
