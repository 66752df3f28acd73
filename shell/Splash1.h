#pragma once

#include "Panel3D.h"
#include <QWidget>

class QFrame;
class QLabel;

// The splash window: the product name, its artwork and the version, shown while the main
// window loads.
class Splash1 : public QWidget
{
    Q_OBJECT
public:
    static Splash1 *instance();
    // Shows the window modal for two waits of two seconds (nothing else runs meanwhile), then
    // unloads it.
    void showForStartup();

private:
    // The tests' one way in besides the controls: the background picture shown.
    friend struct Splash1TestSeam;

    // Event steps.
    void Form_Load();
    void Form_GotFocus();

    // The product's artwork, drawn over a picture or over white.
    static QPixmap artwork(const QSize &size, const QPixmap &background = {});

    // The controls, named as the window's design names them; tests find them by these names.
    pastimo::Panel3D *Panel3D7 = nullptr;
    pastimo::Panel3D *SSPanel1 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label7 = nullptr;
    QFrame *Line1[2] = {};

    Splash1();
    void createControls();

    QString m_pictureFile;
};
