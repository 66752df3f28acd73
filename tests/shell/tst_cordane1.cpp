// The shared procedures: waits, fixed message boxes, pointers and the sound players' rules.
#include "Cordane1.h"
#include "FailingWrites.h"
#include "FakeHost.h"
#include "OnScreen.h"
#include "ProgramFolder.h"
#include "WindowSteps.h"

#include <QtTest>

#include <optional>

using namespace Cordane1;
using pastimo::MsgButtons;
using pastimo::MsgIcon;

// The tests that build a TestEnvironment read what the procedures did from its fake host: the
// message boxes, the pointers and the sounds it recorded, and the clock the waits read and move
// on.
class TestCordane1 : public QObject
{
    Q_OBJECT
private slots:
    // A first start that cannot copy the content into the program folder copies nothing and
    // says why at once, naming the folder: the folder may not be written to, or its disk is full
    // (it takes new files but not what goes into them); a start that copies everything says
    // nothing.
    void programFolderCannotTakeTheContent_data()
    {
        QTest::addColumn<bool>("diskFull");
        // The expected text holds %1 for the folder; it is filled in with the environment's folder
        // when compared.
        QTest::addColumn<QString>("text");
        QTest::newRow("read-only folder")
            << false
            << QStringLiteral("The program folder \"%1\" cannot be written to: 2 of Pastimo's "
                              "files could not be copied into it.\r\rThe activities that need "
                              "them will report a loading error. Start Pastimo again once the "
                              "folder can be written to.");
        QTest::newRow("full disk")
            << true
            << QStringLiteral("There is no room left on the disk for the program folder \"%1\": "
                              "2 of Pastimo's files could not be copied into it.\r\rThe "
                              "activities that need them will report a loading error. Start "
                              "Pastimo again once there is room on the disk.");
    }
    void programFolderCannotTakeTheContent()
    {
        QFETCH(bool, diskFull);
        QFETCH(QString, text);
        TestEnvironment env;
        QTemporaryDir content;
        // Two files make up the content to copy, which is why both expected texts say "2 of
        // Pastimo's files".
        for (const char *name : { "HISTXT.FIL", "Cost1.Fil" }) {
            QFile f(QDir(content.path()).filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("shipped");
        }
        {
            // Only one of the two failures is set up, and both end with this block, so the second
            // install below runs with a folder that takes the files again.
            std::optional<ReadOnlyFolder> readOnly;
            std::optional<FailingWrites> full;
            if (diskFull)
                full.emplace(0);
            else
                readOnly.emplace(env.folder());
            InstallProgramContent(content.path());
        }
        // One box for the whole install, not one per file that failed.
        QCOMPARE(env.host.boxes.size(), 1);
        QCOMPARE(env.host.boxes[0].spec.icon, MsgIcon::Critical);
        QCOMPARE(env.host.lastTitle(), QStringLiteral("Pastimo"));
        QCOMPARE(env.host.lastText(), text.arg(env.folder()));
        QVERIFY(!pastimo::ProgramFolder::exists(QStringLiteral("HISTXT.FIL")));
        // Hidden files are listed too, so a partly written or hidden copy left behind would fail
        // here as well.
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files | QDir::Hidden), QStringList());

