#include "SendKeys.h"

#include "WindowManagerWait.h"

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace pastimo {

namespace {

struct KeyStroke
{
    int key;
    QString text;
};

bool namedKey(const QString &name, KeyStroke &stroke)
{
    struct Named
    {
        const char *name;
        int key;
        const char *text;
    };
    static const Named names[] = {
        { "ENTER", Qt::Key_Return, "\r" },
        { "TAB", Qt::Key_Tab, "\t" },
        { "BACKSPACE", Qt::Key_Backspace, "\b" },
        { "BS", Qt::Key_Backspace, "\b" },
        { "ESC", Qt::Key_Escape, "\x1b" },
        { "UP", Qt::Key_Up, "" },
        { "DOWN", Qt::Key_Down, "" },
        { "LEFT", Qt::Key_Left, "" },
        { "RIGHT", Qt::Key_Right, "" },
    };
    const QString upper = name.toUpper();
    for (const Named &n : names) {
        if (upper == QLatin1String(n.name)) {
            stroke = { n.key, QString::fromLatin1(n.text) };
            return true;
        }
    }
    return false;
}

QList<KeyStroke> parse(const QString &keys)
{
    QList<KeyStroke> strokes;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        if (c == QLatin1Char('~')) {
            strokes.append({ Qt::Key_Return, QStringLiteral("\r") });
        } else if (c == QLatin1Char('{')) {
            const qsizetype close = keys.indexOf(QLatin1Char('}'), i + 1);
            if (close < 0)
                break; // an unfinished name ends the text
            KeyStroke stroke;
            if (namedKey(keys.mid(i + 1, close - i - 1), stroke))
                strokes.append(stroke);
            i = close;
        } else {
            // Qt's code of a printable ASCII key is the character's capital.
            const int key = c.unicode() < 128 ? c.toUpper().unicode() : int(Qt::Key_unknown);
            strokes.append({ key, QString(c) });
        }
    }
    return strokes;
}

// The keys sent and not yet handled, in the order they were sent, and whether the handling of
// the next one is queued (or held back for the end of a wait for the window manager).
struct KeyQueue
{
    QList<KeyStroke> keys;
    bool scheduled = false;
};

KeyQueue &keyQueue()
{
    static KeyQueue queue;
    return queue;
}

void deliverNext();

void scheduleDelivery()
{
    KeyQueue &queue = keyQueue();
    if (queue.scheduled || queue.keys.isEmpty())
        return;
    queue.scheduled = true;
    QMetaObject::invokeMethod(qApp, &deliverNext, Qt::QueuedConnection);
}

void deliverNext()
{
    // A key reaches its widget past the filter that holds the user's input back while a showing
    // or hiding waits for the window manager, and its handling may show or hide a window: it
    // waits until the wait has ended, and goes to the widget that has the focus then.
    if (windowManagerWaitRunning()) {
        runOutsideWindowManagerWait(qApp, &deliverNext);
        return;
    }
    KeyQueue &queue = keyQueue();
    queue.scheduled = false;
    if (queue.keys.isEmpty())
        return;
    const KeyStroke stroke = queue.keys.takeFirst();
    if (QPointer<QWidget> target = QApplication::focusWidget()) {
        QKeyEvent press(QEvent::KeyPress, stroke.key, Qt::NoModifier, stroke.text);
        QCoreApplication::sendEvent(target, &press);
        if (target) {
            QKeyEvent release(QEvent::KeyRelease, stroke.key, Qt::NoModifier, stroke.text);
            QCoreApplication::sendEvent(target, &release);
        }
    }
    // The next key waits until whatever this one's handling queued has run.
    scheduleDelivery();
}

} // namespace

void SendKeys(const QString &keys)
{
    keyQueue().keys += parse(keys);
    scheduleDelivery();
}

} // namespace pastimo
