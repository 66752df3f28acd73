// Queued keystrokes: handled after the step that sent them, each by the widget that has the
// focus when it is handled.
#include "SendKeys.h"

#include <QKeyEvent>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

using namespace pastimo;

namespace {

// A focusable widget that records the keys it receives, as "name:key:text".
class KeyRecorder : public QWidget
{
public:
    KeyRecorder(const QString &name, QStringList *log, QWidget *parent)
        : QWidget(parent)
        , m_log(log)
    {
        setObjectName(name);
        setFocusPolicy(Qt::StrongFocus);
    }
    std::function<void(QKeyEvent *)> onKey;
    int releases = 0;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        m_log->append(QStringLiteral("%1:%2:%3").arg(objectName()).arg(e->key()).arg(e->text()));
        if (onKey)
            onKey(e);
    }
    void keyReleaseEvent(QKeyEvent *) override { ++releases; }

private:
    QStringList *m_log;
};

QString entry(const QString &name, int key, const QString &text = {})
{
    return QStringLiteral("%1:%2:%3").arg(name).arg(key).arg(text);
}

} // namespace

class TestSendKeys : public QObject
{
    Q_OBJECT

private:
    QWidget *window = nullptr;
    KeyRecorder *a = nullptr;
    KeyRecorder *b = nullptr;
    QStringList log;

private slots:
    void init()
    {
        log.clear();
        window = new QWidget;
        auto *layout = new QVBoxLayout(window);
        a = new KeyRecorder(QStringLiteral("a"), &log, window);
        b = new KeyRecorder(QStringLiteral("b"), &log, window);
        layout->addWidget(a);
        layout->addWidget(b);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        a->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), a);
    }
    void cleanup()
    {
        delete window;
        window = nullptr;
    }

    // Nothing is typed while the sending step runs; the key then goes to the widget that has
    // the focus at that moment, not to the one that had it when it was sent.
    void handledLaterByTheFocusThen()
    {
        SendKeys(QStringLiteral("{Down}"));
        QVERIFY(log.isEmpty());
        b->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(log, QStringList { entry(QStringLiteral("b"), Qt::Key_Down) });
        QCOMPARE(b->releases, 1);
        QCOMPARE(a->releases, 0);
    }

    // The key text's characters and names become their keys, in order; unknown names are
    // skipped.
    void keyText_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("received");
        const QString a = QStringLiteral("a");
        QTest::newRow("characters") << QStringLiteral("b1 ")
                                    << QStringList { entry(a, Qt::Key_B, QStringLiteral("b")),
                                           entry(a, Qt::Key_1, QStringLiteral("1")),
                                           entry(a, Qt::Key_Space, QStringLiteral(" ")) };
        QTest::newRow("enter both ways")
            << QStringLiteral("~{Enter}")
            << QStringList { entry(a, Qt::Key_Return, QStringLiteral("\r")),
                   entry(a, Qt::Key_Return, QStringLiteral("\r")) };
        QTest::newRow("names in any case")
            << QStringLiteral("{down}{UP}{Left}{right}")
            << QStringList { entry(a, Qt::Key_Down), entry(a, Qt::Key_Up), entry(a, Qt::Key_Left),
                   entry(a, Qt::Key_Right) };
        QTest::newRow("editing keys")
            << QStringLiteral("{BS}{Backspace}{Esc}")
            << QStringList { entry(a, Qt::Key_Backspace, QStringLiteral("\b")),
                   entry(a, Qt::Key_Backspace, QStringLiteral("\b")),
                   entry(a, Qt::Key_Escape, QStringLiteral("\x1b")) };
        QTest::newRow("unknown name skipped")
            << QStringLiteral("x{Nonsense}y")
            << QStringList { entry(a, Qt::Key_X, QStringLiteral("x")),
                   entry(a, Qt::Key_Y, QStringLiteral("y")) };
        QTest::newRow("unfinished name ends the text")
            << QStringLiteral("z{Down") << QStringList { entry(a, Qt::Key_Z, QStringLiteral("z")) };
    }
    void keyText()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, received);
        SendKeys(keys);
        for (int i = 0; i < keys.size() + 2; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(log, received);
    }

    // A key whose handling moves the focus sends the next key to the new focus, also when the
    // move itself is queued by that handling.
    void nextKeyFollowsTheFocus()
    {
        a->onKey = [this](QKeyEvent *e) {
            if (e->key() == Qt::Key_Return)
                QMetaObject::invokeMethod(
                    b, [this] { b->setFocus(); }, Qt::QueuedConnection);
        };
        SendKeys(QStringLiteral("~z"));
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(log,
            (QStringList { entry(QStringLiteral("a"), Qt::Key_Return, QStringLiteral("\r")),
                entry(QStringLiteral("b"), Qt::Key_Z, QStringLiteral("z")) }));
    }

    // With no widget holding the focus the keys are dropped.
    void droppedWithoutFocus()
    {
        SendKeys(QStringLiteral("ab"));
        window->hide();
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        QVERIFY(!QApplication::focusWidget());
        QVERIFY(log.isEmpty());
    }
};

QTEST_MAIN(TestSendKeys)
#include "tst_sendkeys.moc"
