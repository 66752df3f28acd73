#pragma once

#include "StatusBar.h"
#include "Toolbar.h"
#include "WindowControls.h"

#include <QAction>
#include <QMenu>

// The frame's controls, found by their names as a window's own controls are: the top toolbar
// (the main window's and every activity window's), the side toolbar, the status bar, the Options
// menu and the Help command of an activity window.
inline pastimo::Toolbar *topToolbar(const QWidget *window)
{
    return control<pastimo::Toolbar>(window, QStringLiteral("Toolbar1"));
}

inline pastimo::Toolbar *sideToolbar(const QWidget *window)
{
    return control<pastimo::Toolbar>(window, QStringLiteral("Toolbar2"));
}

inline pastimo::StatusBar *frameStatusBar(const QWidget *window)
{
    return control<pastimo::StatusBar>(window, QStringLiteral("StatusBar1"));
}

inline QMenu *optionsMenu(const QWidget *window)
{
    return control<QMenu>(window, QStringLiteral("mO"));
}

inline QAction *helpCommand(const QWidget *window)
{
    return control<QAction>(window, QStringLiteral("mH"));
}
