#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace pastimo {

class Panel3D;

// The kinds of control a window is built from.
enum class ControlKind {
    Button, // command button (QPushButton)
    Label, // text label (QLabel)
    Panel, // 3-D panel (Panel3D)
    List, // list box (QListWidget, with the list-box habits below)
    Option, // option button (QRadioButton)
    Check, // check box (QCheckBox)
    TextBox, // one-line text box (QLineEdit)
    Frame, // frame with a caption (QGroupBox)
    Picture // picture or image (QLabel)
};

// The frame of a dialog: a title bar with the system menu and the close box, no minimize or
// maximize buttons. A dialog that may not be resized also fixes its size (setFixedSize), which is
// what tells the window manager to offer no resizing and no maximizing.
inline constexpr Qt::WindowFlags DialogWindowFlags
    = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// How a dialog is sized: once, as message boxes and fixed dialogs are, or by the user, as file
// dialogs are.
enum class DialogSizing { Fixed, Resizable };

// Gives a dialog the frame above. A fixed dialog keeps `size` when one is given, otherwise the
// size its layout asks for, which follows its contents.
void setDialogFrame(
    QDialog *dialog, DialogSizing sizing = DialogSizing::Fixed, const QSize &size = {});

// The font a control is given unless told otherwise: "MS Sans Serif" 8.25 points.
QFont defaultControlFont();
// A font by the name a window's design gives it: "MS Sans Serif" is the one stand-in face of
// msSansSerifFont; other faces ("Arial", "Times New Roman") are asked for by name.
QFont controlFont(const QString &family, qreal points, bool bold = false);

// A caption as it reads: "&" marks the access key, "&&" shows one ampersand.
QString plainCaption(const QString &caption);

// Builds one control: `name` becomes its objectName (tests find it by this name; an element of
// a control array is "Name_i"), `twips` its place and size inside `parent` (left, top, width,
// height in twips). The caption is the button's, label's, panel's, frame's, option's or check
// box's text, a text box's first text, and for a list or picture a short description. The
// accessible name is what a user reads: a captioned control is read by its caption without
// its "&" (also after the caption changes), a label by the text it shows, a list or picture by
// its description; give other caption-less controls a description with setAccessibleName, and
// a label or panel that shows a text or a number its purpose with describeShownText.
//
// A focused button is pressed by Enter (the platform's key handling, ControlEvents.h), and a
// button is not made the default by taking the focus; lists select one item and carry the
// list-box habits (the arrows move the selection from the selected item, the right
// button selects nothing).
QWidget *makeControl(ControlKind kind, const QString &name, QWidget *parent, const QRect &twips,
    const QString &caption = {}, const QFont &font = defaultControlFont());

QPushButton *makeButton(const QString &name, QWidget *parent, const QRect &twips,
    const QString &caption = {}, const QFont &font = defaultControlFont());
QLabel *makeLabel(const QString &name, QWidget *parent, const QRect &twips,
    const QString &caption = {}, const QFont &font = defaultControlFont());
Panel3D *makePanel(const QString &name, QWidget *parent, const QRect &twips,
    const QString &caption = {}, const QFont &font = defaultControlFont());
QListWidget *makeList(const QString &name, QWidget *parent, const QRect &twips,
    const QString &description = {}, const QFont &font = defaultControlFont());
QRadioButton *makeOption(const QString &name, QWidget *parent, const QRect &twips,
    const QString &caption = {}, const QFont &font = defaultControlFont());
QCheckBox *makeCheck(const QString &name, QWidget *parent, const QRect &twips,
    const QString &caption = {}, const QFont &font = defaultControlFont());
QLineEdit *makeTextBox(const QString &name, QWidget *parent, const QRect &twips,
    const QString &text = {}, const QFont &font = defaultControlFont());
QGroupBox *makeFrame(const QString &name, QWidget *parent, const QRect &twips,
    const QString &caption = {}, const QFont &font = defaultControlFont());
QLabel *makePicture(
    const QString &name, QWidget *parent, const QRect &twips, const QString &description = {});

// A label, or a panel's caption, that shows a text or a number is read as what it shows, kept
// current as it changes: a label made here has no accessible name of its own, so a screen
// reader reads its text, and a panel's name follows its caption. What the control is for
// ("Weekday", "Words Correct") is its accessible description, read after what it shows. A
// control that shows nothing (an empty slot, a face-down card) therefore tells nothing either.
void describeShownText(QWidget *control, const QString &purpose);

