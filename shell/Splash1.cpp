#include "Splash1.h"

#include "ActivationTracker.h"
#include "Cordane1.h"

#include <QLabel>
#include <QVBoxLayout>

Splash1 *Splash1::instance()
{
    static Splash1 *splash = new Splash1;
    return splash;
}

Splash1::Splash1()
    : QWidget(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Splash1"));
    pastimo::ActivationTracker::markOwn(this);
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Pastimo"), this);
    QFont f = title->font();
    f.setPointSize(28);
    f.setBold(true);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    resize(420, 240);
}

void Splash1::showForStartup()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    repaint();
    Cordane1::WaitTwoSeconds();
    Cordane1::WaitTwoSeconds();
    hide();
}
