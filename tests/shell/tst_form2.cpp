// The sound settings window: choices made on working copies, tried, and stored on Save.
#include "Controls.h"
#include "Cordane1.h"
#include "FailingWrites.h"
#include "FakeHost.h"
#include "Form2.h"
#include "SettingsFiles.h"
#include "Startfrm.h"
#include "WindowControls.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace Cordane1;
using pastimo::arrayName;
using pastimo::MsgButtons;
using pastimo::MsgIcon;

namespace {

const QStringList WaveFiles = { QStringLiteral("Chime.wav"), QStringLiteral("Ding.WAV"),
    QStringLiteral("Buzzer.wav"), QStringLiteral("Tada.wav") };

// A program folder with four wave files (names in either case), one other file and the stored
// sound settings; the window opened on it.
struct OpenWindow
{
    TestEnvironment env;
    Form2 *w = nullptr;

    OpenWindow(const QString &correct = {}, const QString &incorrect = {},
        const QString &welcome = {}, const QStringList &extraFiles = {})
    {
        for (const QString &name : WaveFiles + extraFiles)
            env.writeFile(name, "RIFF");
        env.writeFile(QStringLiteral("Notes.txt"), "x");
        if (!correct.isEmpty() || !incorrect.isEmpty() || !welcome.isEmpty())
            QVERIFY(SettingsFiles::writeTexts(
                SettingsFiles::SWR2, { { 3, correct }, { 4, incorrect }, { 6, welcome } }));
        CorrectSound = correct;
        IncorrectSound = incorrect;
        WelcomeExitSound = welcome;
        w = Form2::instance();
        w->Form_Load();
        w->show();
    }
    ~OpenWindow()
    {
        if (w->isVisible())
            w->close();
        Startfrm::destroyInstance();
    }

    QStringList records() const
    {
        return SettingsFiles::readTexts(SettingsFiles::SWR2, { 3, 4, 6 });
    }
};

void choose(QRadioButton *option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(7, option->height() / 2));
}

void pick(QListWidget *list, const QString &name)
{
    const QList<QListWidgetItem *> items = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(name));
    list->scrollToItem(items.first());
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
}

// Runs a list of user actions: "beep:C" (group C or I), "none:I", "select:C",
// "pick:C:Name.wav", "key:I" (Down in the list), "on", "off".
void perform(Form2 *w, const QStringList &actions)
{
    for (const QString &action : actions) {
        const QStringList part = action.split(QLatin1Char(':'));
        const bool correct = part.value(1) == QLatin1String("C");
        const QString options = correct ? QStringLiteral("Option3D1") : QStringLiteral("Option3D2");
        QListWidget *list
            = correct ? control<QListWidget>(w, "File1") : control<QListWidget>(w, "File2");
        if (part[0] == QLatin1String("none"))
            choose(control<QRadioButton>(w, arrayName(options, 0)));
        else if (part[0] == QLatin1String("beep"))
            choose(control<QRadioButton>(w, arrayName(options, 1)));
        else if (part[0] == QLatin1String("select"))
            choose(control<QRadioButton>(w, arrayName(options, 2)));
        else if (part[0] == QLatin1String("pick"))
            pick(list, part[2]);
        else if (part[0] == QLatin1String("key"))
            QTest::keyClick(list, Qt::Key_Down);
        else if (part[0] == QLatin1String("on"))
            choose(control<QRadioButton>(w, arrayName("SSOption1", 0)));
        else if (part[0] == QLatin1String("off"))
            choose(control<QRadioButton>(w, arrayName("SSOption1", 1)));
    }
}

QString question(const QString &correct, const QString &incorrect, const QString &onOff)
{
    return QStringLiteral("Sound Settings are:\rIf  Correct: ") + correct
        + QStringLiteral("\rIf Incorrect: ") + incorrect + QStringLiteral("\rWelcome/Exit Sounds: ")
        + onOff + QStringLiteral("\r\rSave Settings?");
}

} // namespace

