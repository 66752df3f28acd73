// The thoughts window: Start and Next, the all-shown notice, the humorous rest of the story,
// a missing or empty file, copy, the search, the display font and colours with their records,
// and the print preview.
#include "ActivityRegistry.h"
#include "ChromeTestSeam.h"
#include "Colors.h"
#include "ControlEvents.h"
#include "Cordane1.h"
#include "FailingWrites.h"
#include "FakeHost.h"
#include "Form10.h"
#include "Form10TestSeam.h"
#include "FrameControls.h"
#include "Panel3D.h"
#include "PrintDocument.h"
#include "PrintPreviewPanel.h"
#include "PrintedText.h"
#include "RandomTestSeam.h"
#include "ScreenReader.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "Twips.h"
#include "WindowControls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace pastimo;
using namespace Cordane1;

namespace {

const QByteArray ThreeThoughts = "\"First*thought\"\r\n\"Second thought\"\r\n\"Third thought\"\r\n";
const QByteArray TwoJokes = "\"Why did the*hen cross?\",\"To get across.\"\r\n"
                            "\"Knock knock.\",\"Who is there?\"\r\n";

QString record(const QByteArray &file, int number)
{
    const QByteArray r = file.mid((number - 1) * 20, 20);
    if (r.size() < 2)
        return QString();
    const int length = quint8(r[0]) | (quint8(r[1]) << 8);
    return QString::fromLatin1(r.mid(2, length));
}

} // namespace

class TestForm10 : public QObject, private WindowFinders<Form10>
{
    Q_OBJECT
private:
    TestEnvironment *env = nullptr;

    // Display Font: the user picks a 12-point font whose name is longer than its record holds.
    void chooseLongFontName()
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setFamily(QStringLiteral("A Very Long Font Family Name"));
        font.setPointSizeF(12);
        env->host.fontAnswers << FontChoice { font, Qt::black };
        item("mODD")->trigger();
    }
    PrintPreviewPanel *preview() const { return find<PrintPreviewPanel>("SSPanel80"); }
    QLineEdit *searchBox() const { return find<QLineEdit>("Text1"); }
    void open(int mode)
    {
        Startfrm *main = Startfrm::instance();
        main->setGeometry(40, 30, 900, 680);
        main->show();
        QCoreApplication::processEvents();
        ThoughtMode = qint16(mode);
        w = Form10::instance();
        w->Show();
        QCoreApplication::processEvents();
    }
    void click(QPushButton *button)
    {
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Alt and a letter, on the control with the focus, with the pressed button let go at once.
    void altKey(Qt::Key key)
    {
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : w, key, Qt::AltModifier);
        endAccessKeyPresses();
        runPendingFocusSteps(w);
    }
    QStringList titles() const
    {
        QStringList t;
        for (const FakeHost::Box &b : env->host.boxes)
            t << b.spec.title;
        return t;
    }

