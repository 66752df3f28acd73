// The family names window: loading the names, highlighting the field in use, Save and Exit with
// its check for missing names and its file, Exit, Esc and Enter, help, and a save that fails.
#include "ActivityRegistry.h"
#include "Controls.h"
#include "Cordane1.h"
#include "FailingWrites.h"
#include "FakeHost.h"
#include "FamilyNamesFile.h"
#include "Form12.h"
#include "Startfrm.h"
#include "ToolbarButtons.h"
#include "WindowControls.h"
#include "WindowSteps.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace pastimo;

namespace {

const QColor Yellow(255, 255, 0);
const QColor Blue(0, 0, 128);

QStringList names()
{
    return { "Anna", "Bob", "Carlotta", "Dan", "Eve", "Frank", "Gus", "Hal", "Ida", "Jo", "Kim",
        "Lee", "Max", "Ned", "Olga", "Pat", "Quin", "Rosalind" };
}

} // namespace

class TestForm12 : public QObject
{
    Q_OBJECT

private:
    TestEnvironment *env = nullptr;
    Form12 *w = nullptr;

    void open()
    {
        Startfrm *main = Startfrm::instance();
        main->setGeometry(40, 30, 900, 680);
        w = Form12::instance();
        w->Form_Load();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCoreApplication::processEvents();
    }
    QLineEdit *field(int i) const
    {
        return control<QLineEdit>(w, arrayName(QStringLiteral("Text1"), i));
    }
    QColor fieldColor(int i) const { return field(i)->palette().color(QPalette::Base); }
    QColor labelColor(int i) const
    {
        return control<QLabel>(w, arrayName(QStringLiteral("Label1"), i))
            ->palette()
            .color(QPalette::WindowText);
    }
    void typeNames(const QStringList &list)
    {
        for (int i = 0; i < list.size(); ++i) {
            field(i)->setFocus();
            field(i)->clear();
            QTest::keyClicks(field(i), list[i]);
        }
    }

private slots:
    void init() { env = new TestEnvironment; }
    void cleanup()
    {
        Form12::destroyInstance();
        Startfrm::destroyInstance();
        ActivityRegistry::clear();
        delete env;
        env = nullptr;
    }

    // The window's captions: the labels of both columns, the buttons and the limit of eight
    // characters a field takes.
    void captions()
    {
        open();
        QCOMPARE(w->windowTitle(), QString("Family Names Entry"));
        QCOMPARE(control<QLabel>(w, "Label1_0")->text(), QString("1st Name:"));
        QCOMPARE(control<QLabel>(w, "Label1_2")->text(), QString("3rd Name:"));
        QCOMPARE(control<QLabel>(w, "Label1_8")->text(), QString("9th Name:"));
        QCOMPARE(control<QLabel>(w, "Label1_9")->text(), QString(":10th Name"));
        QCOMPARE(control<QLabel>(w, "Label1_17")->text(), QString(":18th Name"));
        QCOMPARE(control<QPushButton>(w, "Command1")->text(), QString("&Save and Exit"));
        QCOMPARE(control<QPushButton>(w, "Command2")->text(), QString("E&xit"));
        QTest::keyClicks(field(0), "Alexandrina");
        QCOMPARE(field(0)->text(), QString("Alexandr"));
        // A character the names file cannot hold is not taken; accented Latin letters are.
        for (const QChar c : QString::fromUtf8("Zo\u0142\u00e9"))
            QTest::sendKeyEvent(QTest::Click, field(1), Qt::Key_unknown, QString(c), {});
        QCOMPARE(field(1)->text(), QString::fromUtf8("Zo\u00e9"));
        QVERIFY(control<QPushButton>(w, "Command1")->hasFocus());
    }

