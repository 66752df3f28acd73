// The main window's menus, toolbar handlers and activation step.
#include "ActivityRegistry.h"
#include "Cordane1.h"
#include "SettingsFiles.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QFrame>

using namespace pastimo;
using namespace Cordane1;

namespace {
QAction *addItem(QMenu *menu, const QString &caption, const QString &name)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}
} // namespace

void Startfrm::createMenus()
{
    mO = menuBar()->addMenu(QStringLiteral("&Options"));
    mO->setObjectName(QStringLiteral("mO"));
    mOBack = addItem(mO, QStringLiteral("&Background Color"), QStringLiteral("mOBack"));
    mOP = mO->addMenu(QStringLiteral("&Program Display"));
    mOP->setObjectName(QStringLiteral("mOP"));
    mOPF = addItem(mOP, QStringLiteral("&Full Screen Display"), QStringLiteral("mOPF"));
    mOPS = addItem(mOP, QStringLiteral("&Smaller Screen Display"), QStringLiteral("mOPS"));
    mOPF->setCheckable(true);
    mOPS->setCheckable(true);
    connect(mOPF, &QAction::triggered, this, [this] { mOPF_Click(); });
    connect(mOPS, &QAction::triggered, this, [this] { mOPS_Click(); });
    mO->addSeparator();
    mORC = addItem(mO, QStringLiteral("&Customize Toolbar"), QStringLiteral("mORC"));
    mORB = addItem(mO, QStringLiteral("&Remove Toolbar"), QStringLiteral("mORB"));
    mORD = addItem(mO, QStringLiteral("&Restore Toolbar"), QStringLiteral("mORD"));
    mORD->setVisible(false);
    mO->addSeparator();
    mOE = addItem(mO, QStringLiteral("E&xit"), QStringLiteral("mOE"));
}

namespace {
// Marks a display-mode item as the chosen one; false when it already was. The check mark is
// kept by the program, not toggled by the click itself.
bool chooseDisplayItem(QAction *item, QAction *other)
{
    const bool already = item->property("chosen").toBool();
    item->setProperty("chosen", true);
    other->setProperty("chosen", false);
    item->setChecked(true);
    other->setChecked(false);
    return !already;
}
} // namespace

// Stores a display mode and runs the load step again, unless that mode's item is checked.
// The load step turns the busy pointer on and no activation step follows it, so the pointer is
// restored here.
void Startfrm::mOPF_Click()
{
    if (!chooseDisplayItem(mOPF, mOPS))
        return;
    SettingsFiles::writeText(SettingsFiles::DisplayModeRecord, QStringLiteral("No"));
    Form_Load();
    if (isVisible())
        showMaximized();
    RestorePointer();
}

void Startfrm::mOPS_Click()
{
    if (!chooseDisplayItem(mOPS, mOPF))
        return;
    SettingsFiles::writeText(SettingsFiles::DisplayModeRecord, QStringLiteral("Yes"));
    Form_Load();
    if (isVisible())
        showNormal();
    RestorePointer();
}

void Startfrm::mTP_Click()
{
    SSPanel2->hide();
    ActivityRegistry::open(ToolbarButtons::DailyPlanner);
}

void Startfrm::Form_Activate()
{
    RestorePointer();
    Form_GotFocus();
    if (ReminderPending == 1) {
        SSPanel2->show();
        ReminderPending = 0;
    }
    if (FirstActivationMarker == -556 && WelcomeExitSound == QLatin1String("Yes"))
        PlayWelcomeSound();
    FirstActivationMarker = 0;
}
