// The frames of the dialogs the platform layer opens for the windows: each is a dialog with a
// title bar that offers the close box only (no minimize or maximize button), and each is shown
// at one size that the user cannot change, except the file dialog, which the user may size.
#include "FakeSpellingEngine.h"
#include "PrintDocument.h"
#include "QtHost.h"
#include "SpellChecker.h"
#include "Toolbar.h"
#include "WindowControls.h"
#include "WindowSteps.h"

#include <QDialog>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace pastimo;

namespace {

using Opener = std::function<void(QWidget *owner)>;

} // namespace

Q_DECLARE_METATYPE(Opener)

class TestDialogFrames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each dialog, opened as a window opens it, has the dialog frame and a fixed size (the
    // file dialog alone may be sized).
    void dialogFrame_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<bool>("fixedSize");
        QTest::newRow("message box") << Opener([](QWidget *owner) {
            QtHost().messageBox(
                { MsgIcon::Question, MsgButtons::YesNoCancel, 1, QStringLiteral("Exit"),
                    QStringLiteral("Do you wish to Exit Pastimo?") },
                owner);
        }) << true;
        QTest::newRow("input box") << Opener([](QWidget *owner) {
            QtHost().inputBox(QStringLiteral("There are 2 choices: To count down to 0 and then "
                                             "check your selections, enter total number of "
                                             "Seconds (From 10 to 300) and click OK or press "
                                             "Enter. To just keep tract of time enter 0 and "
                                             "click OK or press Enter."),
                QStringLiteral("Timer Options"), QStringLiteral("60"), { -1, -1 }, owner);
        }) << true;
        QTest::newRow("input box placed") << Opener([](QWidget *owner) {
            QtHost().inputBox(QStringLiteral("Enter Code Now"), QStringLiteral("Code Box"), {},
                { 2800, 1800 }, owner);
        }) << true;
        QTest::newRow("colour dialog")
            << Opener([](QWidget *owner) { QtHost().chooseColor(Qt::blue, owner); }) << true;
        QTest::newRow("font dialog") << Opener([](QWidget *owner) {
            QtHost().chooseFont({ QFont(QStringLiteral("Arial"), 12), Qt::black }, owner);
        }) << true;
        QTest::newRow("page setup") << Opener([](QWidget *owner) {
            QtHost().pageSetup(PrintDocument().pageLayout(), owner);
        }) << true;
        QTest::newRow("print dialog")
            << Opener([](QWidget *owner) { QtHost().printOnPrinter(PrintDocument(), owner); })
            << true;
        QTest::newRow("PDF file choice") << Opener([](QWidget *owner) {
            QtHost().choosePdfFile(QDir::temp().filePath(QStringLiteral("Planner.pdf")), owner);
        }) << false;
        QTest::newRow("toolbar customize") << Opener([](QWidget *owner) {
            Toolbar toolbar(QStringLiteral("Toolbar1"), owner);
            toolbar.setButtons({ { 1, QStringLiteral("Main Menu"), QIcon() },
                { 2, QStringLiteral("Crossword Puzzles"), QIcon() } });
            toolbar.customize();
        }) << true;
        QTest::newRow("spelling check") << Opener([](QWidget *owner) {
            SpellChecker checker(std::make_unique<FakeSpellingEngine>());
            checker.setDialogParent(owner);
            checker.setText(QStringLiteral("teh"));
            checker.checkText();
        }) << true;
    }
    void dialogFrame()
    {
        QFETCH(Opener, open);
        QFETCH(bool, fixedSize);
        QWidget owner;
        owner.setGeometry(40, 30, 640, 480);
        owner.show();
        QString shown;
        bool frame = false;
        bool fixed = false;
        whenModalShown([&](QWidget *dialog) {
            shown = dialog->metaObject()->className();
            frame = hasDialogFrame(dialog, false);
            fixed = dialog->minimumSize() == dialog->maximumSize();
            qobject_cast<QDialog *>(dialog)->reject();
        });
        open(&owner);
        QVERIFY2(!shown.isEmpty(), "no dialog was shown");
        QVERIFY2(frame,
            qPrintable(shown + QStringLiteral(" offers more than the close box in its title bar")));
        QCOMPARE(fixed, fixedSize);
    }
};

QTEST_MAIN(TestDialogFrames)
#include "tst_dialogframes.moc"