// A drop-down list is read as what it is: its accessible name stays `name` ("Month", "Birth
// Year") whatever entry it shows, and that entry is its value. (Qt on Linux reads a combo box's
// name as its text, so the name would otherwise follow the value.) A list one types in reads
// its typing box as focused while it has the focus, not itself as well. Call it before the
// list is filled.
void nameList(QComboBox *list, const QString &name);

// The text of a multi-line box, every character as it stands: line breaks as "\n", and a
// non-breaking space kept (QPlainTextEdit::toPlainText turns it into a blank).
QString plainTextOf(const QPlainTextEdit *box);

// A tool window's own menu bar (inside the window on every desktop), placed at its top.
QMenuBar *makeMenuBar(QWidget *window);
// A menu of a menu bar or a submenu of a menu, a command of a menu or of the bar itself (with
// a check mark when `checkable`), and a separator, each with its name.
// (Menus and bars are named by their own types, so a window's header needs no Qt menu header.)
QMenu *makeMenu(QMenuBar *bar, const QString &name, const QString &caption);
QMenu *makeMenu(QMenu *menu, const QString &name, const QString &caption);
QAction *makeMenuItem(
    QMenuBar *bar, const QString &name, const QString &caption, bool checkable = false);
QAction *makeMenuItem(
    QMenu *menu, const QString &name, const QString &caption, bool checkable = false);
QAction *makeMenuSeparator(QMenu *menu, const QString &name);

// A text box whose text is saved in a Windows-1252 file holds only what the code page can hold,
// as it is typed: a character the code page lacks is refused with a beep, and of a pasted,
// dropped or composed text, or a text set from code, only the characters it holds are kept
// (with one beep; a character beyond the first 65536 goes whole). Nothing is then changed
// silently when the text is saved. The box's input limit is counted after those characters are
// taken out, so all of an insertion that fits is kept; the limit and the holding may be given
// in either order.
void holdToCodePage(QLineEdit *box);
void holdToCodePage(QPlainTextEdit *box);

// A box's input limit: the most characters its text takes. What is typed, pasted, dropped or
// composed beyond it is left out, from the end of the insertion (at the cursor): what the user
// puts in, in place of a selection or not, never takes the text past the limit (a longer text
// given from code keeps the characters the user leaves).
// A one-line box also cuts a text set from code to its limit, silently, as its own limit does.
// Give and read a one-line box's limit here: a box held to the code page keeps its limit itself
// (its QLineEdit::maxLength is lifted; a maxLength given to it all the same is taken over as
// its limit before the user acts on the box).
// A multi-line box counts a line break as two characters (the carriage return and line feed it
// is saved with), refuses what goes beyond with a beep, and shows a text set from code whole.
void setInputLimit(QLineEdit *box, int limit);
int inputLimit(const QLineEdit *box);
void setInputLimit(QPlainTextEdit *box, int limit);

// A box's input limit applies to typing, not to what the box is given: the box holds a text
// set from code up to `fieldWidth` characters (the width of the field a file keeps it in, so a
// stored text is shown and kept whole), while what is typed, pasted or dropped, in place of a
// selection or not, never takes its text past `typingLimit` characters (a longer stored text
// keeps the characters the user leaves). Of an insertion that goes beyond, what does not fit is
// left out, as a box's own input limit leaves it out (after the characters the code page lacks,
// when the box is held to it). The field width is the box's input limit (inputLimit).
void limitTyping(QLineEdit *box, int typingLimit, int fieldWidth);

// The name of element i of a control array: "Label1_0".
inline QString arrayName(const QString &name, int index)
{
    return name + QLatin1Char('_') + QString::number(index);
}

// An option button whose caption stands close to its button (two pixels apart), for options
// designed narrow in a row: a digit beside its button then fits the designed width and stands
// nearer its own button than the next one.
void makeCompact(QRadioButton *option);

// TabStop: whether Tab visits the control (a control left out is still focused by a click).
void setTabStop(QWidget *control, bool on);

// The list box, on a QListWidget. Its Click (onClick) runs whenever the selection
// changes, also from code.
// ListIndex: the selected item's position, -1 for none.
int listIndex(const QListWidget *list);
// Selects an item (-1 clears the selection); selecting the selected item again, or a position
// outside the list, changes nothing and so runs no Click.
void setListIndex(QListWidget *list, int row);
// Selected(i) = False: the item loses its selection (Click runs when it was selected).
void deselectListItem(QListWidget *list, int row);
// Clear: empties the list; emptying is no change of the selection (no Click).
void clearList(QListWidget *list);
// Gives a list made elsewhere the list-box habits (makeList does this).
void useListBoxHabits(QListWidget *list);

} // namespace pastimo