private slots:
    void init()
    {
        env = new TestEnvironment;
        DisplayMode = SmallerDisplay;
        env->writeFile(QStringLiteral("Thought1.Fil"), ThreeThoughts);
        env->writeFile(QStringLiteral("Thought2.Fil"), TwoJokes);
        RandomTestSeam::setState(3);
    }
    void cleanup()
    {
        ActivityRegistry::clear();
        Form10::destroyInstance();
        Startfrm::destroyInstance();
        delete env;
        env = nullptr;
        w = nullptr;
    }

    // Opened for general thoughts: the design text, Start, copy and print off until the first
    // thought; Start becomes Next and the menu items swap; each thought shows centred.
    void startAndNext()
    {
        open(0);
        QCOMPARE(w->windowTitle(), QStringLiteral("General Thoughts"));
        QCOMPARE(label("Label1")->text(), QStringLiteral("Display Area"));
        QCOMPARE(button("Command1")->text(), QStringLiteral("&Start"));
        QVERIFY(!button("Command2")->isEnabled());
        QVERIFY(!item("mOCop")->isEnabled());
        QVERIFY(!toolbarButton(sideToolbar(w), Form10::CopySideButton)->isEnabled());
        QVERIFY(item("mOS")->isVisible() && !item("mON")->isVisible());
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("General Thoughts"));
        click(button("Command1"));
        QCOMPARE(button("Command1")->text(), QStringLiteral("&Next"));
        QVERIFY(!item("mOS")->isVisible() && item("mON")->isVisible());
        QVERIFY(button("Command2")->isEnabled() && item("mOCop")->isEnabled()
            && item("mOP")->isEnabled());
        QVERIFY(toolbarButton(sideToolbar(w), Form10::PrintSideButton)->isEnabled());
        // The fixture's thoughts as the display shows them: "*" is a line break.
        const QStringList displayed { QStringLiteral("First\nthought"),
            QStringLiteral("Second thought"), QStringLiteral("Third thought") };
        const QStringList held { QStringLiteral("First\rthought"), QStringLiteral("Second thought"),
            QStringLiteral("Third thought") };
        const int shown = Form10TestSeam::thoughts(w).currentThought();
        QVERIFY(shown >= 1 && shown <= 3);
        QCOMPARE(label("Label1")->text(), displayed.at(shown - 1));
        QVERIFY(qAbs(label("Label1")->x() + label("Label1")->width() / 2
                    - panel("Panel3D2")->width() / 2)
            <= 1);
        // Edit > Copy copies the thought exactly as held.
        item("mOCop")->trigger();
        QCOMPARE(env->host.clipboard, held.at(shown - 1));
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Copy Option"));
        QCOMPARE(env->host.lastText(),
            QStringLiteral("Thought has been copied to the Windows Clipboard."));
        // The popup offers Copy and switches the Copy side button off until the next thought.
        Form10TestSeam::ShowPopupMenu(w);
        QVERIFY(item("mOCopy")->isVisible());
        QVERIFY(!toolbarButton(sideToolbar(w), Form10::CopySideButton)->isEnabled());
        optionsMenu(w)->hide();
        QTRY_VERIFY(!item("mOCopy")->isVisible());
        click(button("Command1"));
        QVERIFY(toolbarButton(sideToolbar(w), Form10::CopySideButton)->isEnabled());
        // Help shows the thoughts topic.
        ChromeTestSeam::mH_Click(w);
        QCOMPARE(env->host.helpTopics, QList<int> { 2007 });
    }

    // Three thoughts show once each; the fourth click shows the notice first, then a thought of
    // the new cycle.
    void threeThoughtsThenTheNotice_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("kind");
        QTest::newRow("general") << 0 << QStringLiteral("Thoughts");
        QTest::newRow("humorous") << 1 << QStringLiteral("Humorous Thoughts");
    }
    void threeThoughtsThenTheNotice()
    {
        QFETCH(int, mode);
        QFETCH(QString, kind);
        if (mode == 1)
            env->writeFile(QStringLiteral("Thought2.Fil"),
                TwoJokes + "\"Third joke\",\"Third punch line\"\r\n");
        open(mode);
        QSet<int> shown;
        for (int i = 0; i < 3; ++i) {
            button("Command1")->click();
            shown << Form10TestSeam::thoughts(w).currentThought();
            if (mode == 1)
                button("Command4")->click();
        }
        QCOMPARE(shown, (QSet<int> { 1, 2, 3 }));
        QVERIFY(env->host.boxes.isEmpty());
        button("Command1")->click();
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Thoughts Function"));
        QCOMPARE(env->host.lastText(),
            QStringLiteral("All %1 have been displayed!\rProgram will begin randomly selecting "
                           "\rfrom all %1 again.")
                .arg(kind));
        QCOMPARE(env->host.boxes.last().spec.icon, MsgIcon::Information);
        QCOMPARE(Form10TestSeam::shownCount(Form10TestSeam::thoughts(w)), 1);
    }

    // Opened for general thoughts, the window (and so each box it shows) bears the program's
    // icon in its title bar.
    void generalThoughtsBearTheProgramIcon()
    {
        QPixmap picture(16, 16);
        picture.fill(Qt::darkGreen);
        QApplication::setWindowIcon(QIcon(picture));
        open(0);
        const QIcon shown = w->windowIcon();
        QApplication::setWindowIcon(QIcon());
        QVERIFY(!shown.isNull());
    }

    // Humorous thoughts: Next stays off until the rest of the story was shown, in light blue in
    // the lower panel; no print, search or copy.
    void humorousNextLock()
    {
        open(1);
        QCOMPARE(w->windowTitle(), QStringLiteral("Humorous Thoughts"));
        QVERIFY(!button("Command2")->isVisible());
        QVERIFY(panel("Panel3D5")->isVisible());
        QCOMPARE(button("Command4")->text(), QStringLiteral("&The Rest of the Story"));
        QVERIFY(!button("Command4")->isEnabled());
        QVERIFY(
            !item("mOSr")->isVisible() && !item("mODD")->isVisible() && item("mOL")->isVisible());
        QVERIFY(!find<QMenu>("mEdit")->menuAction()->isEnabled());
        QVERIFY(!toolbarButton(sideToolbar(w), 3)->isVisible());
        QVERIFY(toolbarButton(sideToolbar(w), 6)->isVisible());
        click(button("Command1"));
        QVERIFY(!button("Command1")->isEnabled());
        QVERIFY(!item("mON")->isEnabled());
        QVERIFY(item("mORest")->isEnabled());
        QVERIFY(panel("Panel3D4")->caption().isEmpty());
        click(button("Command4"));
        // The fixture's rest of the story of each joke.
        const QStringList rests { QStringLiteral("To get across."),
            QStringLiteral("Who is there?") };
        const int joke = Form10TestSeam::thoughts(w).currentThought();
        QVERIFY(joke == 1 || joke == 2);
        QCOMPARE(panel("Panel3D4")->caption(), rests.at(joke - 1));
        QCOMPARE(panel("Panel3D4")->foreColor(), colorFromNumber(QBColor(9)));
        QVERIFY(button("Command1")->isEnabled() && !button("Command4")->isEnabled());
        QVERIFY(item("mON")->isEnabled() && !item("mORest")->isEnabled());
        click(button("Command1"));
        QVERIFY(panel("Panel3D4")->caption().isEmpty());
    }

    // A missing or empty thoughts file shows the loading error once and closes the window; the
    // main window comes back.
    void unloadableFileClosesTheWindow_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("empty");
        QTest::newRow("general missing") << 0 << false;
        QTest::newRow("humorous missing") << 1 << false;
        QTest::newRow("general empty") << 0 << true;
        QTest::newRow("humorous empty") << 1 << true;
    }
    void unloadableFileClosesTheWindow()
    {
        QFETCH(int, mode);
        QFETCH(bool, empty);
        const QString name
            = mode == 0 ? QStringLiteral("Thought1.Fil") : QStringLiteral("Thought2.Fil");
        QFile::remove(QDir(env->folder()).filePath(name));
        if (empty)
            env->writeFile(name, "\r\n");
        open(mode);
        QCOMPARE(titles(), QStringList { QStringLiteral("Loading Error") });
        QCOMPARE(env->host.boxes.last().spec.icon, MsgIcon::Critical);
        QVERIFY(env->host.lastText().startsWith(
            QStringLiteral("The files used by this activity cannot be loaded.")));
        QVERIFY(!ChromeTestSeam::isLoaded(w));
        QVERIFY(!w->isVisible());
        QVERIFY(Startfrm::instance()->isVisible());
        QCOMPARE(ActivityMode, qint16(0));
    }

    // The search shows match after match, then tells there are no more; New asks for text;
    // found thoughts count as shown; closing leaves the found thought and print on.
    void searchMatchAfterMatch()
    {
        open(0);
        click(button("Command4"));
        QVERIFY(panel("Panel3D3")->isVisible());
        QVERIFY(item("mOSr")->isChecked());
        QVERIFY(!button("Command1")->isEnabled() && !button("Command2")->isEnabled());
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Search"));
        QCoreApplication::processEvents();
        QCOMPARE(button("Command5")->text(), QStringLiteral("&Begin"));
        click(button("Command5"));
        QCOMPARE(panel("Panel3D2")->caption(), QStringLiteral("Please Enter Search Text!"));
        QCOMPARE(panel("Panel3D2")->foreColor(), colorFromNumber(QBColor(12)));
        QTest::keyClicks(searchBox(), QStringLiteral("THOUGHT"));
        QTest::keyClick(searchBox(), Qt::Key_Return);
        QCOMPARE(Form10TestSeam::thoughts(w).currentThought(), 1);
        QCOMPARE(label("Label1")->text(), QStringLiteral("First\nthought"));
        QCOMPARE(button("Command5")->text(), QStringLiteral("&Next"));
        QVERIFY(button("Command2")->isEnabled());
        click(button("Command5"));
        QCOMPARE(Form10TestSeam::thoughts(w).currentThought(), 2);
        click(button("Command5"));
        QCOMPARE(Form10TestSeam::thoughts(w).currentThought(), 3);
        click(button("Command5"));
        QCOMPARE(panel("Panel3D2")->caption(), QStringLiteral("No Additional Matches were Found!"));
        QVERIFY(!label("Label1")->isVisible());
        QVERIFY(!button("Command2")->isEnabled());
        QCOMPARE(button("Command5")->text(), QStringLiteral("&New"));
        click(button("Command5"));
        QVERIFY(searchBox()->text().isEmpty());
        QCOMPARE(panel("Panel3D2")->caption(), QStringLiteral("Please Enter Search Text!"));
        QTest::keyClicks(searchBox(), QStringLiteral("nowhere"));
        click(button("Command5"));
        QCOMPARE(panel("Panel3D2")->caption(), QStringLiteral("No Matches were Found!"));
        click(button("Command5"));
        QCOMPARE(button("Command5")->text(), QStringLiteral("&Begin"));
        QTest::keyClicks(searchBox(), QStringLiteral("second"));
        click(button("Command5"));
        QCOMPARE(Form10TestSeam::thoughts(w).currentThought(), 2);
        QTest::keyClick(searchBox(), Qt::Key_Escape);
        QVERIFY(!panel("Panel3D3")->isVisible());
        QVERIFY(w->isVisible());
        QVERIFY(!item("mOSr")->isChecked());
        QVERIFY(button("Command1")->isEnabled() && button("Command2")->isEnabled());
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("General Thoughts"));
        QCOMPARE(Form10TestSeam::shownCount(Form10TestSeam::thoughts(w)), 3);
        // Every thought was shown by the search: the next thought starts a new cycle.
        button("Command1")->click();
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Thoughts Function"));
    }

    // A 72-point font is shrunk until 27 letters "N" fit the display area, with the message; a
    // font colour equal to the display area's is refused and changes nothing.
    void displayFontFit()
    {
        open(0);
        QFont big(QStringLiteral("Liberation Serif"));
        big.setPointSizeF(72);
        env->host.fontAnswers << FontChoice { big, colorFromNumber(0x800000) };
        item("mODD")->trigger();
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Font Size Reduction Routine"));
        QCOMPARE(env->host.lastText(),
            QStringLiteral("Selected font size is too large for thoughts to display properly.\r"
                           "Font size will be reduced."));
        const double size = label("Label1")->font().pointSizeF();
        QVERIFY(size < 72);
        QCOMPARE(label("Label1")->font().family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(label("Label1")->text(), QStringLiteral("Display Area"));
        QLabel probe;
        probe.setFont(label("Label1")->font());
        probe.setText(QString(27, QLatin1Char('N')));
        probe.adjustSize();
        QVERIFY(pixelsToTwips(probe.width()) <= pixelsToTwips(panel("Panel3D2")->width()) - 100);
        QFont bigger = label("Label1")->font();
        bigger.setPointSizeF(size + 0.5);
        probe.setFont(bigger);
        probe.adjustSize();
        QVERIFY(pixelsToTwips(probe.width()) > pixelsToTwips(panel("Panel3D2")->width()) - 100);
        QCOMPARE(ChromeTestSeam::colorsDirty(w), qint16(1));
        QCOMPARE(PrintFontColor, QString::number(0x800000));

        // The display area is white: a white font is refused.
        ChromeTestSeam::setColorsDirty(w, 0);
        env->host.fontAnswers << FontChoice { big, Qt::white };
        item("mODD")->trigger();
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Color Conflict"));
        QCOMPARE(env->host.lastText(),
            QStringLiteral("Color selected will cause both the\rPanel and Font color to be the "
                           "same.\rThis would make the words disappear."));
        QCOMPARE(label("Label1")->font().pointSizeF(), size);
        QCOMPARE(ChromeTestSeam::colorsDirty(w), qint16(0));
    }

    // Exit after a font change asks about saving; Yes writes the colour and font records, and
    // the next opening shows them. The close box asks too.
    void displaySettingsSaved()
    {
        open(0);
        QFont arial(QStringLiteral("Liberation Sans"));
        arial.setPointSizeF(16.5);
        arial.setItalic(true);
        env->host.fontAnswers << FontChoice { arial, colorFromNumber(0x80) };
        item("mODD")->trigger();
        env->host.answers << MsgAnswer::Yes;
        env->host.colorAnswers << colorFromNumber(0xC0FFC0);
        item("mOC")->trigger();
        item("mOE")->trigger();
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Color Changes"));
        QCOMPARE(env->host.lastText(),
            QStringLiteral("Save changes made to Panel and or Display Font or Color?"));
        const QByteArray file = env->readFile(QStringLiteral("GColor2.Fil"));
        QCOMPARE(record(file, 1), QString::number(0xC0FFC0));
        QCOMPARE(record(file, 2), QString::number(0x80));
        QCOMPARE(record(file, 3), QStringLiteral("Liberation Sans"));
        QCOMPARE(record(file, 4), QStringLiteral("16.5"));
        QCOMPARE(record(file, 31), QStringLiteral("False"));
        QCOMPARE(record(file, 32), QStringLiteral("True"));
        QVERIFY(!w->isVisible());

        env->host.boxes.clear();
        w->Show();
        QCoreApplication::processEvents();
        QCOMPARE(label("Label1")->font().pointSizeF(), 16.5);
        QVERIFY(label("Label1")->font().italic());
        QCOMPARE(backColor(panel("Panel3D2")), colorFromNumber(0xC0FFC0));
        QCOMPARE(PrintFontColor, QString::number(0x80));

        // The close box asks as well; No keeps the stored colour.
        env->host.answers << MsgAnswer::No << MsgAnswer::No;
        item("mOC")->trigger();
        QCOMPARE(backColor(panel("Panel3D2")), backColor(label("Label2")));
        w->close();
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Color Changes"));
        QVERIFY(!w->isVisible());
        QCOMPARE(
            record(env->readFile(QStringLiteral("GColor2.Fil")), 1), QString::number(0xC0FFC0));
    }

    // Unusable records give the fallbacks: white area, black text, size 14.
    void fallbacks()
    {
        env->writeFile(QStringLiteral("GColor2.Fil"), QByteArray(80, '\0'));
        open(0);
        QCOMPARE(backColor(panel("Panel3D2")), QColor(Qt::white));
        QCOMPARE(label("Label1")->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(label("Label1")->font().pointSizeF(), 14.0);
    }

    // A font name longer than its record holds is not saved, and the user is told.
    void longFontNameIsTold()
    {
        open(0);
        chooseLongFontName();
        item("mOE")->trigger();
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Display Font"));
        QVERIFY(env->host.lastText().contains(QStringLiteral("A Very Long Font Family Name")));
        QCOMPARE(record(env->readFile(QStringLiteral("GColor2.Fil")), 4), QStringLiteral("12"));
        QCOMPARE(record(env->readFile(QStringLiteral("GColor2.Fil")), 3), QString());
    }

    // The display records are saved in one access: when "GColor2.Fil" cannot be written, the
    // user is told once, by the file's name, nothing is written, and no message claims that
    // the other display settings were saved.
    void failedDisplaySaveIsToldOnce()
    {
        const QByteArray before(40, '\0');
        env->writeFile(QStringLiteral("GColor2.Fil"), before);
        open(0);
        chooseLongFontName();
        env->host.boxes.clear();
        FailingWrites guard(FailingWrites::AtOpen);
        env->host.answers << MsgAnswer::Yes;
        item("mOE")->trigger();
        QCOMPARE(guard.attempts(), 1);
        QCOMPARE(env->host.boxes.size(), 2);
        QCOMPARE(env->host.boxes[0].spec.title, QStringLiteral("Color Changes"));
        QCOMPARE(env->host.lastText(),
            QStringLiteral("Your settings could not be saved in the file \"GColor2.Fil\"."));
        QCOMPARE(env->readFile(QStringLiteral("GColor2.Fil")), before);
    }

    // Humorous panels: each keeps its own "Default" choice; unusable records are light yellow.
    void humorousPanelsKeepTheirOwnDefault()
    {
        open(1);
        QCOMPARE(backColor(panel("Panel3D2")), colorFromNumber(0x80FFFF));
        QCOMPARE(backColor(panel("Panel3D4")), colorFromNumber(0x80FFFF));
        env->host.answers << MsgAnswer::No << MsgAnswer::Yes << MsgAnswer::Yes;
        env->host.colorAnswers << colorFromNumber(0xFFC0C0);
        item("mOUp")->trigger();
        item("mOL")->trigger();
        QCOMPARE(backColor(panel("Panel3D4")), colorFromNumber(0xFFC0C0));
        item("mOE")->trigger();
        QCOMPARE(env->host.lastText(), QStringLiteral("Save changes made to Panel Colors?"));
        const QByteArray file = env->readFile(QStringLiteral("GColor2.Fil"));
        QCOMPARE(record(file, 7), QStringLiteral("Default"));
        QCOMPARE(record(file, 8), QString::number(0xFFC0C0));
    }

    // The print preview: the thought in the display font at 24 points, its lines centred; the
    // menus are off while it shows and the side buttons only beep; Cancel closes it.
    void printPreview()
    {
        open(0);
        while (Form10TestSeam::thoughts(w).currentThought() != 1)
            button("Command1")->click();
        click(button("Command2"));
        QVERIFY(preview()->isVisible());
        QVERIFY(!optionsMenu(w)->menuAction()->isEnabled());
        QVERIFY(!find<QMenu>("mEdit")->menuAction()->isEnabled());
        QCOMPARE(PrintFontSize, 24.0);
        const PrintDocument &doc = preview()->document();
        QCOMPARE(doc.pageCount(), 1);
        const QList<PrintTextRun> &runs = doc.page(0).texts;
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[0].text, QStringLiteral("First"));
        QCOMPARE(runs[1].text, QStringLiteral("thought"));
        // The design's "MS Sans Serif" prints in Times New Roman.
        QCOMPARE(runs[0].fontSize, 24.0);
        QCOMPARE(PrintFontName, QStringLiteral("Times New Roman"));
        QCOMPARE(runs[0].fontName, QStringLiteral("Times New Roman"));
        ChromeTestSeam::SideToolbarButtonClick(w, 2);
        QCOMPARE(env->host.sounds, QStringList { QStringLiteral("<beep>") });
        QVERIFY(env->host.boxes.isEmpty());
        QCOMPARE(ChromeTestSeam::printPreviewShown(w), true);
        click(button("SSCommand80_4"));
        QCOMPARE(env->host.printJobs, 1);
        // The guide-lines choice is kept in the record the to-do list's preview shares.
        find<QRadioButton>("SSOption82_1")->click();
        QCOMPARE(record(env->readFile(QStringLiteral("GColor3.Fil")), 10), QStringLiteral("1"));
        // Help shows the print preview's topic while it is open.
        ChromeTestSeam::mH_Click(w);
        QCOMPARE(env->host.helpTopics, QList<int> { 1014 });
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!preview()->isVisible());
        QVERIFY(optionsMenu(w)->menuAction()->isEnabled());
        QVERIFY(w->isVisible());
    }

    // A thought that does not fit the page is printed whole, on paper as in the preview: a word
    // wider than the space between the margins is broken between its letters, and a thought
    // taller than that space goes on over further pages; every letter stands once, in order,
    // within the margins.
    void longThoughtsPrintWhole_data()
    {
        QTest::addColumn<QString>("thought"); // as the file holds it: "*" ends a line
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("pages");
        // 63 letters.
        const QString word = QStringLiteral("Lopadotemachoselachogaleokranioleipsanodrimhypotrimm"
                                            "atosilphiop");
        QTest::newRow("63-letter word") << QStringLiteral("The longest word:*") + word << 24.0 << 1;
        QStringList lines;
        for (int i = 1; i <= 42; ++i)
            lines << QStringLiteral("Line %1 of forty-two").arg(i);
        QTest::newRow("42 lines") << lines.join(QLatin1Char('*')) << 24.0 << 2;
        QTest::newRow("Franklin at 72 points")
            << QStringLiteral("Be at war with your vices,*at peace with your*neighbors, and let "
                              "every new*year find you a better man.*- Benjamin Franklin")
            << 72.0 << 2;
    }
    void longThoughtsPrintWhole()
    {
        QFETCH(QString, thought);
        QFETCH(double, size);
        QFETCH(int, pages);
        env->writeFile(QStringLiteral("Thought1.Fil"), "\"" + thought.toLatin1() + "\"\r\n");
        open(0);
        click(button("Command1"));
        click(button("Command2"));
        if (size != PrintFontSize) {
            QFont font(QStringLiteral("Times New Roman"));
            font.setPointSizeF(size);
            env->host.fontAnswers << FontChoice { font, Qt::black };
            click(preview()->command(0));
        }
        QCOMPARE(PrintFontSize, size);
        click(preview()->command(4));
        const PrintDocument &doc = env->host.printedDocuments.last();
        QCOMPARE(doc.pageCount(), pages);
        QString letters;
        const QRectF within(doc.marginLeft(), doc.marginTop(),
            doc.pageWidth() - doc.marginLeft() - doc.marginRight(),
            doc.pageHeight() - doc.marginTop() - doc.marginBottom());
        for (int p = 0; p < doc.pageCount(); ++p)
            for (const PrintTextRun &run : doc.page(p).texts) {
                letters += run.text;
                QVERIFY2(within.adjusted(-1, -1, 1, 1).contains(printed::inkRect(run)),
                    qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(run.text)));
            }
        static const QRegularExpression blanks(QStringLiteral("[\\s*]"));
        QCOMPARE(letters.remove(blanks), QString(thought).remove(blanks));
    }

    // Page Setup works on the printout's own margins: the dialog opens on the inch in use; a
    // left margin of 60 mm moves the centre of each line right by half the difference, on the
    // preview and on paper, and the dialog and the next opening keep it.
    void pageSetupMargins()
    {
        open(0);
        click(button("Command1"));
        click(button("Command2"));
        const auto centre = [](const PrintDocument &doc) {
            const PrintTextRun &run = doc.page(0).texts.at(0);
            return run.x + run.width / 2;
        };
        const PrintDocument &doc = preview()->document();
        const double before = centre(doc);
        env->host.pageSetupAnswers << QPageLayout(QPageSize(QPageSize::Letter),
            QPageLayout::Portrait, QMarginsF(60, 25.4, 25.4, 25.4), QPageLayout::Millimeter);
        click(preview()->command(1));
        QVERIFY(qAbs(env->host.pageSetupOffers[0].margins(QPageLayout::Millimeter).left() - 25.4)
            < 0.1);
        const double moved = (60 - 25.4) / 25.4 * 1440 / 2;
        QVERIFY(qAbs(centre(doc) - before - moved) < 1);
        click(preview()->command(4));
        QVERIFY(qAbs(centre(env->host.printedDocuments.last()) - before - moved) < 1);
        click(preview()->command(2));
        click(button("Command2"));
        QVERIFY(qAbs(centre(doc) - before - moved) < 1);
        click(preview()->command(1));
        QVERIFY(
            qAbs(env->host.pageSetupOffers[1].margins(QPageLayout::Millimeter).left() - 60) < 0.1);
    }

    // While the preview shows the window rests: Alt+X (which would press its E&xit button) and
    // the buttons under the panel do nothing, a side-toolbar button only beeps, and Tab stays on
    // the panel; Cancel gives everything back.
    void previewRestsTheWindow()
    {
        open(0);
        click(button("Command1"));
        click(button("Command2"));
        QVERIFY(preview()->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        QVERIFY(!button("Command3")->isDown());
        QCoreApplication::processEvents();
        QVERIFY(ChromeTestSeam::isLoaded(w) && preview()->isVisible());
        QVERIFY(!button("Command1")->isEnabled() && !button("Command3")->isEnabled());
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(preview()->isAncestorOf(QApplication::focusWidget()));
        }
        clickToolbarButton(sideToolbar(w), 7);
        QCoreApplication::processEvents();
        QVERIFY(ChromeTestSeam::isLoaded(w));
        QCOMPARE(env->host.sounds, QStringList { QStringLiteral("<beep>") });
        click(preview()->command(2));
        QVERIFY(button("Command1")->isEnabled() && button("Command3")->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        QVERIFY(button("Command3")->isDown());
    }

    // Closing the print preview, by Cancel, by Alt+C or by Esc, gives the focus back to Print,
    // which opened it (also when the Options menu opened it), as the focus left with the panel.
    void previewGivesFocusBack_data()
    {
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");
        QTest::newRow("Alt+P, Esc") << QStringLiteral("Alt+P") << QStringLiteral("Esc");
        QTest::newRow("Alt+P, Alt+C") << QStringLiteral("Alt+P") << QStringLiteral("Alt+C");
        QTest::newRow("Print, Cancel") << QStringLiteral("Print") << QStringLiteral("Cancel");
        QTest::newRow("Options menu, Esc") << QStringLiteral("menu") << QStringLiteral("Esc");
    }
    void previewGivesFocusBack()
    {
        QFETCH(QString, opening);
        QFETCH(QString, closing);
        open(0);
        altKey(Qt::Key_S);
        QVERIFY(Form10TestSeam::thoughts(w).currentThought() > 0);
        if (opening == QLatin1String("Alt+P"))
            altKey(Qt::Key_P);
        else if (opening == QLatin1String("Print"))
            click(button("Command2"));
        else
            item("mOP")->trigger();
        runPendingFocusSteps(w);
        QVERIFY(preview()->isVisible());
        QCOMPARE(QApplication::focusWidget(), preview()->command(2));
        if (closing == QLatin1String("Esc"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else if (closing == QLatin1String("Alt+C"))
            altKey(Qt::Key_C);
        else
            click(preview()->command(2));
        runPendingFocusSteps(w);
        QVERIFY(!preview()->isVisible());
        QCOMPARE(QApplication::focusWidget(), button("Command2"));
    }

    // While the print preview lies over the window, a screen reader reads nothing under it: not
    // the thought, its panels or its buttons, only the preview; once it is closed, all of them
    // again.
    void previewHidesTheWindowFromScreenReaders()
    {
        open(0);
        click(button("Command1"));
        const QList<QWidget *> under { panel("SSPanel1"), panel("Panel3D1"), panel("Panel3D2"),
            label("Label1"), button("Command1"), button("Command4"), button("Command2"),
            button("Command3") };
        const QStringList all { QStringLiteral("SSPanel1"), QStringLiteral("Panel3D1"),
            QStringLiteral("Panel3D2"), QStringLiteral("Label1"), QStringLiteral("Command1"),
            QStringLiteral("Command4"), QStringLiteral("Command2"), QStringLiteral("Command3") };
        QCOMPARE(screenreader::readOf(w, under), all);
        click(button("Command2"));
        QCOMPARE(screenreader::readOf(w, under), QStringList());
        QVERIFY(screenreader::shownControls(w).contains(preview()->command(2)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!preview()->isVisible());
        QCOMPARE(screenreader::readOf(w, under), all);
    }

    // With no printer, Print offers a PDF file the user names; a file that exists is replaced
    // only after asking, and a failed write keeps it and is told once, with the file's name.
    void printingWithoutAPrinter()
    {
        env->host.noPrinter = true;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("thought.pdf"));
        open(0);
        click(button("Command1"));
        click(button("Command2"));
        env->host.pdfFileAnswers << folder.filePath(QStringLiteral("thought"));
        click(button("SSCommand80_4"));
        QCOMPARE(env->host.pdfFileOffers.size(), 1);
        QVERIFY(env->host.pdfFileOffers[0].endsWith(QLatin1String("Pastimo.pdf")));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray first = pdf.readAll();
        pdf.close();
        QVERIFY(first.startsWith("%PDF"));
        QVERIFY(env->host.boxes.isEmpty());
        QCOMPARE(env->host.printJobs, 0);

        // The same name again: No, and the dialog is cancelled the second time.
        env->host.pdfFileAnswers << path;
        env->host.answers << MsgAnswer::No;
        QFile::resize(path, 10);
        click(button("SSCommand80_4"));
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Print to PDF File"));
        QCOMPARE(env->host.lastText(),
            QStringLiteral("The file\r") + QDir::toNativeSeparators(path)
                + QStringLiteral("\ralready exists. Do you want to replace it?"));
        QCOMPARE(env->host.pdfFileOffers.size(), 3);
        QCOMPARE(QFileInfo(path).size(), 10);

        // Yes, but the disk is full: the file is kept, and the failure told once.
        env->host.boxes.clear();
        env->host.pdfFileAnswers << path;
        env->host.answers << MsgAnswer::Yes;
        {
            FailingWrites full(100);
            click(button("SSCommand80_4"));
        }
        QCOMPARE(env->host.boxes.size(), 2);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Print"));
        QCOMPARE(env->host.lastText(),
            QStringLiteral("The printout could not be saved as the PDF file:\r")
                + QDir::toNativeSeparators(path));
        QCOMPARE(QFileInfo(path).size(), 10);
    }
};

QTEST_MAIN(TestForm10)
#include "tst_form10.moc"
