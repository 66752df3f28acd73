#pragma once

#include <QString>

namespace pastimo {

// Queued keystrokes: the keys of a key text are handled
// after the current handler has returned, each by the widget that has the keyboard focus when
// it is handled, not the one that had it when the keys were sent. A key after a key whose
// handling moved the focus goes to the new focus. Keys sent by later calls follow those sent
// before, as typed keys wait in the keyboard's buffer. With no focused widget a key is dropped.
//
// A key text holds plain characters and these names in braces, in any letter case: {Enter}
// (also "~"), {Tab}, {Backspace} (also {BS}), {Esc}, {Up}, {Down}, {Left}, {Right}. A name
// not in this list is skipped. While a showing or hiding waits for the window manager, the keys
// wait until it has ended (WindowManagerWait.h).
void SendKeys(const QString &keys);

} // namespace pastimo
