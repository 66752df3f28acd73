// The real host, driven offscreen: message boxes answer with the runtime's numbers for every
// button, Enter and Escape; input boxes return their text or nothing; the beep and wave files
// reach the sound output; the printer takes the font names it has.
#include "FontEffectsDialog.h"
#include "QtHost.h"
#include "SoundPlayerTestSeam.h"
#include "WindowSteps.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace pastimo;

namespace {

// The button of a box whose text (without the access key's "&") is caption.
QAbstractButton *buttonOf(QWidget *box, const QString &caption)
{
    for (QAbstractButton *b : box->findChildren<QAbstractButton *>())
        if (b->text().remove(QLatin1Char('&')) == caption)
            return b;
    return nullptr;
}

// A 16-bit PCM wave file of the given samples (mono, 8000 Hz).
QByteArray waveFile(const QList<qint16> &samples)
{
    QByteArray data;
    for (qint16 s : samples) {
        char b[2];
        qToLittleEndian(s, b);
        data.append(b, 2);
    }
    auto le32 = [](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        return QByteArray(b, 4);
    };
    auto le16 = [](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        return QByteArray(b, 2);
    };
    return "RIFF" + le32(36 + quint32(data.size())) + "WAVEfmt " + le32(16) + le16(1) + le16(1)
        + le32(8000) + le32(16000) + le16(2) + le16(16) + "data" + le32(quint32(data.size()))
        + data;
}

// Collects what is handed to the sound output while it lives.
struct CapturedSound
{
    QList<WaveData> played;
    CapturedSound()
    {
        SoundPlayerTestSeam::setOutput([this](const WaveData &w) { played << w; });
    }
    ~CapturedSound() { SoundPlayerTestSeam::setOutput({}); }
};

} // namespace

