#include "XTestInput.h"

#include "X11Windows.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace xtest {

namespace {

// The longest the program may take to get the events of what was sent (a machine with every
// core busy answers late).
constexpr int DeliveryPatienceMs = 10000;

using pastimo::x11::connection;

// X keysyms of the keys that have no character of their own (X11/keysymdef.h).
constexpr xcb_keysym_t ShiftSym = 0xffe1;
constexpr xcb_keysym_t ControlSym = 0xffe3;
constexpr xcb_keysym_t AltSym = 0xffe9;
constexpr xcb_keysym_t SuperSym = 0xffeb;

std::optional<xcb_keysym_t> keysymOf(int key)
{
    static const QHash<int, xcb_keysym_t> named {
        { Qt::Key_Escape, 0xff1b },
        { Qt::Key_Tab, 0xff09 },
        { Qt::Key_Backspace, 0xff08 },
        { Qt::Key_Return, 0xff0d },
        { Qt::Key_Enter, 0xff8d },
        { Qt::Key_Insert, 0xff63 },
        { Qt::Key_Delete, 0xffff },
        { Qt::Key_Home, 0xff50 },
        { Qt::Key_Left, 0xff51 },
        { Qt::Key_Up, 0xff52 },
        { Qt::Key_Right, 0xff53 },
        { Qt::Key_Down, 0xff54 },
        { Qt::Key_PageUp, 0xff55 },
        { Qt::Key_PageDown, 0xff56 },
        { Qt::Key_End, 0xff57 },
        { Qt::Key_Shift, ShiftSym },
        { Qt::Key_Control, ControlSym },
        { Qt::Key_Alt, AltSym },
        { Qt::Key_Meta, SuperSym },
    };
    if (const auto it = named.constFind(key); it != named.cend())
        return *it;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return xcb_keysym_t(0xffbe + (key - Qt::Key_F1));
    // A letter's key is its small letter; the other printable ASCII keys are their character.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return xcb_keysym_t('a' + (key - Qt::Key_A));
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return xcb_keysym_t(key);
    return std::nullopt;
}

// A key of the keyboard: its key code, and whether its symbol needs Shift held.
struct KeyCode
{
    xcb_keycode_t code = 0;
    bool shifted = false;
};

// The X server's keyboard mapping, read when first needed: the key code of a symbol, from its
// unshifted column where it has one.
std::optional<KeyCode> keyCodeOf(xcb_connection_t *c, xcb_keysym_t sym)
{
    static QHash<xcb_keysym_t, KeyCode> codes;
    if (codes.isEmpty()) {
        const xcb_setup_t *setup = xcb_get_setup(c);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t *mapping = xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, setup->min_keycode, std::uint8_t(count)), nullptr);
        if (!mapping)
            return std::nullopt;
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(mapping);
        const int perCode = mapping->keysyms_per_keycode;
        for (int column : { 1, 0 })
            for (int i = count - 1; column < perCode && i >= 0; --i)
                if (const xcb_keysym_t s = syms[i * perCode + column]; s != 0)
                    codes.insert(s, { xcb_keycode_t(setup->min_keycode + i), column == 1 });
        std::free(mapping);
    }
    if (const auto it = codes.constFind(sym); it != codes.cend())
        return *it;
    return std::nullopt;
}

// A key or a button, pressed or let go now.
void fake(xcb_connection_t *c, std::uint8_t type, std::uint8_t detail)
{
    xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

// The modifier keys of modifiers, in the order they are pressed.
QList<xcb_keysym_t> modifierSyms(Qt::KeyboardModifiers modifiers)
{
    QList<xcb_keysym_t> syms;
    if (modifiers & Qt::ControlModifier)
        syms << ControlSym;
    if (modifiers & Qt::AltModifier)
        syms << AltSym;
    if (modifiers & Qt::ShiftModifier)
        syms << ShiftSym;
    if (modifiers & Qt::MetaModifier)
        syms << SuperSym;
    return syms;
}

void fakeModifiers(Qt::KeyboardModifiers modifiers, std::uint8_t type)
{
    xcb_connection_t *c = connection();
    if (!available())
        return;
    QList<xcb_keysym_t> syms = modifierSyms(modifiers);
    if (type == XCB_KEY_RELEASE)
        std::reverse(syms.begin(), syms.end());
    for (const xcb_keysym_t sym : std::as_const(syms))
        if (const auto code = keyCodeOf(c, sym))
            fake(c, type, code->code);
    xcb_flush(c);
}

std::uint8_t buttonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::MiddleButton:
        return 2;
    case Qt::RightButton:
        return 3;
    default:
        return 1;
    }
}