    // The window has a fixed size, so the window manager draws no resize handle under it that
    // would read as a status bar cut off; the size still follows the main window's.
    void fixedSize()
    {
        open();
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->size(), w->minimumSize());
        QVERIFY(w->width() >= qRound(900 * 0.44));
    }

    // Without a names file the window opens with empty fields and leaves an empty file behind;
    // Exit writes nothing.
    void noFile()
    {
        open();
        for (int i = 0; i < 18; ++i)
            QVERIFY(field(i)->text().isEmpty());
        QTest::keyClicks(field(0), "Anna");
        QTest::mouseClick(control<QPushButton>(w, "Command2"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(env->readFile("FNames.Fil"), QByteArray());
        QVERIFY(QFile::exists(QDir(env->folder()).filePath("FNames.Fil")));
        QVERIFY(env->host.boxes.isEmpty());
    }

    // Each time the main window's command opens it, the window has the focus on Save and Exit
    // and no field highlighted or selected; Tab goes on to Exit and then to the names in order.
    void opensWithFocusOnSaveAndExit()
    {
        QVERIFY(FamilyNamesFile::writeNames(names()));
        ActivityRegistry::registerWindow(
            ToolbarButtons::FamilyNamesEntry, [] { Form12::showModal(); });
        Startfrm *main = Startfrm::instance();
        main->setGeometry(40, 30, 900, 680);
        main->show();
        QList<QStringList> focusPaths;
        QList<bool> anyFieldMarked;
        for (int opening = 0; opening < 2; ++opening) {
            whenModalShown([&](QWidget *) {
                w = Form12::instance();
                if (!QTest::qWaitForWindowActive(w)) {
                    w->close();
                    return;
                }
                bool marked = false;
                for (int i = 0; i < 18; ++i)
                    marked = marked || fieldColor(i) == Yellow || labelColor(i) != Qt::black
                        || field(i)->hasSelectedText();
                anyFieldMarked << marked;
                QStringList path { QApplication::focusWidget()->objectName() };
                for (int step = 0; step < 3; ++step) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    path << QApplication::focusWidget()->objectName();
                }
                focusPaths << path;
                // Left with the focus in a field: the next opening starts on Save and Exit again.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            });
            control<QAction>(main, "mUF")->trigger();
            settle();
            QVERIFY(!Form12::instance()->isVisible());
        }
        const QStringList path { "Command1", "Command2", "Text1_0", "Text1_1" };
        QCOMPARE(focusPaths, QList<QStringList>({ path, path }));
        QCOMPARE(anyFieldMarked, QList<bool>({ false, false }));
        QCOMPARE(FamilyNamesFile::readNames(), names());
    }

    // Only the field in use is yellow with a blue label; none while Save and Exit has the focus.
    void highlight()
    {
        open();
        QTest::mouseClick(field(3), Qt::LeftButton);
        QCOMPARE(fieldColor(3), Yellow);
        QCOMPARE(labelColor(3), Blue);
        QTest::keyClick(field(3), Qt::Key_Tab);
        QCOMPARE(fieldColor(4), Yellow);
        QVERIFY(fieldColor(3) != Yellow);
        QCOMPARE(labelColor(3), QColor(Qt::black));
        control<QPushButton>(w, "Command1")->setFocus();
        QCoreApplication::processEvents();
        for (int i = 0; i < 18; ++i)
            QVERIFY(fieldColor(i) != Yellow);
    }

    // With the 5th and 12th names missing, Save and Exit beeps, says so once, highlights the
    // 5th name's field and writes nothing.
    void missingNames()
    {
        open();
        QStringList list = names();
        list[4].clear();
        list[11].clear();
        typeNames(list);
        control<QPushButton>(w, "Command1")->setFocus();
        QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastTitle(), QString("Save and Exit Command"));
        QCOMPARE(env->host.lastText(), QString("All Names must be Entered\rin Order to Save."));
        QCOMPARE(env->host.boxes.last().spec.icon, MsgIcon::Information);
        QCOMPARE(env->host.sounds, QStringList({ "<beep>" }));
        QVERIFY(w->isVisible());
        QVERIFY(field(4)->hasFocus());
        QCOMPARE(fieldColor(4), Yellow);
        QCOMPARE(env->readFile("FNames.Fil"), QByteArray());
    }

    // Enter in a field saves all eighteen names as typed, blanks included, and closes.
    void saveWithEnter()
    {
        open();
        QStringList list = names();
        list[6] = QStringLiteral("  ");
        typeNames(list);
        QTest::keyClick(field(17), Qt::Key_Return);
        QVERIFY(!w->isVisible());
        const QByteArray b = env->readFile("FNames.Fil");
        QCOMPARE(b.size(), 2304);
        QCOMPARE(b.mid(2176, 10), QByteArray("\x08\x00Rosalind", 10));
        QCOMPARE(FamilyNamesFile::readNames(), list);
        QVERIFY(env->host.boxes.isEmpty());
        QCOMPARE(Cordane1::WorkValue, 0);

        // Opened again, the window shows the stored names.
        open();
        QCOMPARE(field(2)->text(), QString("Carlotta"));
        QCOMPARE(field(6)->text(), QString("  "));
    }

    // Esc leaves without saving what was typed.
    void escapeExits()
    {
        QVERIFY(FamilyNamesFile::writeNames(names()));
        open();
        field(0)->setFocus();
        field(0)->clear();
        QTest::keyClicks(field(0), "Zoe");
        QTest::keyClick(field(0), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QCOMPARE(FamilyNamesFile::readName(1), QString("Anna"));
    }

    // The Options menu's "Save and Exit" saves the names and closes, like its button; its
    // "Exit" closes and keeps the file as it was.
    void optionsMenu_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Save and Exit") << "mOS"
                                       << "Zoe";
        QTest::newRow("Exit") << "mOE"
                              << "Anna";
    }
    void optionsMenu()
    {
        QFETCH(QString, item);
        QFETCH(QString, stored);
        QVERIFY(FamilyNamesFile::writeNames(names()));
        open();
        field(0)->setFocus();
        field(0)->clear();
        QTest::keyClicks(field(0), "Zoe");
        control<QAction>(w, item)->trigger();
        QVERIFY(!w->isVisible());
        QCOMPARE(FamilyNamesFile::readName(1), stored);
        QCOMPARE(FamilyNamesFile::readName(18), QString("Rosalind"));
        QVERIFY(env->host.boxes.isEmpty());
    }

    // Help opens topic 1005 and gives the focus back to the highlighted field, or to Save and
    // Exit when none is highlighted.
    void help()
    {
        open();
        control<QAction>(w, "mH")->trigger();
        QCOMPARE(env->host.helpTopics, QList<int>({ 1005 }));
        QVERIFY(control<QPushButton>(w, "Command1")->hasFocus());
        QTest::mouseClick(field(9), Qt::LeftButton);
        control<QPushButton>(w, "Command2")->setFocus();
        control<QAction>(w, "mH")->trigger();
        QVERIFY(field(9)->hasFocus());
    }

    // A save that cannot be written says so, stays open with the names and keeps the old file.
    void failedSave()
    {
        open();
        typeNames(names());
        {
            FailingWrites guard(FailingWrites::AtOpen);
            QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
        }
        QVERIFY(w->isVisible());
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.boxes.last().spec.icon, MsgIcon::Critical);
        QCOMPARE(env->host.lastTitle(), QString("Save and Exit Command"));
        // Says what failed (the write), without a guess at why.
        QCOMPARE(env->host.lastText(),
            QStringLiteral("The Family Names could not be written to the file \"FNames.Fil\"; "
                           "they have not been saved.\rThey are still in the window, so you can "
                           "try again."));
        QCOMPARE(field(17)->text(), QString("Rosalind"));
    }

    // A names file that cannot be read (a folder in its place) is named when the window opens,
    // and the save says why it does not replace it.
    void unreadableFileIsNeverSavedOver()
    {
        QVERIFY(QDir(env->folder()).mkdir("FNames.Fil"));
        open();
        const QString told = QStringLiteral(
            "The file \"FNames.Fil\" could not be read. Your changes will not be saved over it.");
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastText(), told);
        typeNames(names());
        QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
        QVERIFY(w->isVisible());
        QCOMPARE(env->host.boxes.size(), 2);
        QCOMPARE(env->host.lastTitle(), QString("Save and Exit Command"));
        QCOMPARE(env->host.lastText(), told);
        QVERIFY(QFileInfo(env->folder() + QStringLiteral("/FNames.Fil")).isDir());
    }
};

QTEST_MAIN(TestForm12)
#include "tst_form12.moc"
