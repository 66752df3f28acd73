#pragma once

// A screen reader hears one control at a time as focused. Qt's own reading hears more: a list
// reads its current item as focused wherever the keyboard focus is, and a scrolling control (a
// text box of many lines, a page preview) reads the area it shows its content in as focused
// beside itself. Here every list of the program (list boxes, the lists of its dialogs, the open
// list of a drop-down list) reads as a list of items, each by its text, place, selection and
// check mark, an item as focused only while it is the current item of a list that has the
// keyboard focus (the list itself then not); and the area inside a scrolling control never
// reads as focused, the control does.

namespace pastimo {

// Every list and scrolling control made from now on reads so. Run once at start-up.
void installOneFocusReading();

} // namespace pastimo
