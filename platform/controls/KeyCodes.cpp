/*
 * Turns a Qt key event into the numbers key handlers take: a key code for key-down, a typed
 * character code for key-press, and a Shift state from the held modifiers. keyAsciiOf reads the
 * event's text while keyCodeOf reads its key, so one keystroke can give both numbers or only one,
 * as Shift+Tab gives code 9 but character 0.
 */
#include "Ansi.h"
#include "EventHandling.h"

#include <QKeyEvent>

namespace pastimo {

int events::shiftOfModifiers(Qt::KeyboardModifiers modifiers)
{
    // Each modifier sets its own bit, so Ctrl+Shift gives 1 | 2 = 3.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
        | (modifiers & Qt::AltModifier ? 4 : 0);
}

int keyAsciiOf(const QKeyEvent *event)
{
    // Enter, Backspace, Tab and Esc get fixed codes from the key alone, whatever text the event
    // carries; Shift+Tab gives 0, which means nothing typed.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backtab:
        return 0;
    default:
        break;
    }
    const QString text = event->text();
    // Empty text, or text longer than one UTF-16 unit, gives 0, so a character outside the Basic
    // Multilingual Plane types nothing.
    if (text.size() != 1)
        return 0;
    const char16_t c = text.at(0).unicode();
    // Control characters type nothing, U+0080 to U+009F among them.
    if (c < 32 || c == 127 || (c >= 0x80 && c < 0xA0))
        return 0;
    // A character by its Windows-1252 code; one the code page lacks types nothing.
    return qMax(ansiByteOf(text.at(0)), 0);
}

int keyCodeOf(const QKeyEvent *event)
{
    const int key = event->key();
    // Letter and digit keys have Qt values equal to their ASCII codes, so they pass through
    // unchanged.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key; // 65..90
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key; // 48..57
    // Function keys count up from 112: F5 is 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F16)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    // The shifted digits of a US keyboard are their digit keys.
    case Qt::Key_ParenRight:
        return 48;
    case Qt::Key_Exclam:
        return 49;
    case Qt::Key_At:
        return 50;
    case Qt::Key_NumberSign:
        return 51;
    case Qt::Key_Dollar:
        return 52;
    case Qt::Key_Percent:
        return 53;
    case Qt::Key_AsciiCircum:
        return 54;
    case Qt::Key_Ampersand:
        return 55;
    case Qt::Key_Asterisk:
        return 56;
    case Qt::Key_ParenLeft:
        return 57;
    // Punctuation keys, plain or shifted.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return 222;
    default:
        // Any key not listed gives 0, and the key preview then does not call a window's key-down
        // handler for it.
        return 0;
    }
}

int shiftOf(const QKeyEvent *event)
{
    // Uses the modifiers carried by the event, as they were when the key was pressed.
    return events::shiftOfModifiers(event->modifiers());
}

} // namespace pastimo
