#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QKeyEvent;
class QWidget;

namespace pastimo {

// A control's events, bound once per control. A window binds its handlers here and keeps no
// event filter of its own.
//
// GotFocus   runs when the control receives the focus: not when the focus comes back to it
//            after a message box, a menu or another program (the window's last focused
//            control gets no second focus handling), and not through a popup.
// LostFocus  runs when the focus moves to another control of the program; not when the
//            window loses the focus to a message box, a menu or another program.
// Focus given from code (giveFocus) runs the focus handling once the current step is over,
// in the order the focus moved; runPendingFocusSteps runs it now.
//
// KeyDown    (keyCode, shift) for every key: keyCode is the key's code (13 Enter, 8
//            Backspace, 9 Tab, 27 Esc, 37 Left, 38 Up, 39 Right, 40 Down, 65 'A' ...), shift
//            is 1 Shift + 2 Ctrl + 4 Alt. Setting keyCode to 0 keeps the control from acting
//            on the key; its KeyPress still runs.
// KeyPress   (keyAscii) for a key that types: the Windows-1252 character code, 13 Enter, 8
//            Backspace, 9 Tab, 27 Esc; Shift+Tab, arrows and function keys type nothing.
//            Setting keyAscii to 0 cancels the key: the control does not see it (a blank
//            cancelled on a button does not press it).
// KeyUp      (keyCode, shift) when a key is let go (not for auto-repeat).
// MouseUp    (button, shift, x, y): button 1 left, 2 right, 4 middle; x and y in twips from
//            the control's top-left corner. Lists and grids report their inside.
// Click      buttons when pressed; option buttons when they become selected, also from code;
//            check boxes when their value changes, also from code; lists whenever their
//            selection changes, also from code (see Controls.h for the list helpers); any
//            other control on a left-button release. A menu item's Click leaves its check
//            mark alone: check marks change only through the steps that set them.
//
// A disabled control (or one inside a disabled container) takes no mouse: its MouseUp and
// Click do not run, and a release over it is the MouseUp and Click of the nearest enabled control
// holding it that has one (a right click over a greyed-out list opens its frame's menu).
//
// While the menu bar holds the keyboard (Alt pressed alone, or Esc closing one of its menus) the
// keys are the menu bar's: no key event of a control or of the window runs for them, and the Esc
// that ends that mode does nothing else. A menu taking the focus this way is no LostFocus, and
// giving it back no GotFocus.
//
// Handlers run in this order: KeyDown before KeyPress, MouseUp before Click. Binding
// a second handler of the same event to a control replaces the first.
using EventHandler = std::function<void()>;
using KeyHandler = std::function<void(int &keyCode, int shift)>;
using KeyPressHandler = std::function<void(int &keyAscii)>;
using MouseHandler = std::function<void(int button, int shift, int x, int y)>;

void onGotFocus(QWidget *control, EventHandler handler);
void onLostFocus(QWidget *control, EventHandler handler);
void onKeyDown(QWidget *control, KeyHandler handler);
void onKeyPress(QWidget *control, KeyPressHandler handler);
void onKeyUp(QWidget *control, KeyHandler handler);
void onMouseUp(QWidget *control, MouseHandler handler);
void onClick(QWidget *control, EventHandler handler);
void onClick(QAction *menuItem, EventHandler handler);
// The window's own key events (its KeyPreview): they run for every key typed in any control of
// the window, before the control's own handlers. Setting the code to 0 ends the key there.
void onWindowKeyDown(QWidget *window, KeyHandler handler);
void onWindowKeyPress(QWidget *window, KeyPressHandler handler);

// An access key presses its button: shown down for a moment (a tenth of a second), so that the
// user sees which button the key pressed, then clicked. pressByAccessKey presses a button so from a
// window's own key step, unless a panel hides it (coveredByPanel); endAccessKeyPresses ends the
// presses shown now at once, each button clicked in the order pressed (tests, instead of waiting
// for the moment to pass).
void pressByAccessKey(QAbstractButton *button);
void endAccessKeyPresses();

// A control hidden behind a panel: a control in front of it (or in front of one of its
// containers), shown and taking clicks, covers it whole. Such a control takes no key and no
// click: its access key goes to the window's menu bar or nowhere, a key typed while it kept the
// focus goes no further than the window's own key steps (Tab still moves the focus on), and a
// click there reaches what lies over it. One that covers only a part of it hides nothing.
// Nor is a screen reader told of it: a panel (Panel3D) hidden whole behind another reads as
// hidden and holding nothing, and a panel in sight leaves the controls that a panel hides out of
// what it holds, so none of them is read while the panel in front shows. A screen reader reads
// no more than the eye sees in two more cases: a panel whose caption a panel in front hides
// (its heading gone) and a panel moved out past its containers' edges read as hidden as well,
// and a control out of sight is left out of its panel's reading too.
bool coveredByPanel(const QWidget *control);
// Whether a modal window keeps the user away from the widget's window: a click cannot reach it
// then, and neither may a screen reader's press or a triggered action. The modal window's own
// widgets, and those of the windows it opened, are not kept away.
bool keptAwayByModal(const QWidget *widget);

// F1 anywhere in the window runs `help` (the window's help topic).
void onHelpKey(QWidget *window, EventHandler help);

// Gives a control the focus from code. A hidden or disabled control cannot take it, nothing happens
// for the control that has it already, and the control's focus handling runs once the current step
// is over.
void giveFocus(QWidget *control);
// The focus leaves a control (or a container holding it) that is about to be hidden or
// disabled, without passing to a neighbour and running that neighbour's focus handling.
void releaseFocus(QWidget *control);
// The focus is never nowhere: a panel hidden while the focus is in it (or just released from
// it) hands the focus back, in every window and whatever hides it (a button, Esc, a click, a
// step). Once the step that hid it is over, the control that had the focus before and can take
// it now has it back (giveFocus), unless the step gave it to a control of its own choice
// meanwhile; a window none of whose earlier controls can take it gives it to the first control
// Tab reaches.
//
// Closes a panel laid over the window and gives the focus to the control the window names for
// it (giveFocus), or, when that cannot take it (none named, hidden, disabled), back as above.
void closePanel(QWidget *panel, QWidget *opener = nullptr);
// Runs the focus handling that giveFocus left for later in a window, now.
void runPendingFocusSteps(QWidget *window);
// Forgets which control of a window had the focus, so the next focus runs its handling (a
// window's load step starts afresh).
void forgetFocus(QWidget *window);
// Runs a step once the current one is over, unless the window has been closed since (even if
// it was opened again meanwhile). `window` may be any widget of the window.
void later(QWidget *window, std::function<void()> step);

// A key event's codes as the key handlers above get them (0 when the key has none).
int keyAsciiOf(const QKeyEvent *event);
int keyCodeOf(const QKeyEvent *event);
int shiftOf(const QKeyEvent *event);

} // namespace pastimo