        // A second start with the failure gone copies the content and adds no box: the count stays
        // at 1.
        InstallProgramContent(content.path());
        QCOMPARE(env.host.boxes.size(), 1);
        QCOMPARE(env.readFile(QStringLiteral("Cost1.Fil")), QByteArray("shipped"));
    }

    // A "WP" setting names its picture; colours name none; only the About window's
    // case-sensitive reading refuses a lower-case "wp".
    void backgroundPictureFile_data()
    {
        QTest::addColumn<QVariant>("setting");
        // anyCase is what the default reading gives and exactCase what the case-sensitive reading
        // gives; for "wp3" that is "wp3.jpg" and an empty name.
        QTest::addColumn<QString>("anyCase");
        QTest::addColumn<QString>("exactCase");
        QTest::newRow("picture") << QVariant(QStringLiteral("WP7")) << "WP7.jpg"
                                 << "WP7.jpg";
        QTest::newRow("lower case") << QVariant(QStringLiteral("wp3")) << "wp3.jpg"
                                    << "";
        QTest::newRow("colour") << QVariant(qint64(16711680)) << ""
                                << "";
        QTest::newRow("default") << QVariant(QStringLiteral("Def")) << ""
                                 << "";
        QTest::newRow("none") << QVariant() << ""
                              << "";
    }
    void backgroundPictureFile()
    {
        QFETCH(QVariant, setting);
        QFETCH(QString, anyCase);
        QFETCH(QString, exactCase);
        QCOMPARE(Cordane1::backgroundPictureFile(setting), anyCase);
        QCOMPARE(Cordane1::backgroundPictureFile(setting, Qt::CaseSensitive), exactCase);
        // The form without an argument reads the global setting, which is cleared again afterwards
        // so that later tests do not see it.
        BackgroundSetting = setting;
        QCOMPARE(Cordane1::backgroundPictureFile(), anyCase);
        BackgroundSetting = QVariant();
    }

    // A wait returns once the seconds value has moved on by its step, measured on the clock.
    void waits_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<int>("step");
        QTest::addColumn<QTime>("end");
        // From 59.900 a one-second wait ends at 10:16:00, only 100 ms later; from 59.000 it ends
        // at the same second after a full second.
        QTest::newRow("one at 59.9") << QTime(10, 15, 59, 900) << 1 << QTime(10, 16, 0);
        QTest::newRow("one at 59.0") << QTime(10, 15, 59, 0) << 1 << QTime(10, 16, 0);
        QTest::newRow("two in 58") << QTime(10, 15, 58, 300) << 2 << QTime(10, 16, 0);
        // From 59.990 two steps on is 10:16:01, so the wait takes just over one second.
        QTest::newRow("two in 59") << QTime(10, 15, 59, 990) << 2 << QTime(10, 16, 1);
    }
    void waits()
    {
        QFETCH(QTime, start);
        QFETCH(int, step);
        QFETCH(QTime, end);
        TestEnvironment env;
        // The wait runs on the fake clock, so no real time passes.
        env.host.clock = QDateTime(QDate(2007, 6, 18), start);
        step == 1 ? WaitOneSecond() : WaitTwoSeconds();
        const QTime reached = env.host.clock.time();
        // The clock may pass the target by less than 20 ms before the wait sees it.
        QVERIFY2(reached >= end && reached < end.addMSecs(20),
            qPrintable(reached.toString("hh:mm:ss.zzz")));
    }

    // Waits in a row last almost their full steps: two of two seconds take 3 to 4 seconds.
    void waitsInARow()
    {
        TestEnvironment env;
        // From 30.400 the first wait ends at 32.000 and the second at 34.000: 3600 ms in all,
        // within the bounds checked.
        env.host.clock = QDateTime(QDate(2007, 6, 18), QTime(10, 15, 30, 400));
        const QDateTime start = env.host.clock;
        WaitTwoSeconds();
        WaitTwoSeconds();
        const qint64 ms = start.msecsTo(env.host.clock);
        QVERIFY2(ms >= 3000 && ms <= 4000, qPrintable(QString::number(ms)));
    }

    // A wait held up past its target returns, instead of waiting for the value a minute later.
    void waitHeldUpReturns()
    {
        TestEnvironment env;
        env.host.clock = QDateTime(QDate(2007, 6, 18), QTime(10, 15, 30, 900));
        struct JumpingHost : FakeHost
        {
            // A pause of 10 ms moves the clock on 2.5 s and any other pause by its own length, so
            // from 30.900 the clock jumps past 31 to 33.400.
            void pause(int ms) override { clock = clock.addMSecs(ms == 10 ? 2500 : ms); }
        };
        JumpingHost jumping;
        jumping.clock = env.host.clock;
        WaitOneSecond();
        // The check reads jumping's clock, so the wait ran on that host; a wait looking for the
        // seconds value 31 again would only end a minute later.
        QVERIFY(jumping.clock.time() < QTime(10, 15, 40));
        // Makes the environment's host the procedures' host again before jumping goes out of
        // scope.
        pastimo::setHost(&env.host);
    }

    // The waits and the sound players hold the program and paint nothing while they run: a
    // control shown just before, in any window in sight, is on the screen while they do.
    void blockingStepsPaintFirst_data()
    {
        QTest::addColumn<QString>("step");
        for (const char *step : { "WaitOneSecond", "WaitTwoSeconds", "PlayCorrectSound",
                 "PlayIncorrectSound", "PlayWaveFile" })
            QTest::newRow(step) << QString::fromLatin1(step);
    }
    void blockingStepsPaintFirst()
    {
        QFETCH(QString, step);
        TestEnvironment env;
        // The correct sound is a file that exists and the incorrect one is the beep, so every step
        // in the table reaches the host's sound call.
        env.writeFile(QStringLiteral("Chime.wav"), "RIFF");
        CorrectSound = QStringLiteral("Chime.wav");
        IncorrectSound = QStringLiteral("10"); // the beep
        onscreen::WindowWithNewControl first(QPoint(0, 0));
        onscreen::WindowWithNewControl second(QPoint(300, 0));
        QVERIFY(QTest::qWaitForWindowExposed(&first.window));
        QVERIFY(QTest::qWaitForWindowExposed(&second.window));
        // Painting is let finish first, so that hidden shows the area before the control is shown.
        settle();
        const QImage hidden = first.controlArea();
        QList<QImage> whileBlocked;
        // Only the first pause or sound takes the pictures; later calls leave them as they are.
        env.host.onPause = env.host.onSound = [&] {
            if (whileBlocked.isEmpty())
                whileBlocked = { first.controlArea(), second.controlArea() };
        };
        first.control->show();
        second.control->show();
        if (step == QLatin1String("WaitOneSecond"))
            WaitOneSecond();
        else if (step == QLatin1String("WaitTwoSeconds"))
            WaitTwoSeconds();
        else if (step == QLatin1String("PlayCorrectSound"))
            PlayCorrectSound();
        else if (step == QLatin1String("PlayIncorrectSound"))
            PlayIncorrectSound();
        else
            PlayWaveFile(QStringLiteral("Chime.wav"));
        // The hooks are cleared before the captured locals go out of scope.
        env.host.onPause = env.host.onSound = nullptr;
        QCOMPARE(whileBlocked.size(), 2);
        settle();
        // The control changes what its area shows, so the two checks below cannot pass on an
        // unchanged area.
        QVERIFY(first.controlArea() != hidden);
        QVERIFY2(whileBlocked[0] == first.controlArea(), "the first window's control is not drawn");
        QVERIFY2(
            whileBlocked[1] == second.controlArea(), "the second window's control is not drawn");
    }

    // The three fixed message boxes, with their exact texts.
    void messageTexts()
    {
        TestEnvironment env;
        ShowColorConflict();
        QCOMPARE(env.host.boxes.last().spec.icon, MsgIcon::Critical);
        QCOMPARE(env.host.lastTitle(), QStringLiteral("Color Conflict"));
        QCOMPARE(env.host.lastText(),
            QStringLiteral(
                "Selected Color would cause a conflict with Text and Background Colors!"));

        ShowLoadingError();
        QCOMPARE(env.host.boxes.last().spec.icon, MsgIcon::Critical);
        QCOMPARE(env.host.lastTitle(), QStringLiteral("Loading Error"));
        QCOMPARE(env.host.lastText(),
            QStringLiteral("The files used by this activity cannot be loaded.  Either the "
                           "files are missing or corrupted.  Please re-install the program, if "
                           "error continues, you may have a bad install disk(s), please write "
                           "us and tell us what has occurred and we will send you a new "
                           "disk(s)."));
        // Besides its box, the loading error puts the pointer back to the default.
        QCOMPARE(env.host.pointers.last(), pastimo::Pointer::Default);

        ShowAllDisplayedNotice(QStringLiteral("Quotes"));
        QCOMPARE(env.host.boxes.last().spec.icon, MsgIcon::Information);
        QCOMPARE(env.host.boxes.last().spec.buttons, MsgButtons::OKOnly);
        QCOMPARE(env.host.lastTitle(), QStringLiteral("Activity Information"));
        QCOMPARE(env.host.lastText(),
            QStringLiteral("All Quotes have been displayed!\rProgram will begin randomly "
                           "selecting \rfrom all Quotes again."));
    }

    // The pointer procedures set the application-wide pointer.
    void pointers()
    {
        TestEnvironment env;
        ShowHourglass();
        ShowNoDropPointer();
        RestorePointer();
        // The host records each pointer in the order it was set.
        QCOMPARE(env.host.pointers,
            (QList<pastimo::Pointer> { pastimo::Pointer::Hourglass, pastimo::Pointer::NoDrop,
                pastimo::Pointer::Default }));
    }

    // The answer-sound rules: beep wins over silence, the test flag 88 plays the working copy,
    // a missing file plays the default sound.
    void answerSounds_data()
    {
        QTest::addColumn<bool>("correct");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("pending");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("heard");
        QTest::newRow("beep") << true << "10"
                              << "" << 0 << "<beep>";
        QTest::newRow("silence") << true << "99"
                                 << "" << 0 << "";
        QTest::newRow("beep wins") << true << "99"
                                   << "10" << 0 << "<beep>";
        QTest::newRow("file") << true << "Chime.wav"
                              << "" << 0 << "Chime.wav";
        // A pending file is not played under flag 0: the stored beep is heard.
        QTest::newRow("pending file") << true << "10"
                                      << "Ding.wav" << 0 << "<beep>";
        // With flag 88 the pending file is played in place of the stored beep.
        QTest::newRow("test flag") << true << "10"
                                   << "Ding.wav" << 88 << "Ding.wav";
        // A stored file that does not exist in the folder plays the default sound, and so does an
        // empty setting.
        QTest::newRow("missing file") << true << "Gone.wav"
                                      << "" << 0 << "Default.wa1";
        QTest::newRow("empty setting") << true << ""
                                       << "" << 0 << "Default.wa1";
        QTest::newRow("wrong beep") << false << "10"
                                    << "" << 0 << "<beep>";
        // For wrong answers the flag is ActivityMode rather than a separate test flag.
        QTest::newRow("wrong test flag") << false << "99"
                                         << "Ding.wav" << 88 << "Ding.wav";
        // Without the flag, the stored 99 stays silent even though a pending file is set.
        QTest::newRow("wrong flag on other") << false << "99"
                                             << "Ding.wav" << 0 << "";
    }
    void answerSounds()
    {
        QFETCH(bool, correct);
        QFETCH(QString, stored);
        QFETCH(QString, pending);
        QFETCH(int, flag);
        QFETCH(QString, heard);
        TestEnvironment env;
        // The file on disk is named "chime.WAV" while the rows name "Chime.wav", so a
        // case-insensitive match is expected to be played under its name on disk.
        env.writeFile(QStringLiteral("chime.WAV"), "RIFF");
        env.writeFile(QStringLiteral("Ding.wav"), "RIFF");
        if (correct) {
            CorrectSound = stored;
            PendingCorrectSound = pending;
            CorrectSoundTest = qint16(flag);
            PlayCorrectSound();
        } else {
            IncorrectSound = stored;
            PendingIncorrectSound = pending;
            ActivityMode = qint16(flag);
            PlayIncorrectSound();
        }
        const QStringList names = env.host.soundNames();
        // The names are joined by commas, so an empty expectation means that no sound was played
        // at all, and a single name means exactly one sound.
        QCOMPARE(names.join(','),
            heard.compare("chime.wav", Qt::CaseInsensitive) == 0 ? QStringLiteral("chime.WAV")
                                                                 : heard);
    }

    // Welcome and goodbye sounds are numbered 1..8 and 1..11, never outside.
    void welcomeAndGoodbye()
    {
        TestEnvironment env;
        QSet<QString> seen;
        for (int i = 0; i < 400; ++i) {
            // The fake clock moves on by 37 ms before each pair of draws, so no two draws are made
            // at the same clock time.
            env.host.clock = env.host.clock.addMSecs(37);
            PlayGoodbyeSound();
            PlayWelcomeSound();
        }
        for (const QString &s : env.host.soundNames())
            seen.insert(s);
        // No files exist in the folder, so every draw plays the default sound; the names drawn
        // are checked through a folder that holds them all.
        QCOMPARE(seen, QSet<QString> { QStringLiteral("Default.wa1") });

        // The first round's sounds are cleared, so only the second round's names are counted.
        env.host.sounds.clear();
        for (int n = 1; n <= 11; ++n)
            env.writeFile(QStringLiteral("GEnd%1.wa1").arg(n), "RIFF");
        for (int n = 1; n <= 8; ++n)
            env.writeFile(QStringLiteral("Start%1.wa1").arg(n), "RIFF");
        seen.clear();
        for (int i = 0; i < 600; ++i) {
            env.host.clock = env.host.clock.addMSecs(53);
            PlayGoodbyeSound();
            PlayWelcomeSound();
        }
        for (const QString &s : env.host.soundNames())
            seen.insert(s);
        // 19 is the 11 goodbye names plus the 8 welcome names: in 600 rounds every one of them is
        // drawn, and nothing else is.
        QCOMPARE(seen.size(), 19);
        QVERIFY(!seen.contains(QStringLiteral("Default.wa1")));
    }
};

QTEST_MAIN(TestCordane1)
#include "tst_cordane1.moc"
