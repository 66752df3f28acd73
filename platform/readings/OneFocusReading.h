#pragma once

// A screen reader hears one control at a time as focused. Qt's own reading hears more: a list
// reads its current item as focused wherever the keyboard focus is, a scrolling control (a text
// box of many lines, a page preview) reads the area it shows its content in as focused beside
// itself, and a box's or dialog's row of buttons reads as focused beside its default button.
// Here every list of the program (list boxes, the lists of its dialogs, the open list of a
// drop-down list) reads as a list of items, each by its text, place, selection and check mark,
// an item as focused only while it is the current item of a list that has the keyboard focus
// (the list itself then not); and the area inside a scrolling control and a row of buttons
// never read as focused, the control they hand the focus on to does.

#include <QList>

class QAccessibleInterface;
class QAccessibleWidget;

namespace pastimo {

// Every list, scrolling control and row of buttons made from now on reads so. Run once at
// start-up.
void installOneFocusReading();

// The parts a control's reading holds as Qt's own reading of it lists them (the readings of
// its child controls, in their order), listed in one pass over the children. Qt's reading
// lists its children anew for each one asked for, so a reading that filters them (what a
// panel hides is not read) would otherwise take time growing with the cube of their number on
// every walk of a screen reader.
QList<QAccessibleInterface *> childPartsOf(const QAccessibleWidget &reading);

} // namespace pastimo
