#pragma once

#include "Found.h"
#include "StatusBar.h"
#include "Toolbar.h"
#include "UserInput.h"
#include "WindowControls.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QtTest>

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

// A toolbar's button as a test names it in a failure: "button 5 of Toolbar2 in Form10".
inline QString toolbarButtonName(const pastimo::Toolbar *toolbar, int key)
{
    return QStringLiteral("button %1 of %2 in %3")
        .arg(key)
        .arg(toolbar->objectName(), toolbar->window()->objectName());
}

// A toolbar's button by its key. A toolbar without it fails the test case, naming the button,
// and gives back a stand-in that is off and hidden and does nothing (Found.h).
inline QAction *toolbarButton(
    const pastimo::Toolbar *toolbar, int key, const CallSite &at = CallSite::current())
{
    if (QAction *button = toolbar->button(key))
        return button;
    failNotFound(toolbarButtonName(toolbar, key), at);
    auto *standIn = new QAction(QCoreApplication::instance());
    standIn->setEnabled(false);
    standIn->setVisible(false);
    return standIn;
}

// A click on a toolbar's button as the mouse gives it. A toolbar without the button, or that
// shows no widget for it, fails the test case, naming it, and nothing is clicked; so does a click
// that cannot reach the button, saying why.
inline void clickToolbarButton(
    const pastimo::Toolbar *toolbar, int key, const CallSite &at = CallSite::current())
{
    QAction *button = toolbar->button(key);
    QWidget *widget = button ? toolbar->widgetForAction(button) : nullptr;
    if (!widget) {
        failNotFound((button ? QStringLiteral("the widget of ") : QString())
                + toolbarButtonName(toolbar, key),
            at);
        return;
    }
    if (const userInput::Outcome clicked = userInput::mouseClick(widget, Qt::LeftButton); !clicked)
        QTest::qFail(qPrintable(clicked.why), at.file_name(), int(at.line()));
}

inline QMenu *optionsMenu(const QWidget *window)
{
    return control<QMenu>(window, QStringLiteral("mO"));
}

inline QAction *helpCommand(const QWidget *window)
{
    return control<QAction>(window, QStringLiteral("mH"));
}
