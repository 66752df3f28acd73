#pragma once

// What the parts of the platform's event handling share, and no window uses: the handlers bound
// to each control and window (ControlEvents.cpp), access keys and the menu bar's keys
// (AccessKeys.cpp), the window's key preview (KeyPreview.cpp), what panels cover and how a screen
// reader reads them (PanelCoverage.cpp), and the key codes (KeyCodes.cpp). Windows use
// ControlEvents.h.

#include "ControlEvents.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QFocusEvent;
class QMouseEvent;

namespace pastimo::events {

struct Bindings
{
    EventHandler gotFocus;
    EventHandler lostFocus;
    EventHandler click;
    KeyHandler keyDown;
    KeyHandler keyUp;
    KeyPressHandler keyPress;
    MouseHandler mouseUp;
    bool clickBySignal = false; // buttons, option buttons, check boxes, lists, combo boxes
    bool listBox = false;
    int cancelledKey = 0; // a key whose press was cancelled: its release is not seen either
};

struct WindowState
{
    QPointer<QWidget> lastFocused;
    // The control that had the focus when the menu bar took it (a menu opened, or the menu bar's
    // keyboard mode): it has not lost the focus yet, and has it again when the menu bar gives it
    // back.
    QPointer<QWidget> heldByMenuBar;
    // The controls that had the focus, the latest last (FocusHandBack.cpp).
    QList<QPointer<QWidget>> focusHistory;
    int closings = 0;
    QList<std::function<void()>> focusSteps;
    KeyHandler keyDown;
    KeyPressHandler keyPress;
};

// The handlers bound to the controls and windows of the program, and the one event filter that
// runs them.
class Binder : public QObject
{
public:
    static Binder &instance()
    {
        static Binder *binder = new Binder;
        return *binder;
    }

    Bindings &bind(QWidget *control);
    Bindings *find(QObject *control)
    {
        auto it = m_controls.find(control);
        return it == m_controls.end() ? nullptr : &it.value();
    }
    WindowState &state(QWidget *window);
    WindowState *findState(QWidget *window)
    {
        auto it = m_windows.find(window);
        return it == m_windows.end() ? nullptr : &it.value();
    }
    void watchViewport(QWidget *control);
    void queueFocusStep(QWidget *control, std::function<void()> step);
    // Gives the control the focus as code does: its focus handling, and that of the control
    // losing the focus, wait until the current step is over.
    void setFocusFromCode(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Binder();
    bool focusIn(QWidget *control, QFocusEvent *event);
    bool focusOut(QWidget *control, QFocusEvent *event);
    bool keyPress(QWidget *control, QKeyEvent *event);
    bool keyRelease(QWidget *control, QKeyEvent *event);
    bool mousePress(QWidget *control, QMouseEvent *event);
    bool mouseRelease(QWidget *control, QWidget *receiver, QMouseEvent *event);
    QWidget *enabledHolder(QWidget *control);

    QHash<QObject *, Bindings> m_controls;
    QHash<QObject *, WindowState> m_windows;
    QHash<QObject *, QWidget *> m_viewports; // a list's inside -> the list
    bool m_focusFromCode = false; // while setFocusFromCode moves the focus
};

// Access keys and the menu bar's keys (AccessKeys.cpp).
int accessKeyOf(const QKeyEvent *event);
int messageBoxLetterOf(const QKeyEvent *event, const QWidget *window);
QList<QWidget *> answeringControls(QWidget *window, int key);
QWidget *accessKeyTarget(QWidget *window, int key);
void actOnAccessKey(QWidget *target);
bool actOnMenuBarKey(QWidget *window, int key);
bool isAltText(const QKeyEvent *event);
bool holdsKeyboard(const QWidget *receiver);
void letGoOfFocusAfterKey(QWidget *receiver);

// The window's key preview, for every window of the program (KeyPreview.cpp).
void installKeyPreview();

// Panels as a screen reader reads them, for every panel of the program (PanelCoverage.cpp).
void installPanelReading();

// The focus handed back when a panel that holds it is hidden, in every window
// (FocusHandBack.cpp).
void installFocusHandBack();

// The Shift state of held modifiers: 1 Shift + 2 Ctrl + 4 Alt (KeyCodes.cpp).
int shiftOfModifiers(Qt::KeyboardModifiers modifiers);

} // namespace pastimo::events
