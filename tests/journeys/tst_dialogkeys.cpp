// Keys typed into a window that has the focus go straight to it when no hand-over runs: into every
// standard dialog the program opens, each reached as a user reaches it (the Print to PDF File
// dialog of a printout without a printer, the print dialog, Page Setup, the font and the colour
// dialogs), and into the help window opened over each modal window. What the keys ask is done: a
// file name typed and Return writes the PDF file there, a value typed is taken, Esc closes the
// dialog and the program goes on, and Esc in the help window closes the help window alone: the
// modal window below it stays open, with what the user put into it.
//
// Under X11 the keys go through the X server, as a keyboard types them. Headless the fake host
// answers the program's dialogs, and only the help over the modal windows is walked, with the
// journeys' key steps.
#include "FrameControls.h"
#include "JourneyFixture.h"
#include "Panel3D.h"
#include "Startfrm.h"
#include "WindowChrome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace journey;
using namespace pastimo;

namespace {

// The standard dialogs, each where a user reaches it.
enum class Dialog { PdfFile, Print, PageSetup, Font, Color };

// The modal windows with help of their own.
enum class Modal { SoundInformation, FamilyNames, About, Spelling };

// Qt's own notes on its standard dialogs, which are no fault of the program's: its page setup
// dialog, serving a printer that writes a PDF file (no printer is installed), notes that it is
// meant for the system's printers, and works all the same; the folder list of its file dialog,
// read by the journeys' screen-reader check while it fills, notes rows it has not yet.
bool qtDialogNote(const QString &text)
{
    return text == QLatin1String("QPageSetupDialog: Cannot be used on non-native printers")
        || text.startsWith(QLatin1String("QAccessibleTable::child: Invalid index at: "));
}

// Passes the program's messages on, but for Qt's own notes on its standard dialogs.
class QtDialogNotesFilter
{
public:
    QtDialogNotesFilter() { s_previous = qInstallMessageHandler(&filter); }
    ~QtDialogNotesFilter() { qInstallMessageHandler(s_previous); }
    QtDialogNotesFilter(const QtDialogNotesFilter &) = delete;
    QtDialogNotesFilter &operator=(const QtDialogNotesFilter &) = delete;

private:
    static void filter(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtWarningMsg && qtDialogNote(text))
            return;
        s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

// What came of a dialog opened in a step of the user's.
struct DialogSeen
{
    Outcome opening; // the step that opened it
    QString className; // of the dialog, empty when none opened
    QString name; // its objectName
    QString inside; // what went wrong while it was open, empty when nothing did
    QString closeBoxFailed;
};

// Takes the step `open` (given the state it leads to: the dialog came and went), and runs
// `inside` on the modal dialog it opens while that is open; `inside` tells what went wrong. A
// dialog that `inside` leaves open is closed by its close box.
DialogSeen throughDialog(const std::function<Outcome(const std::function<bool()> &)> &open,
    const std::function<QString(QWidget *)> &inside)
{
    DialogSeen result;
    bool shown = false;
    const auto seen = runOpeningModal(
        [&] {
            result.opening = open([&shown] { return shown && !QApplication::activeModalWidget(); });
        },
        [&](QWidget *dialog) {
            shown = true;
            result.className = QString::fromLatin1(dialog->metaObject()->className());
            result.name = dialog->objectName();
            if (!keepsFocus(dialog))
                result.inside = QStringLiteral("the dialog does not keep the focus (%1)")
                                    .arg(userInput::focusReport());
            else
                result.inside = inside(dialog);
        });
    if (seen)
        result.closeBoxFailed = seen->closeBoxFailed;
    return result;
}

// Keys typed into a dialog that has the focus, until it closes; why not, when it stays open.
QString typeUntilClosed(QWidget *dialog, const QString &keys)
{
    const QPointer<QWidget> kept(dialog);
    return userInput::typeAhead(keys, [kept] { return !kept || !kept->isVisible(); }).why;
}

// The one line edit the print dialog shows: where it prints to when it prints into a file.
QLineEdit *outputFileBox(QWidget *dialog)
{
    QLineEdit *found = nullptr;
    for (QLineEdit *box : dialog->findChildren<QLineEdit *>())
        if (box->isVisible() && box->isEnabled()) {
            if (found)
                return nullptr;
            found = box;
        }
    return found;
}

// Whether a file is a PDF file.
bool isPdf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

QString modalName(Modal modal)
{
    switch (modal) {
    case Modal::SoundInformation:
        return QStringLiteral("Form2");
    case Modal::FamilyNames:
        return QStringLiteral("Form12");
    case Modal::About:
        return QStringLiteral("About1");
    case Modal::Spelling:
        return QStringLiteral("SpellCheckDialog");
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Dialog)
Q_DECLARE_METATYPE(Modal)

class TestDialogKeys : public JourneyFixture
{
    Q_OBJECT

private:
    // The daily planner with an appointment typed in, and its print preview open, as a user
    // opens it: the planner's Print with an entry to print. Null when it does not open.
    static ChromeWindow *plannerPreview(Program &p, QString *why)
    {
        ChromeWindow *w = openFromMain(p, ToolbarButtons::DailyPlanner, why);
        if (!w)
            return nullptr;
        auto *slot = control<QLineEdit>(w, "Text2_0");
        Outcome step = userInput::mouseClick(slot, Qt::LeftButton);
        if (step)
            step = userInput::typeAhead(userInput::keyNames(QStringLiteral("Dentist")),
                [slot] { return slot->text() == QLatin1String("Dentist"); });
        auto *preview = control<QWidget>(w, "SSPanel80");
        if (step)
            step = userInput::typeAhead(QStringLiteral("Alt+P"),
                [preview] { return preview->isVisible() && !QApplication::activeModalWidget(); });
        *why = step.why;
        return step ? w : nullptr;
    }

private slots:
    void standardDialogs_data()
    {
        QTest::addColumn<Dialog>("dialog");
        // The keys typed into the dialog ("%1" stands for the keys of a file's path); none
        // other than Esc take what the dialog offers.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("taken");
        QTest::newRow("Print to PDF File: a file name typed, Return")
            << Dialog::PdfFile << "Ctrl+A %1 Return" << true;
        QTest::newRow("Print to PDF File: BackSpace, Esc")
            << Dialog::PdfFile << "BackSpace Esc" << false;
        QTest::newRow("print dialog: an output file typed, Return")
            << Dialog::Print << "Ctrl+A %1 Return" << true;
        QTest::newRow("print dialog: Esc") << Dialog::Print << "Esc" << false;
        QTest::newRow("Page Setup: Tab, Tab, Down to Landscape, Return")
            << Dialog::PageSetup << "Tab Tab Down Return" << true;
        QTest::newRow("Page Setup: Tab, Tab, Down to Landscape, Esc")
            << Dialog::PageSetup << "Tab Tab Down Esc" << false;
        QTest::newRow("font: Alt+S, a size typed, Return")
            << Dialog::Font << "Alt+S Ctrl+A 1 8 Return" << true;
        QTest::newRow("font: Alt+S, a size typed, Esc")
            << Dialog::Font << "Alt+S Ctrl+A 1 8 Esc" << false;
        QTest::newRow("colour: Alt+H, a colour typed, Return")
            << Dialog::Color << "Alt+H Ctrl+A # 3 3 6 6 9 9 Return" << true;
        QTest::newRow("colour: Alt+H, a colour typed, Esc")
            << Dialog::Color << "Alt+H Ctrl+A # 3 3 6 6 9 9 Esc" << false;
    }
    // Each standard dialog the program opens, reached as a user reaches it, takes the keys typed
    // into it at once: what they choose is taken (a PDF file written where the file name typed
    // says, the print dialog's output file printed, Landscape, a font size, a colour), and Esc
    // closes the dialog with nothing taken. The window in front takes the keys typed next.
    void standardDialogs()
    {
        QFETCH(Dialog, dialog);
        QFETCH(QString, keys);
        QFETCH(bool, taken);
        if (!userInput::canTypeAhead())
            QSKIP("the program's own dialogs show only under X11, where keys go through the X "
                  "server");
        Program &p = program();
        const auto asBefore = qScopeGuard([&p] {
            p.host.realDialogs = false;
            p.host.noPrinter = false;
        });
        p.host.realDialogs = true;
        p.host.noPrinter = dialog == Dialog::PdfFile;
        const QtDialogNotesFilter qtNotes;
        QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/pastimo-pdf-XXXXXX"));
        QVERIFY(folder.isValid());
        const QString path = QDir(folder.path()).filePath(QStringLiteral("Today.pdf"));
        keys.replace(QLatin1String("%1"), userInput::keyNames(path));

        QString why;
        QWidget *front = nullptr;
        std::function<Outcome(const std::function<bool()> &)> open;
        switch (dialog) {
        case Dialog::PdfFile:
            // Date Function's Print, with no printer: the page goes into a PDF file.
            front = openFromMain(p, ToolbarButtons::DateFunction, &why);
            QVERIFY2(front, qPrintable(why));
            QVERIFY(keepsFocus(front));
            open = [](const std::function<bool()> &over) {
                return userInput::typeAhead(QStringLiteral("Alt+P"), over);
            };
            break;
        case Dialog::Print:
        case Dialog::PageSetup:
        case Dialog::Font: {
            front = plannerPreview(p, &why);
            QVERIFY2(front, qPrintable(why));
            const char *button = dialog == Dialog::Print ? "SSCommand80_4"
                : dialog == Dialog::PageSetup            ? "SSCommand80_1"
                                                         : "SSCommand80_0";
            auto *pressed = control<QPushButton>(front, QString::fromLatin1(button));
            open = [pressed](const std::function<bool()> &) {
                return userInput::mouseClick(pressed, Qt::LeftButton);
            };
            break;
        }
        case Dialog::Color:
            // The main window's Options > Background Color; its question is answered Yes.
            front = p.main;
            p.host.answers << MsgAnswer::Yes;
            open = [](const std::function<bool()> &over) {
                return userInput::typeAhead(QStringLiteral("Alt+O B"), over);
            };
            break;
        }
        const QColor background = p.main->centralWidget()->palette().color(QPalette::Window);
        QString offered;
        const DialogSeen seen = throughDialog(open, [&](QWidget *shown) -> QString {
            if (dialog == Dialog::PdfFile)
                if (auto *name = shown->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    offered = name->selectedText();
            if (dialog == Dialog::Print) {
                // The user clicks into the output file's box first.
                QLineEdit *box = outputFileBox(shown);
                if (!box)
                    return QStringLiteral("the print dialog shows no one output file box");
                if (const Outcome clicked = userInput::mouseClick(box, Qt::LeftButton); !clicked)
                    return clicked.why;
            }
            return typeUntilClosed(shown, keys);
        });
        VERIFY_STEP(seen.opening);
        QVERIFY2(!seen.className.isEmpty(), "no dialog opened");
        QVERIFY2(seen.inside.isEmpty(),
            qPrintable(QStringLiteral("%1: %2").arg(seen.className, seen.inside)));
        QVERIFY2(seen.closeBoxFailed.isEmpty(), qPrintable(seen.closeBoxFailed));
        // What a screen reader heard in the dialog is another journey's matter (the fixture
        // checks the program's windows): told here, and left out of this one.
        QStringList readingFaults;
        for (const QString &fault : takeFocusReadingFaults()) {
            if (fault.startsWith(seen.name + QStringLiteral(" (focus on ")))
                qInfo("In %s a screen reader hears: %s", qPrintable(seen.className),
                    qPrintable(fault));
            else
                readingFaults << fault;
        }
        QVERIFY2(readingFaults.isEmpty(), qPrintable(readingFaults.join(QLatin1String("; "))));

        switch (dialog) {
        case Dialog::PdfFile:
            QCOMPARE(seen.className, QStringLiteral("QFileDialog"));
            QCOMPARE(offered, QStringLiteral("Pastimo.pdf"));
            QCOMPARE(p.host.pdfFileOffers.size(), 1);
            QVERIFY2(isPdf(path) == taken, qPrintable(path));
            break;
        case Dialog::Print:
            QCOMPARE(seen.className, QStringLiteral("QPrintDialog"));
            QVERIFY2(isPdf(path) == taken, qPrintable(path));
            break;
        case Dialog::PageSetup:
            QCOMPARE(control<Panel3D>(front, "Panel3D80_2")->caption().trimmed(),
                taken ? QStringLiteral("Landscape") : QStringLiteral("Portrait"));
            break;
        case Dialog::Font:
            QCOMPARE(control<Panel3D>(front, "Panel3D80_1")->caption().trimmed(),
                taken ? QStringLiteral("18") : QStringLiteral("10"));
            break;
        case Dialog::Color:
            QCOMPARE(p.main->centralWidget()->palette().color(QPalette::Window),
                taken ? QColor(0x33, 0x66, 0x99) : background);
            break;
        }
        if (!taken)
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
        // The program goes on in the window in front, which takes the keys typed next: its
        // Options menu, or the preview's Esc (the planner's menus are off under it).
        QVERIFY2(checkInFrontAgain(front).isEmpty(), qPrintable(checkInFrontAgain(front)));
        if (dialog == Dialog::Print || dialog == Dialog::PageSetup || dialog == Dialog::Font) {
            auto *preview = control<QWidget>(front, "SSPanel80");
            VERIFY_STEP(userInput::typeAhead(
                QStringLiteral("Esc"), [preview] { return !preview->isVisible(); }));
        } else {
            VERIFY_STEP(optionsMenuTakesKeys(front));
        }
    }

    void helpOverModalWindows_data()
    {
        QTest::addColumn<Modal>("modal");
        // The keys that open it in the window it comes from (the main window, or the planner
        // with a misspelt appointment typed), and its menu item there, for the headless run.
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("item");
        QTest::newRow("Sound Information: Alt+U S") << Modal::SoundInformation << "Alt+U S"
                                                    << "mUSd";
        QTest::newRow("Family Names Entry: Alt+U F") << Modal::FamilyNames << "Alt+U F"
                                                     << "mUF";
        QTest::newRow("About: Alt+H A") << Modal::About << "Alt+H A"
                                        << "mHA";
        QTest::newRow("planner's spelling check: Alt+K") << Modal::Spelling << "Alt+K"
                                                         << "mOSpell";
    }
    // In a modal window with something put in (a sound chosen, a name or a word typed), F1 opens
    // the help window over it, and Esc closes the help window: the modal window stays open, in
    // front again, with what the user put in, and nothing is saved or discarded (the window is
    // then closed by its close box). Under X11 the keys go through the X server, one burst each.
    void helpOverModalWindows()
    {
        QFETCH(Modal, modal);
        QFETCH(QString, opening);
        QFETCH(QString, item);
        Program &p = program();
        const bool throughServer = userInput::canTypeAhead();
        QWidget *from = p.main;
        if (modal == Modal::Spelling) {
            const Outcome added = plannerWithMisspeltEntry(p);
            VERIFY_STEP(added);
            from = shownChromeWindow();
        }
        QString problem = QStringLiteral("the modal window did not open");
        QString putIn;
        QString keptAfterHelp;
        bool shown = false;
        QStringList written;
        Outcome opened;
        const auto seen = runOpeningModal(
            [&] {
                opened = throughServer ? userInput::typeAhead(opening,
                             [&shown] { return shown && !QApplication::activeModalWidget(); })
                                       : chooseMenuItem(from, item);
            },
            [&](QWidget *window) {
                shown = true;
                // (Opening the window makes its file where there is none.)
                const FolderSnapshot before = snapshot(p.env);
                problem = helpOver(window, modal, throughServer, &putIn, &keptAfterHelp);
                // Nothing was saved meanwhile.
                written = changedFiles(before, snapshot(p.env));
            });
        VERIFY_STEP(opened);
        QVERIFY2(seen, "no modal window opened");
        QCOMPARE(seen->name, modalName(modal));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(seen->closeBoxFailed.isEmpty(), qPrintable(seen->closeBoxFailed));
        QCOMPARE(keptAfterHelp, putIn);
        QCOMPARE(written, QStringList());
    }

private:
    // The daily planner opened and a misspelt appointment typed, for its spelling check.
    static Outcome plannerWithMisspeltEntry(Program &p)
    {
        QString why;
        ChromeWindow *w = openFromMain(p, ToolbarButtons::DailyPlanner, &why);
        if (!w)
            return { why };
        if (!keepsFocus(w))
            return { QStringLiteral("the planner does not keep the focus (%1)")
                         .arg(userInput::focusReport()) };
        const Outcome typed = typedInto(control<QLineEdit>(w, "Text2_0"),
            QStringLiteral("Shift+M L I K"), QStringLiteral("Mlik"));
        settle();
        return typed;
    }

    // What a user puts into a modal window before asking for help: a choice, a name, a word.
    // Gives back how the window shows it.
    static QString putInto(QWidget *window, Modal modal, QString *why)
    {
        switch (modal) {
        case Modal::SoundInformation:
            *why = userInput::mouseClick(
                control<QRadioButton>(window, "Option3D1_1"), Qt::LeftButton)
                       .why;
            break;
        case Modal::FamilyNames:
            *why = typedInto(control<QLineEdit>(window, "Text1_0"),
                QStringLiteral("Ctrl+A Shift+Z E D"), QStringLiteral("Zed"), true)
                       .why;
            break;
        case Modal::Spelling:
            *why = typedInto(control<QLineEdit>(window, "ChangeTo"),
                QStringLiteral("Ctrl+A Shift+M I L K"), QStringLiteral("Milk"), true)
                       .why;
            break;
        case Modal::About:
            return shownOf(window, modal);
        }
        settle();
        return shownOf(window, modal);
    }

    // How a modal window shows what the user put in.
    static QString shownOf(QWidget *window, Modal modal)
    {
        switch (modal) {
        case Modal::SoundInformation:
            return control<QRadioButton>(window, "Option3D1_1")->isChecked()
                ? QStringLiteral("Beep chosen")
                : QStringLiteral("Beep not chosen");
        case Modal::FamilyNames:
            return control<QLineEdit>(window, "Text1_0")->text();
        case Modal::Spelling:
            return control<QLineEdit>(window, "ChangeTo")->text();
        case Modal::About:
            break;
        }
        return window->isVisible() ? QStringLiteral("open") : QStringLiteral("closed");
    }

    // In the open modal window: something put in, F1, then Esc in the help window. What went
    // wrong, empty when nothing did.
    static QString helpOver(
        QWidget *window, Modal modal, bool throughServer, QString *putIn, QString *kept)
    {
        if (!keepsFocus(window))
            return QStringLiteral("%1 does not keep the focus (%2)")
                .arg(window->objectName(), userInput::focusReport());
        QString why;
        *putIn = putInto(window, modal, &why);
        if (!why.isEmpty())
            return why;
        if (!keepsFocus(window))
            return QStringLiteral("%1 does not keep the focus after the input (%2)")
                .arg(window->objectName(), userInput::focusReport());
        const auto helpInFront = [] {
            QWidget *help = helpWindow();
            return help && help->isVisible() && QApplication::activeWindow() == help;
        };
        const Outcome f1 = throughServer ? userInput::typeAhead(QStringLiteral("F1"), helpInFront)
                                         : pressKey(window, Qt::Key_F1);
        if (!f1)
            return QStringLiteral("F1: ") + f1.why;
        QWidget *help = helpWindow();
        if (!help || !help->isVisible() || !keepsFocus(help))
            return QStringLiteral("F1 brought no help window in front (%1)")
                .arg(userInput::focusReport());
        // The modal window is watched through the whole bound: an Esc that comes to it late
        // (held, then sent on when the help window has gone) fails as well.
        Outcome esc;
        const bool stayed = staysShownThrough(window, [&] {
            esc = throughServer
                ? userInput::typeAhead(QStringLiteral("Esc"), [help] { return !help->isVisible(); })
                : pressEscape(help);
        });
        if (!esc)
            return QStringLiteral("Esc in the help window: ") + esc.why;
        if (help->isVisible())
            return QStringLiteral("Esc left the help window open");
        if (!stayed)
            return QStringLiteral("%1 closed with the help window").arg(window->objectName());
        if (const QString problem = checkInFrontAgain(window); !problem.isEmpty())
            return problem + QStringLiteral(" after its help closed");
        *kept = shownOf(window, modal);
        return {};
    }
};

QTEST_MAIN(TestDialogKeys)
#include "tst_dialogkeys.moc"
