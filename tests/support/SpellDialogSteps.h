#pragma once

// The spelling check dialog as a user answers it: a text put into its "Change to" box, as the
// keyboard types it or as an input method commits it, and the Change button pressed; and as a
// screen reader hears it.

#include "FakeHost.h"
#include "FocusReading.h"
#include "UserInput.h"
#include "WindowSteps.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace spelldialog {

// A step in the dialog that could not be taken fails the case, saying why; the dialog's steps go
// on, so that it closes.
inline void failUntaken(const userInput::Outcome &step)
{
    if (!step)
        QTest::qFail(qPrintable(step.why), __FILE__, __LINE__);
}

// What the dialog showed once the text was in.
struct Seen
{
    bool shown = false;
    QString changeTo; // the box's text
    bool changeLive = false; // Change, Change All and AutoCorrect enabled
    int beeps = 0; // beeps while the text went in
};

// On the next spelling dialog: empties "Change to", puts `text` in (typed key by key, or, when
// `composed`, committed at once by an input method) and reads the dialog; then, if the box is
// left without a word, types `instead` there; then presses Change.
inline void answerWith(
    Seen &seen, const QString &text, bool composed, const QString &instead, FakeHost &host)
{
    whenModalShown([&seen, text, composed, instead, &host](QWidget *dialog) {
        auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("ChangeTo"));
        auto *change = dialog->findChild<QPushButton *>(QStringLiteral("Change"));
        auto *changeAll = dialog->findChild<QPushButton *>(QStringLiteral("ChangeAll"));
        auto *autoCorrect = dialog->findChild<QPushButton *>(QStringLiteral("AutoCorrect"));
        if (!box || !change || !changeAll || !autoCorrect)
            return;
        seen.shown = true;
        box->setFocus();
        box->selectAll();
        failUntaken(userInput::keyClick(box, Qt::Key_Delete));
        const qsizetype before = host.sounds.count(QStringLiteral("<beep>"));
        if (composed) {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(box, &commit);
        } else {
            typeText(box, text);
        }
        seen.beeps = int(host.sounds.count(QStringLiteral("<beep>")) - before);
        seen.changeTo = box->text();
        seen.changeLive = change->isEnabled() && changeAll->isEnabled() && autoCorrect->isEnabled();
        // A press on a button that is off does nothing.
        failUntaken(userInput::mouseClick(change, Qt::LeftButton));
        if (!dialog->isVisible())
            return;
        typeText(box, instead);
        failUntaken(userInput::mouseClick(change, Qt::LeftButton));
    });
}

// What a screen reader heard of one spelling dialog.
struct Heard
{
    QString name; // of the box that shows the questioned word in its text
    QString description; // of that box
    QString focusFault; // empty when one control read as focused (FocusReading.h)
};

// On the next `count` spelling dialogs: reads what a screen reader hears of each, then presses
// Ignore.
inline void listen(QList<Heard> &heard, int count)
{
    if (count <= 0)
        return;
    whenModalShown([&heard, count](QWidget *dialog) {
        auto *box = dialog->findChild<QLabel *>(QStringLiteral("NotInDictionary"));
        auto *ignore = dialog->findChild<QPushButton *>(QStringLiteral("Ignore"));
        if (!box || !ignore)
            return;
        QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(box);
        heard << Heard { reading->text(QAccessible::Name), reading->text(QAccessible::Description),
            focusreading::focusFault(dialog) };
        listen(heard, count - 1);
        failUntaken(userInput::mouseClick(ignore, Qt::LeftButton));
    });
}

// The texts a test puts into "Change to": the columns text, composed (committed by an input
// method), kept (what the box keeps of it) and beeps.
inline void addChangeToCases()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("composed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("beeps");
    QTest::newRow("Greek typed") << QStringLiteral("Ιωάννης") << false << QString() << 7;
    QTest::newRow("Japanese typed") << QStringLiteral("東京") << false << QString() << 2;
    QTest::newRow("emoji typed") << QStringLiteral("\U0001F600") << false << QString() << 1;
    QTest::newRow("Japanese composed") << QStringLiteral("東京") << true << QString() << 1;
    QTest::newRow("code page letters kept")
        << QStringLiteral("Zoë€Ω") << false << QStringLiteral("Zoë€") << 1;
    QTest::newRow("mixed, composed")
        << QStringLiteral("Jöhn東京") << true << QStringLiteral("Jöhn") << 1;
}

} // namespace spelldialog