// Notes the markers that come back to the program, in the X server's order of events: the
// events it sent before a marker have been taken in once the marker is.
class MarkerWatch : public QAbstractNativeEventFilter
{
public:
    xcb_window_t window = XCB_NONE;
    std::uint32_t sent = 0;
    std::uint32_t seen = 0;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *client = static_cast<const xcb_client_message_event_t *>(message);
        if (client->window != window || client->format != 32)
            return false;
        seen = qMax(seen, client->data.data32[0]);
        return true;
    }
};

// The watch and its window: a window of its own on the program's connection, never shown, that
// the markers are sent to.
MarkerWatch *markerWatch(xcb_connection_t *c)
{
    static MarkerWatch *watch = nullptr;
    if (!watch) {
        watch = new MarkerWatch;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        watch->window = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, watch->window, screen->root, 0, 0, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        QCoreApplication::instance()->installNativeEventFilter(watch);
    }
    return watch;
}

} // namespace

bool available()
{
    xcb_connection_t *c = connection();
    if (!c)
        return false;
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(c, &xcb_test_id);
    return extension && extension->present;
}

QString typeKeys(const QString &keys)
{
    if (!available())
        return QStringLiteral("the X server's test extension is not there");
    xcb_connection_t *c = connection();
    // Every key is looked up first, so that a burst is sent whole or not at all.
    QList<QPair<std::uint8_t, xcb_keycode_t>> strokes;
    for (const QString &name : keys.split(u' ', Qt::SkipEmptyParts)) {
        const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
        if (sequence.count() != 1)
            return QStringLiteral("\"%1\" is not one key").arg(name);
        const QKeyCombination key = sequence[0];
        const auto sym = keysymOf(key.key());
        const auto code = sym ? keyCodeOf(c, *sym) : std::nullopt;
        if (!code)
            return QStringLiteral("the key \"%1\" has no key code on this X server").arg(name);
        Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
        if (code->shifted)
            modifiers |= Qt::ShiftModifier;
        QList<xcb_keycode_t> held;
        for (const xcb_keysym_t modifier : modifierSyms(modifiers)) {
            const auto modifierCode = keyCodeOf(c, modifier);
            if (!modifierCode)
                return QStringLiteral("the modifiers of \"%1\" have no key code").arg(name);
            held << modifierCode->code;
        }
        for (const xcb_keycode_t m : std::as_const(held))
            strokes.append({ XCB_KEY_PRESS, m });
        strokes.append({ XCB_KEY_PRESS, code->code });
        strokes.append({ XCB_KEY_RELEASE, code->code });
        for (auto it = held.crbegin(); it != held.crend(); ++it)
            strokes.append({ XCB_KEY_RELEASE, *it });
    }
    for (const auto &[type, code] : std::as_const(strokes))
        fake(c, type, code);
    xcb_flush(c);
    return {};
}

void movePointer(QPoint global)
{
    if (!available())
        return;
    xcb_connection_t *c = connection();
    // Detail 0: the point is absolute, on the screen of the root window.
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME,
        xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, std::int16_t(global.x()),
        std::int16_t(global.y()), 0);
    xcb_flush(c);
}

void pressButton(Qt::MouseButton button)
{
    if (!available())
        return;
    fake(connection(), XCB_BUTTON_PRESS, buttonNumber(button));
    xcb_flush(connection());
}

void releaseButton(Qt::MouseButton button)
{
    if (!available())
        return;
    fake(connection(), XCB_BUTTON_RELEASE, buttonNumber(button));
    xcb_flush(connection());
}

void pressModifiers(Qt::KeyboardModifiers modifiers)
{
    fakeModifiers(modifiers, XCB_KEY_PRESS);
}

void releaseModifiers(Qt::KeyboardModifiers modifiers)
{
    fakeModifiers(modifiers, XCB_KEY_RELEASE);
}

bool delivered()
{
    if (!available())
        return true;
    xcb_connection_t *c = connection();
    MarkerWatch *watch = markerWatch(c);
    xcb_client_message_event_t marker;
    std::memset(&marker, 0, sizeof marker);
    marker.response_type = XCB_CLIENT_MESSAGE;
    marker.format = 32;
    marker.window = watch->window;
    marker.type = XCB_ATOM_INTEGER;
    const std::uint32_t number = ++watch->sent;
    marker.data.data32[0] = number;
    // No event mask: the X server sends it to the window's own client, the program.
    xcb_send_event(c, 0, watch->window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<char *>(&marker));
    xcb_flush(c);
    // Qt takes the X server's events in in their order and hands the program the input among
    // them in the same turn of the event loop: the marker's turn ends with them handled.
    return QTest::qWaitFor([watch, number] { return watch->seen >= number; }, DeliveryPatienceMs);
}

} // namespace xtest
