#pragma once

#include <QWidget>

// The splash window shown once at start-up.
class Splash1 : public QWidget
{
    Q_OBJECT
public:
    static Splash1 *instance();
    // Shows the window for two waits of two seconds, modal (nothing else runs meanwhile).
    void showForStartup();

private:
    Splash1();
};