class TestQtHost : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The offscreen platform says so for every dialog it shows; that is not news.
        static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (!message.contains(QLatin1String("does not support propagateSizeHints")))
                    previous(type, context, message);
            });
    }

    void messageBoxAnswers_data()
    {
        QTest::addColumn<MsgButtons>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<QString>("action"); // a button's caption, "Enter" or "Escape"
        QTest::addColumn<MsgAnswer>("answer");
        const auto OK = MsgButtons::OKOnly, OC = MsgButtons::OKCancel,
                   ARI = MsgButtons::AbortRetryIgnore, YNC = MsgButtons::YesNoCancel,
                   YN = MsgButtons::YesNo, RC = MsgButtons::RetryCancel;
        struct Row
        {
            const char *name;
            MsgButtons buttons;
            int defaultButton;
            const char *action;
            MsgAnswer answer;
        };
        const Row rows[] = {
            { "OK: OK", OK, 1, "OK", MsgAnswer::OK },
            { "OK: Enter", OK, 1, "Enter", MsgAnswer::OK },
            { "OK: Escape", OK, 1, "Escape", MsgAnswer::OK },
            { "OK/Cancel: OK", OC, 1, "OK", MsgAnswer::OK },
            { "OK/Cancel: Cancel", OC, 1, "Cancel", MsgAnswer::Cancel },
            { "OK/Cancel: Enter on OK", OC, 1, "Enter", MsgAnswer::OK },
            { "OK/Cancel: Enter on Cancel", OC, 2, "Enter", MsgAnswer::Cancel },
            { "OK/Cancel: Escape", OC, 1, "Escape", MsgAnswer::Cancel },
            { "Abort/Retry/Ignore: Abort", ARI, 1, "Abort", MsgAnswer::Abort },
            { "Abort/Retry/Ignore: Retry", ARI, 1, "Retry", MsgAnswer::Retry },
            { "Abort/Retry/Ignore: Ignore", ARI, 1, "Ignore", MsgAnswer::Ignore },
            { "Abort/Retry/Ignore: Enter on Retry", ARI, 2, "Enter", MsgAnswer::Retry },
            { "Abort/Retry/Ignore: Enter on Ignore", ARI, 3, "Enter", MsgAnswer::Ignore },
            { "Abort/Retry/Ignore: Escape", ARI, 2, "Escape", MsgAnswer::Abort },
            { "Yes/No/Cancel: Yes", YNC, 1, "Yes", MsgAnswer::Yes },
            { "Yes/No/Cancel: No", YNC, 1, "No", MsgAnswer::No },
            { "Yes/No/Cancel: Cancel", YNC, 1, "Cancel", MsgAnswer::Cancel },
            { "Yes/No/Cancel: Enter on Yes", YNC, 1, "Enter", MsgAnswer::Yes },
            { "Yes/No/Cancel: Enter on No", YNC, 2, "Enter", MsgAnswer::No },
            { "Yes/No/Cancel: Enter on Cancel", YNC, 3, "Enter", MsgAnswer::Cancel },
            { "Yes/No/Cancel: Escape", YNC, 1, "Escape", MsgAnswer::Cancel },
            { "Yes/No: Yes", YN, 1, "Yes", MsgAnswer::Yes },
            { "Yes/No: No", YN, 1, "No", MsgAnswer::No },
            { "Yes/No: Enter on Yes", YN, 1, "Enter", MsgAnswer::Yes },
            { "Yes/No: Enter on No", YN, 2, "Enter", MsgAnswer::No },
            { "Yes/No: Escape", YN, 1, "Escape", MsgAnswer::No },
            { "Retry/Cancel: Retry", RC, 1, "Retry", MsgAnswer::Retry },
            { "Retry/Cancel: Cancel", RC, 1, "Cancel", MsgAnswer::Cancel },
            { "Retry/Cancel: Enter on Cancel", RC, 2, "Enter", MsgAnswer::Cancel },
            { "Retry/Cancel: Escape", RC, 1, "Escape", MsgAnswer::Cancel },
        };
        for (const Row &r : rows)
            QTest::newRow(r.name) << r.buttons << r.defaultButton << QString::fromLatin1(r.action)
                                  << r.answer;
    }

    // Each button, Enter on the default button and Escape give the runtime's answer number;
    // Escape means Cancel where there is one, No on a Yes/No question, OK on a lone OK.
    void messageBoxAnswers()
    {
        QFETCH(MsgButtons, buttons);
        QFETCH(int, defaultButton);
        QFETCH(QString, action);
        QFETCH(MsgAnswer, answer);
        QString title, text;
        bool acted = false;
        whenModalShown([&](QWidget *box) {
            title = box->windowTitle();
            text = qobject_cast<QMessageBox *>(box) ? qobject_cast<QMessageBox *>(box)->text()
                                                    : QString();
            acted = true;
            if (action == QLatin1String("Enter"))
                QTest::keyClick(box, Qt::Key_Return);
            else if (action == QLatin1String("Escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (QAbstractButton *b = buttonOf(box, action))
                b->click();
        });
        QtHost host;
        const MsgAnswer got = host.messageBox(
            { MsgIcon::Question, buttons, defaultButton, QStringLiteral("Sound Settings"),
                QStringLiteral("Sound Settings are:\rSave Settings?") });
        QVERIFY(acted);
        QCOMPARE(got, answer);
        QCOMPARE(title, QStringLiteral("Sound Settings"));
        // A lone carriage return is a line break on screen.
        QCOMPARE(text, QStringLiteral("Sound Settings are:\nSave Settings?"));
    }

    void inputBoxAnswers_data()
    {
        QTest::addColumn<QString>("typed"); // empty: keep the default text
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("answer");
        QTest::newRow("typed, OK") << "KVEL"
                                   << "OK"
                                   << "KVEL";
        QTest::newRow("typed, Enter") << "KVEL"
                                      << "Enter"
                                      << "KVEL";
        QTest::newRow("default text, Enter") << ""
                                             << "Enter"
                                             << "Default";
        QTest::newRow("typed, Cancel") << "KVEL"
                                       << "Cancel"
                                       << "";
        QTest::newRow("typed, Escape") << "KVEL"
                                       << "Escape"
                                       << "";
    }

    // An input box returns what stands in it when confirmed, and nothing when cancelled.
    void inputBoxAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, action);
        QFETCH(QString, answer);
        QString prompt;
        whenModalShown([&](QWidget *dialog) {
            auto *input = qobject_cast<QInputDialog *>(dialog);
            prompt = input ? input->labelText() : QString();
            QLineEdit *edit = dialog->findChild<QLineEdit *>();
            if (edit && !typed.isEmpty()) {
                edit->selectAll();
                QTest::keyClicks(edit, typed);
            }
            if (action == QLatin1String("Enter"))
                QTest::keyClick(edit, Qt::Key_Return);
            else if (action == QLatin1String("Escape"))
                QTest::keyClick(edit, Qt::Key_Escape);
            else if (QAbstractButton *b = buttonOf(dialog, action))
                b->click();
        });
        QtHost qtHost;
        Host &host = qtHost;
        const QString got = host.inputBox(QStringLiteral("Enter the code word:"),
            QStringLiteral("About"), QStringLiteral("Default"));
        QCOMPARE(prompt, QStringLiteral("Enter the code word:"));
        QCOMPARE(got, answer);
    }

    // The beep is a short audible tone handed to the sound output: about 880 Hz for a sixth of
    // a second, loud enough to hear, starting and ending softly.
    // A screen reader reads the font dialog's boxes by their labels, and what each shows as its
    // value: "Font", "Font style", "Size", "Color", never the face or size chosen.
    void fontDialogBoxesReadByTheirLabels()
    {
        FontChoice initial;
        initial.font = QFont(QStringLiteral("Times New Roman"), 9);
        FontEffectsDialog dialog(initial);
        const QList<QPair<QString, QString>> boxes { { "FontFace", "Font" },
            { "FontStyle", "Font style" }, { "FontSize", "Size" }, { "FontColor", "Color" } };
        for (const auto &[object, name] : boxes) {
            auto *box = dialog.findChild<QComboBox *>(object);
            QVERIFY2(box, qPrintable(object));
            QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(box);
            QVERIFY(reading);
            QCOMPARE(reading->text(QAccessible::Name), name);
            QCOMPARE(reading->text(QAccessible::Value), box->currentText());
        }
    }

    void beepIsATone()
    {
        CapturedSound sound;
        QtHost().beep();
        QCOMPARE(sound.played.size(), 1);
        const WaveData &tone = sound.played.first();
        QCOMPARE(tone.channels, 1);
        QCOMPARE(tone.sampleRate, 44100);
        const double seconds = double(tone.frames()) / tone.sampleRate;
        QVERIFY2(seconds >= 0.1 && seconds <= 0.3, qPrintable(QString::number(seconds)));
        int peak = 0, crossings = 0;
        for (size_t i = 0; i < tone.samples.size(); ++i) {
            peak = qMax(peak, qAbs(int(tone.samples[i])));
            if (i > 0 && (tone.samples[i - 1] < 0) != (tone.samples[i] < 0))
                ++crossings;
        }
        QVERIFY(peak > 8000);
        const double hertz = crossings / 2.0 / seconds;
        QVERIFY2(qAbs(hertz - 880) < 20, qPrintable(QString::number(hertz)));
        QVERIFY(qAbs(tone.samples.front()) < 500 && qAbs(tone.samples.back()) < 500);
    }

    // A wave file reaches the output sample for sample; an unreadable one plays nothing.
    void waveFilesReachTheOutput()
    {
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("Chime.wav"));
        const QString bad = dir.filePath(QStringLiteral("Broken.wav"));
        QFile f(good);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(waveFile({ 0, 1000, -1000, 32767, -32768 }));
        f.close();
        QFile b(bad);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.write("RIFF....WAVE not really");
        b.close();

        CapturedSound sound;
        QtHost host;
        host.playWave(good);
        host.playWave(bad);
        host.playWave(dir.filePath(QStringLiteral("Missing.wav")));
        QCOMPARE(sound.played.size(), 1);
        QCOMPARE(sound.played.first().sampleRate, 8000);
        QCOMPARE(
            sound.played.first().samples, (std::vector<qint16> { 0, 1000, -1000, 32767, -32768 }));
    }

    // The printer takes a face the font system has, or one it stands in for by a metric twin
    // (Times New Roman, Arial, Courier New, Courier); a name no font has, or a number typed
    // into the font dialog's name field, is refused.
    void printerFontName_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<bool>("taken");
        for (const char *face :
            { "Times New Roman", "Arial", "Courier", "Liberation Serif", "DejaVu Sans" })
            QTest::newRow(face) << QString::fromLatin1(face) << true;
        for (const char *name : { "Nosuchfont", "28", "", "   " })
            QTest::newRow(name) << QString::fromLatin1(name) << false;
    }
    void printerFontName()
    {
        QFETCH(QString, requested);
        QFETCH(bool, taken);
        const std::optional<QString> reported = QtHost().printerFontName(requested);
        QCOMPARE(reported.has_value(), taken);
        if (taken)
            QCOMPARE(*reported, requested);
    }

    // Without a sound device nothing is heard and nothing fails: the player says it played
    // nothing, and the beep returns without a warning.
    void beepWithoutSoundDevice()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QVERIFY(
            !SoundPlayerTestSeam::playOnAlsa(SoundPlayerTestSeam::beepTone(), "no-such-device"));
        QVERIFY(!SoundPlayerTestSeam::playOnAlsa(SoundPlayerTestSeam::beepTone(), "hw:99,0"));
        QtHost().beep();
    }
};

QTEST_MAIN(TestQtHost)
#include "tst_qthost.moc"