class TestForm2 : public QObject
{
    Q_OBJECT
private slots:
    // First run: both groups on "Select Sound:" with empty labels and enabled lists of the
    // wave files only (any letter case), and "Off" chosen.
    void firstRunOpensOnSelectSound()
    {
        OpenWindow open;
        Form2 *w = open.w;
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D1", 2))->isChecked()
            && control<QRadioButton>(w, arrayName("Option3D2", 2))->isChecked());
        QCOMPARE(control<QLabel>(w, "Label3")->text(), QString());
        QCOMPARE(control<QLabel>(w, "Label1")->text(), QString());
        QVERIFY(control<QListWidget>(w, "File1")->isEnabled()
            && control<QListWidget>(w, "File2")->isEnabled()
            && control<QPushButton>(w, "Command3")->isEnabled());
        QCOMPARE(control<QListWidget>(w, "File1")->count(), 4);
        QVERIFY(!control<QListWidget>(w, "File1")
                     ->findItems(QStringLiteral("Ding.WAV"), Qt::MatchExactly)
                     .isEmpty());
        QCOMPARE(control<QListWidget>(w, "File1")->currentRow(), -1);
        QVERIFY(control<QRadioButton>(w, arrayName("SSOption1", 1))->isChecked());
        QCOMPARE(WelcomeExitSound, QStringLiteral("No"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Sound Information"));
        QVERIFY(hasDialogFrame(w, true));
    }

    // Stored values choose the options: "99" None, "10" Beep, a name "Select Sound:" with the
    // name shown; Beep and None disable the list and Test.
    void storedValuesChooseOptions()
    {
        OpenWindow open(QStringLiteral("99"), QStringLiteral("10"), QStringLiteral(" Yes"));
        Form2 *w = open.w;
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D1", 0))->isChecked());
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D2", 1))->isChecked());
        QCOMPARE(control<QLabel>(w, "Label3")->text(), QStringLiteral("None Selected"));
        QVERIFY(!control<QListWidget>(w, "File2")->isEnabled()
            && !control<QPushButton>(w, "Command4")->isEnabled());
        QVERIFY(control<QRadioButton>(w, arrayName("SSOption1", 0))->isChecked());
        choose(control<QRadioButton>(w, arrayName("Option3D2", 2)));
        QCOMPARE(control<QLabel>(w, "Label1")->text(), QStringLiteral("None Selected"));
        QVERIFY(control<QListWidget>(w, "File2")->isEnabled());
    }

    // Save asks with the exact question and stores records 3, 4 and 6; an empty working copy
    // is stored as "99", while a first choice of Beep or a file is kept.
    void saveStoresChoices_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("described");
        QTest::addColumn<QStringList>("expected");
        const QStringList none = { QString(), QString(), QString() };
        QTest::newRow("first run, no picks")
            << none << QStringList() << QStringList { "None", "None", "Off" }
            << QStringList { "99", "99", "No" };
        QTest::newRow("first run, Beep")
            << none << QStringList { "beep:C" } << QStringList { "Beep", "None", "Off" }
            << QStringList { "10", "99", "No" };
        QTest::newRow("first run, files picked and On")
            << none << QStringList { "pick:C:Chime.wav", "pick:I:Buzzer.wav", "on" }
            << QStringList { "Chime.wav", "Buzzer.wav", "On" }
            << QStringList { "Chime.wav", "Buzzer.wav", "Yes" };
        QTest::newRow("file picked by key")
            << none << QStringList { "key:I" } << QStringList { "None", "Buzzer.wav", "Off" }
            << QStringList { "99", "Buzzer.wav", "No" };
        QTest::newRow("Beep then Select Sound: keeps the stored value")
            << QStringList { "Ding.WAV", "10", "Yes" } << QStringList { "beep:C", "select:C" }
            << QStringList { "Ding.WAV", "Beep", "On" } << QStringList { "Ding.WAV", "10", "Yes" };
        QTest::newRow("pick then None ") << QStringList { "Chime.wav", "Ding.WAV", "No" }
                                         << QStringList { "pick:I:Buzzer.wav", "none:I" }
                                         << QStringList { "Chime.wav", "None", "Off" }
                                         << QStringList { "Chime.wav", "99", "No" };
        QTest::newRow("pick, Beep, Select again: the pick is named and stored")
            << QStringList { "Chime.wav", "99", "No" }
            << QStringList { "pick:C:Tada.wav", "beep:C", "select:C" }
            << QStringList { "Tada.wav", "None", "Off" } << QStringList { "Tada.wav", "99", "No" };
        QTest::newRow("short stored name is not described")
            << QStringList { "A.W", "99", "No" } << QStringList()
            << QStringList { "", "None", "Off" } << QStringList { "A.W", "99", "No" };
    }
    void saveStoresChoices()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, described);
        QFETCH(QStringList, expected);
        OpenWindow open(stored[0], stored[1], stored[2]);
        perform(open.w, actions);
        open.env.host.answers.enqueue(pastimo::MsgAnswer::Yes);
        QTest::mouseClick(control<QPushButton>(open.w, "Command1"), Qt::LeftButton);

        QCOMPARE(open.env.host.boxes.size(), 1);
        const pastimo::MessageBoxSpec box = open.env.host.boxes.last().spec;
        QCOMPARE(box.title, QStringLiteral("Sound Settings"));
        QCOMPARE(box.icon, MsgIcon::Question);
        QCOMPARE(box.buttons, MsgButtons::YesNo);
        QCOMPARE(box.text, question(described[0], described[1], described[2]));
        QCOMPARE(open.records(), expected);
        QCOMPARE(QStringList({ CorrectSound, IncorrectSound, WelcomeExitSound }), expected);
        QVERIFY(!open.w->isVisible());
        QVERIFY(PendingCorrectSound.isEmpty() && PendingIncorrectSound.isEmpty());
        QCOMPARE(CorrectSoundTest, qint16(0));
        QCOMPARE(ActivityMode, qint16(0));
    }

    // Save plays the chosen sounds and, with "On", a welcome sound before asking.
    void savePlaysChoicesFirst()
    {
        OpenWindow open({}, QStringLiteral("10"), QStringLiteral("Yes"));
        perform(open.w, { "pick:C:Chime.wav" });
        open.env.host.answers.enqueue(pastimo::MsgAnswer::Yes);
        open.env.host.onMessageBox = [&](const pastimo::MessageBoxSpec &) {
            QCOMPARE(open.env.host.soundNames(),
                QStringList({ "Chime.wav", "<beep>", Cordane1::DefaultSoundFile }));
        };
        control<QPushButton>(open.w, "Command1")->click();
        QCOMPARE(open.env.host.boxes.size(), 1);
    }

    // After a pick and "None " are saved, and the window has closed, wrong answers are silent.
    void noneAfterPickIsSilentOnceClosed()
    {
        OpenWindow open(
            QStringLiteral("Chime.wav"), QStringLiteral("Ding.WAV"), QStringLiteral("No"));
        perform(open.w, { "pick:I:Buzzer.wav" });
        QCOMPARE(ActivityMode, qint16(88));
        perform(open.w, { "none:I" });
        open.env.host.answers.enqueue(pastimo::MsgAnswer::Yes);
        control<QPushButton>(open.w, "Command1")->click();
        open.env.host.sounds.clear();
        PlayIncorrectSound();
        QVERIFY(open.env.host.sounds.isEmpty());
    }

    // Test Sound follows the working copy: Beep then "Select Sound:" beeps, a pick plays the
    // file, and the focus goes back to the list.
    void testSoundPlaysWorkingCopy()
    {
        OpenWindow open(QStringLiteral("Chime.wav"), QStringLiteral("99"), QStringLiteral("No"));
        Form2 *w = open.w;
        perform(w, { "beep:C", "select:C" });
        QCOMPARE(control<QLabel>(w, "Label3")->text(), QStringLiteral("Chime.wav"));
        QTest::mouseClick(control<QPushButton>(w, "Command3"), Qt::LeftButton);
        QCOMPARE(open.env.host.soundNames(), QStringList { "<beep>" });
        perform(w, { "pick:C:Ding.WAV" });
        QCOMPARE(control<QLabel>(w, "Label3")->text(), QStringLiteral("Ding.WAV"));
        QTest::mouseClick(control<QPushButton>(w, "Command3"), Qt::LeftButton);
        QCOMPARE(open.env.host.soundNames().last(), QStringLiteral("Ding.WAV"));
        QCOMPARE(w->focusWidget(), control<QListWidget>(w, "File1"));
    }

    // The Save question and the window agree: a side that Save settles to no sound or to a beep
    // while "Select Sound:" is chosen without a pick shows "None" or "Beep", with its list and
    // Test off, as the window would open on that value; a picked file stays chosen.
    void saveShowsTheChoiceItNames_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("described");
        QTest::addColumn<QList<int>>("chosen"); // the options chosen on the two sides
        const QStringList none = { QString(), QString(), QString() };
        QTest::newRow("first run, no picks")
            << none << QStringList() << QStringList { "None", "None", "Off" }
            << QList<int> { 0, 0 };
        QTest::newRow("first run, a file picked on one side")
            << none << QStringList { "pick:I:Buzzer.wav" }
            << QStringList { "None", "Buzzer.wav", "Off" } << QList<int> { 0, 2 };
        QTest::newRow("Beep then Select Sound: without a pick")
            << QStringList { "10", "Ding.WAV", "No" } << QStringList { "select:C" }
            << QStringList { "Beep", "Ding.WAV", "Off" } << QList<int> { 1, 2 };
    }
    void saveShowsTheChoiceItNames()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, described);
        QFETCH(QList<int>, chosen);
        OpenWindow open(stored[0], stored[1], stored[2]);
        perform(open.w, actions);
        open.env.host.answers.enqueue(pastimo::MsgAnswer::No);
        QTest::mouseClick(control<QPushButton>(open.w, "Command1"), Qt::LeftButton);
        QCOMPARE(open.env.host.boxes.size(), 1);
        QCOMPARE(open.env.host.boxes.last().spec.text,
            question(described[0], described[1], described[2]));
        QVERIFY(open.w->isVisible());
        const char *groups[2][3]
            = { { "Option3D1", "File1", "Command3" }, { "Option3D2", "File2", "Command4" } };
        for (int side = 0; side < 2; ++side) {
            QVERIFY2(control<QRadioButton>(open.w, arrayName(groups[side][0], chosen[side]))
                         ->isChecked(),
                groups[side][0]);
            const bool select = chosen[side] == 2;
            QCOMPARE(control<QListWidget>(open.w, groups[side][1])->isEnabled(), select);
            QCOMPARE(control<QPushButton>(open.w, groups[side][2])->isEnabled(), select);
        }
        QVERIFY(!QFile::exists(open.env.folder() + QStringLiteral("/SWR2.fil"))
            || open.records() == stored);
    }

    // A list greyed out by "None" or "Beep" takes no click: its label keeps "None Selected", the
    // side counts as nothing picked, so "Select Sound:" and Save keep the stored file, and a
    // right click there still opens the Options menu.
    void greyedListTakesNoClick_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("label");
        QTest::newRow("None, correct") << "none:C"
                                       << "File1"
                                       << "Label3";
        QTest::newRow("Beep, correct") << "beep:C"
                                       << "File1"
                                       << "Label3";
        QTest::newRow("None , incorrect") << "none:I"
                                          << "File2"
                                          << "Label1";
        QTest::newRow("Beep, incorrect") << "beep:I"
                                         << "File2"
                                         << "Label1";
    }
    void greyedListTakesNoClick()
    {
        QFETCH(QString, option);
        QFETCH(QString, list);
        QFETCH(QString, label);
        const QStringList stored = { "Chime.wav", "Ding.WAV", "No" };
        OpenWindow open(stored[0], stored[1], stored[2]);
        Form2 *w = open.w;
        perform(w, { option });
        auto *files = control<QListWidget>(w, list);
        QVERIFY(!files->isEnabled());
        const QPoint item = files->visualItemRect(files->item(0)).center();
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, item);
        QCOMPARE(control<QLabel>(w, label)->text(), QStringLiteral("None Selected"));
        QVERIFY(files->selectedItems().isEmpty());
        QCOMPARE(CorrectSoundTest, qint16(0));
        QCOMPARE(ActivityMode, qint16(0));

        auto *menu = control<QMenu>(w, "mO");
        QTest::mouseClick(files->viewport(), Qt::RightButton, {}, item);
        QVERIFY(menu->isVisible());
        menu->hide();

        const QString side = option.right(1);
        perform(w, { "select:" + side });
        open.env.host.answers.enqueue(pastimo::MsgAnswer::Yes);
        QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
        QCOMPARE(open.env.host.boxes.size(), 1);
        QCOMPARE(open.env.host.boxes.last().spec.text, question("Chime.wav", "Ding.WAV", "Off"));
        QCOMPARE(open.records(), stored);
    }

    // Save answered No writes nothing and leaves the window open; Save asks again.
    void saveAnsweredNo()
    {
        OpenWindow open;
        open.env.host.answers << pastimo::MsgAnswer::No << pastimo::MsgAnswer::No;
        control<QPushButton>(open.w, "Command1")->click();
        QVERIFY(open.w->isVisible());
        control<QAction>(open.w, "mOSE")->trigger();
        QCOMPARE(open.env.host.boxes.size(), 2);
        QVERIFY(!QFile::exists(open.env.folder() + QStringLiteral("/SWR2.fil")));
    }

    // Exit Without Saving (button, Esc, menu) puts On/Off back as it was at opening and writes
    // nothing; the close box only unloads, so the last On/Off choice stays for the run.
    void exitWithoutSaving_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("welcomeAfter");
        QTest::newRow("button") << "button"
                                << "Yes";
        QTest::newRow("Esc") << "esc"
                             << "Yes";
        QTest::newRow("menu") << "menu"
                              << "Yes";
        QTest::newRow("close box") << "close"
                                   << "No";
    }
    void exitWithoutSaving()
    {
        QFETCH(QString, route);
        QFETCH(QString, welcomeAfter);
        OpenWindow open(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("Yes"));
        const QByteArray before = open.env.readFile(QStringLiteral("SWR2.fil"));
        perform(open.w, { "off", "pick:C:Chime.wav" });
        QCOMPARE(WelcomeExitSound, QStringLiteral("No"));
        if (route == QLatin1String("button"))
            QTest::mouseClick(control<QPushButton>(open.w, "Command2"), Qt::LeftButton);
        else if (route == QLatin1String("esc"))
            QTest::keyClick(control<QListWidget>(open.w, "File1"), Qt::Key_Escape);
        else if (route == QLatin1String("menu"))
            control<QAction>(open.w, "mOE")->trigger();
        else
            open.w->close();
        QVERIFY(!open.w->isVisible());
        QCOMPARE(WelcomeExitSound, welcomeAfter);
        QCOMPARE(open.env.readFile(QStringLiteral("SWR2.fil")), before);
        QVERIFY(PendingCorrectSound.isEmpty());
        QCOMPARE(CorrectSoundTest, qint16(0));
        QVERIFY(open.env.host.boxes.isEmpty());
    }

    // A file name longer than the 18 characters of a settings record is not stored: the user is
    // told, the record keeps its value and the name is in force until the program ends, while
    // the other choices of the same Save are stored; 18 characters are stored.
    void longNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fits");
        QTest::newRow("18 characters") << "EighteenChars1.wav" << true;
        QTest::newRow("19 characters") << "EighteenChars12.wav" << false;
    }
    void longNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, fits);
        OpenWindow open(
            QStringLiteral("Chime.wav"), QStringLiteral("99"), QStringLiteral("No"), { name });
        perform(open.w, { "pick:C:" + name, "beep:I", "on" });
        open.env.host.answers.enqueue(pastimo::MsgAnswer::Yes);
        control<QPushButton>(open.w, "Command1")->click();
        QVERIFY(!open.w->isVisible());
        QCOMPARE(CorrectSound, name);
        const QString stored = fits ? name : QStringLiteral("Chime.wav");
        QCOMPARE(
            open.records(), QStringList({ stored, QStringLiteral("10"), QStringLiteral("Yes") }));
        QCOMPARE(open.env.host.boxes.size(), fits ? 1 : 2);
        if (fits)
            return;
        const pastimo::MessageBoxSpec box = open.env.host.boxes.last().spec;
        QCOMPARE(box.title, QStringLiteral("Sound Settings"));
        QCOMPARE(box.icon, MsgIcon::Exclamation);
        QCOMPARE(box.text,
            QStringLiteral("The sound file name ") + name
                + QStringLiteral(" is too long to be saved; it is used until the program ends.\r"
                                 "A sound file name can have at most 18 characters, including "
                                 "\".wav\"."));
    }

    // A settings file that cannot be written keeps every byte, the user is told, and the new
    // choices are in force until the program ends.
    void failedSaveIsReported()
    {
        OpenWindow open(QStringLiteral("Chime.wav"), QStringLiteral("99"), QStringLiteral("No"));
        const QByteArray before = open.env.readFile(QStringLiteral("SWR2.fil"));
        perform(open.w, { "pick:C:Tada.wav", "beep:I", "on" });
        open.env.host.answers.enqueue(pastimo::MsgAnswer::Yes);
        {
            FailingWrites guard(25);
            control<QPushButton>(open.w, "Command1")->click();
            QVERIFY(guard.attempts() > 0);
        }
        QCOMPARE(open.env.readFile(QStringLiteral("SWR2.fil")), before);
        QVERIFY(!open.w->isVisible());
        QCOMPARE(CorrectSound, QStringLiteral("Tada.wav"));
        QCOMPARE(IncorrectSound, QStringLiteral("10"));
        QCOMPARE(open.env.host.boxes.size(), 2);
        QCOMPARE(open.env.host.lastTitle(), QStringLiteral("Sound Settings"));
        QCOMPARE(open.env.host.lastText(),
            QStringLiteral("The sound settings could not be saved in SWR2.fil; they are used "
                           "until the program ends."));
    }

    // Help opens topic 1010.
    void helpTopic()
    {
        OpenWindow open;
        control<QAction>(open.w, "mH")->trigger();
        QCOMPARE(open.env.host.helpTopics, QList<int> { 1010 });
    }

    // Shown modal, the window is loaded afresh and the call returns once it is unloaded.
    void showModalReturnsWhenUnloaded()
    {
        TestEnvironment env;
        CorrectSound = QStringLiteral("10");
        bool beepChosen = false;
        QTimer::singleShot(0, [&] {
            beepChosen
                = control<QRadioButton>(Form2::instance(), arrayName("Option3D1", 1))->isChecked();
            QVERIFY(Form2::instance()->isVisible());
            control<QPushButton>(Form2::instance(), "Command2")->click();
        });
        Form2::showModal();
        QVERIFY(beepChosen);
        QVERIFY(!Form2::instance()->isVisible());
        Startfrm::destroyInstance();
    }
};

QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
