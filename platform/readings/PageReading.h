#pragma once

// A window of its own that is not a dialog, and the page of text it shows, as a screen reader
// reads them. Qt reads a plain widget standing as a window as a part of another window (a
// "filler"), so a screen reader does not tell the user that it opened, and reads a text browser
// as a box of text to edit.

class QTextEdit;
class QWidget;

namespace pastimo {

// The window reads as a window, by its title.
void readAsWindow(QWidget *window);

// The text browser reads as a document, by the title of the page it shows (or its own name
// where it has one), with the page's text to read through.
void readAsDocument(QTextEdit *page);

} // namespace pastimo
