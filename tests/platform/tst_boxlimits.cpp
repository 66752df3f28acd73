// A text box held to the Windows-1252 code page and to an input limit: of a pasted or dropped
// text, what the code page lacks is taken out first (with one beep) and the limit is counted
// after, so all of the insertion that fits is kept, from its start; a text set from code within
// the field's width is shown whole. One-line boxes, boxes whose typing limit is narrower than
// their field, and multi-line boxes alike.
#include "Controls.h"
#include "FakeHost.h"
#include "Pasting.h"
#include "WindowSteps.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace pastimo;

namespace {

const QString Beep = QStringLiteral("<beep>");
// A stored text of 50 characters, wider than the 45 a user may type.
const QString StoredWide = QStringLiteral("Dentist at the clinic on Main Street at ten am ok.");
// Types lines into a multi-line box, Enter between them.
void typeLines(QPlainTextEdit *box, const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        typeText(box, lines.at(i));
    }
}

// How a window gives a box its limit and holds it to the code page.
enum class Order { LimitFirst, HoldingFirst, OwnLimitFirst, OwnLimitAfter };

QLineEdit *heldBox(QWidget *parent, int limit, Order order = Order::LimitFirst)
{
    QLineEdit *box = makeTextBox(QStringLiteral("Text1"), parent, { 0, 0, 6000, 300 });
    switch (order) {
    case Order::LimitFirst:
        setInputLimit(box, limit);
        holdToCodePage(box);
        break;
    case Order::HoldingFirst:
        holdToCodePage(box);
        setInputLimit(box, limit);
        break;
    case Order::OwnLimitFirst:
        box->setMaxLength(limit);
        holdToCodePage(box);
        break;
    case Order::OwnLimitAfter:
        holdToCodePage(box);
        box->setMaxLength(limit);
        break;
    }
    return box;
}

} // namespace

Q_DECLARE_METATYPE(Order)

class TestBoxLimits : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_top = std::make_unique<QWidget>(); }
    void cleanup() { m_top.reset(); }

    // A paste into a one-line box of 25 characters keeps every character the code page holds
    // that fits, from the start of the paste, and cuts only what goes past the limit; the text
    // after the cursor stays. One beep tells that characters were taken out.
    void pasteIntoOneLineBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("cursor"); // where the paste goes; -1: at the end
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("beeps");
        QTest::newRow("Greek, an emoji and Chinese before words that fit")
            << "Task one " << -1 << Mixed << "Task one    pasted" << 1;
        QTest::newRow("twenty Greek letters, then words that fit")
            << "AB" << -1 << Greek20 + QStringLiteral(" xyz") << "AB xyz" << 1;
        QTest::newRow("an emoji between letters goes whole")
            << "ab" << -1 << QStringLiteral("x\U0001F600y") << "abxy" << 1;
        QTest::newRow("fits exactly")
            << "Task one " << -1 << Omega + QStringLiteral("0123456789abcdef")
            << "Task one 0123456789abcdef" << 1;
        QTest::newRow("past the limit: the end of the paste goes")
            << "Task one " << -1 << Omega + QStringLiteral("0123456789abcdefXYZ")
            << "Task one 0123456789abcdef" << 1;
        QTest::newRow("in the middle: the text after the cursor stays")
            << "Buy  today" << 4 << Omega + QStringLiteral("milk and bread for the week")
            << "Buy milk and bread  today" << 1;
        QTest::newRow("all of it in the code page, past the limit")
            << "Task one " << -1 << QStringLiteral("0123456789abcdefXYZ")
            << "Task one 0123456789abcdef" << 0;
    }
    void pasteIntoOneLineBox()
    {
        QFETCH(QString, typed);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(int, beeps);
        FakeHost fake;
        QLineEdit *box = heldBox(m_top.get(), 25);
        m_top->show();
        typeText(box, typed);
        if (cursor >= 0)
            box->setCursorPosition(cursor);
        pasteWithKeys(box, pasted);
        QCOMPARE(box->text(), kept);
        QCOMPARE(fake.sounds, QStringList(beeps, Beep));
        // The cursor stands after what was kept of the paste.
        const int end = cursor >= 0 ? int(kept.size() - (typed.size() - cursor)) : int(kept.size());
        QCOMPARE(box->cursorPosition(), end);
    }

    // A paste of nothing the code page holds is refused with one beep: the box keeps its text
    // and cursor, and no change is reported.
    void pasteOfNothingTheCodePageHolds()
    {
        FakeHost fake;
        QLineEdit *box = heldBox(m_top.get(), 25);
        m_top->show();
        typeText(box, QStringLiteral("Task"));
        box->setCursorPosition(2);
        const QSignalSpy changes(box, &QLineEdit::textChanged);
        pasteWithKeys(box, Greek20 + QStringLiteral("\U0001F600\u5317\u4EAC"));
        QCOMPARE(box->text(), QStringLiteral("Task"));
        QCOMPARE(box->cursorPosition(), 2);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(fake.sounds, QStringList { Beep });
    }

    // However a window gives the limit and the holding, in either order, through the platform
    // or through the box's own limit, the characters are taken out before the limit counts.
    void limitAndHoldingInEitherOrder_data()
    {
        QTest::addColumn<Order>("order");
        QTest::newRow("limit, then holding") << Order::LimitFirst;
        QTest::newRow("holding, then limit") << Order::HoldingFirst;
        QTest::newRow("the box's own limit, then holding") << Order::OwnLimitFirst;
        QTest::newRow("holding, then the box's own limit") << Order::OwnLimitAfter;
    }
    void limitAndHoldingInEitherOrder()
    {
        QFETCH(Order, order);
        FakeHost fake;
        QLineEdit *box = heldBox(m_top.get(), 25, order);
        m_top->show();
        QCOMPARE(inputLimit(box), 25);
        typeText(box, QStringLiteral("AB"));
        pasteWithKeys(box, Greek20 + QStringLiteral(" xyz"));
        QCOMPARE(box->text(), QStringLiteral("AB xyz"));
        pasteWithKeys(box, Omega + QStringLiteral("0123456789abcdefghijklmn"));
        QCOMPARE(box->text(), QStringLiteral("AB xyz0123456789abcdefghi"));
        QCOMPARE(fake.sounds.size(), 2);
        // Full: a typed key goes no further, silently.
        typeText(box, QStringLiteral("z"));
        QCOMPARE(box->text(), QStringLiteral("AB xyz0123456789abcdefghi"));
        QCOMPARE(fake.sounds.size(), 2);
    }

    // A drop keeps what the code page holds and what fits, as a paste does.
    void dropIntoOneLineBox()
    {
        FakeHost fake;
        QLineEdit *box = heldBox(m_top.get(), 25);
        m_top->show();
        typeText(box, QStringLiteral("Task one "));
        dropText(box, QPoint(box->width() - 4, box->height() / 2), Mixed);
        QCOMPARE(box->text(), QStringLiteral("Task one    pasted"));
        QCOMPARE(fake.sounds, QStringList { Beep });
        dropText(box, QPoint(box->width() - 4, box->height() / 2),
            Greek20 + QStringLiteral("0123456789"));
        QCOMPARE(box->text(), QStringLiteral("Task one    pasted0123456"));
    }

    // A box whose typing limit (45) is narrower than its field (50): a text set from code as
    // wide as the field is shown whole (only what the code page lacks is taken out of it);
    // typing and pasting keep to 45 characters, counted after the characters the code page
    // lacks are out, and never make a longer stored text longer still.
    void typingLimitNarrowerThanTheField()
    {
        FakeHost fake;
        QLineEdit *box = makeTextBox(QStringLiteral("Text2"), m_top.get(), { 0, 0, 6000, 300 });
        limitTyping(box, 45, 50);
        holdToCodePage(box);
        m_top->show();
        QCOMPARE(inputLimit(box), 50);

        const QString stored = QStringLiteral("Dentist at the clinic on Main Street at ten am");
        const QString wide = stored + QStringLiteral(" ok.");
        QCOMPARE(wide.size(), 50);
        box->setText(wide);
        QCOMPARE(box->text(), wide);
        box->setText(wide + QStringLiteral("!!"));
        QCOMPARE(box->text(), wide);
        box->setText(QStringLiteral("Dentist ") + Greek20 + wide.mid(8));
        QCOMPARE(box->text(), wide);
        QCOMPARE(fake.sounds, QStringList { Beep });
        fake.sounds.clear();

        // At the end of the stored text nothing more goes in.
        box->end(false);
        pasteWithKeys(box, QStringLiteral("more"));
        typeText(box, QStringLiteral("x"));
        QCOMPARE(box->text(), wide);
        // A pasted word in place of a selected one goes in as far as 45 characters.
        box->setSelection(0, 7); // "Dentist"
        pasteWithKeys(box, Greek20 + QStringLiteral("Doctor's visit"));
        QCOMPARE(box->text(), QStringLiteral("Do") + wide.mid(7));
        QCOMPARE(fake.sounds, QStringList { Beep });

        box->clear();
        typeText(box, QString(40, QLatin1Char('a')));
        pasteWithKeys(box, Greek20 + QStringLiteral(" xyz"));
        QCOMPARE(box->text(), QString(40, QLatin1Char('a')) + QStringLiteral(" xyz"));
        pasteWithKeys(box, Omega + QStringLiteral("0123456789"));
        QCOMPARE(box->text(), QString(40, QLatin1Char('a')) + QStringLiteral(" xyz0"));
        QCOMPARE(fake.sounds.size(), 3);
    }

    // A box holding a stored text longer than its typing limit (50 characters of 45): what is
    // typed, pasted or dropped, in place of a selection or not, never takes the text past 45
    // characters, and the characters of the stored text the user leaves stay.
    void storedTextLongerThanTheTypingLimit_data()
    {
        QTest::addColumn<int>("from"); // the selection's start; -1: nothing selected, at the end
        QTest::addColumn<int>("length"); // how many characters are selected
        QTest::addColumn<QString>("how"); // "paste", "type", or "drop" (the selection deleted)
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        const QString sixty = QStringLiteral("0123456789").repeated(6);
        QTest::newRow("all selected, a paste of 60")
            << 0 << 50 << "paste" << sixty << sixty.left(45);
        QTest::newRow("all selected, typing 60") << 0 << 50 << "type" << sixty << sixty.left(45);
        QTest::newRow("all selected, a paste of what the code page lacks and 60")
            << 0 << 50 << "paste" << Greek20 + sixty << sixty.left(45);
        QTest::newRow("all deleted, a drop of 60") << 0 << 50 << "drop" << sixty << sixty.left(45);
        QTest::newRow("a word selected, a paste")
            << 0 << 7 << "paste"
            << "Doctor's visit" << QStringLiteral("Do") + StoredWide.mid(7);
        QTest::newRow("a word selected, typing")
            << 0 << 7 << "type"
            << "Doctor's visit" << QStringLiteral("Do") + StoredWide.mid(7);
        QTest::newRow("two letters selected, a paste of one") << 0 << 2 << "paste"
                                                              << "X" << StoredWide;
        QTest::newRow("two letters selected, typing one") << 0 << 2 << "type"
                                                          << "X" << StoredWide;
        QTest::newRow("at the end, a paste") << -1 << 0 << "paste"
                                             << "more" << StoredWide;
        QTest::newRow("at the end, a drop") << -1 << 0 << "drop"
                                            << "more" << StoredWide;
    }
    void storedTextLongerThanTheTypingLimit()
    {
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        FakeHost fake;
        QLineEdit *box = makeTextBox(QStringLiteral("Text2"), m_top.get(), { 0, 0, 9000, 300 });
        limitTyping(box, 45, 50);
        holdToCodePage(box);
        m_top->show();
        box->setText(StoredWide);
        QCOMPARE(box->text(), StoredWide);
        box->setFocus();
        if (from >= 0)
            box->setSelection(from, length);
        else
            box->end(false);
        if (how == QLatin1String("paste")) {
            pasteWithKeys(box, text);
        } else if (how == QLatin1String("type")) {
            typeText(box, text);
        } else {
            if (box->hasSelectedText())
                QTest::keyClick(box, Qt::Key_Delete);
            dropText(box, QPoint(box->width() - 4, box->height() / 2), text);
        }
        QCOMPARE(box->text(), kept);
    }

    // A box's limit is read and changed through the platform, also on a box held to the code
    // page: raised, it takes a longer text from code; lowered, it cuts the text to it.
    void limitReadAndChanged()
    {
        FakeHost fake;
        QLineEdit *held = heldBox(m_top.get(), 45, Order::OwnLimitFirst);
        QLineEdit *plain = makeTextBox(QStringLiteral("Text3"), m_top.get(), { 0, 400, 6000, 300 });
        plain->setMaxLength(45);
        for (QLineEdit *box : { held, plain }) {
            QCOMPARE(inputLimit(box), 45);
            setInputLimit(box, 100);
            QCOMPARE(inputLimit(box), 100);
            box->setText(QString(60, QLatin1Char('m')));
            QCOMPARE(box->text().size(), 60);
            setInputLimit(box, 45);
            QCOMPARE(inputLimit(box), 45);
            QCOMPARE(box->text(), QString(45, QLatin1Char('m')));
        }
        QVERIFY(fake.sounds.isEmpty());
    }

    // A multi-line box of 20 characters, a line break counting as two: a paste keeps what the
    // code page holds and what fits, from its start (one beep for the characters taken out,
    // one for what goes past the limit); a paste of nothing the code page holds leaves the text
    // as it was.
    void pasteIntoMultiLineBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("beeps");
        QTest::newRow("Greek, an emoji and Chinese before words that fit")
            << "Line one\n"
            << Mixed << "Line one\n   pasted" << 1;
        QTest::newRow("twenty Greek letters, then a word that fits")
            << "AB" << Greek20 + QStringLiteral(" xyz") << "AB xyz" << 1;
        QTest::newRow("fits exactly")
            << "Line one\n"
            << Omega + QStringLiteral("0123456789") << "Line one\n0123456789" << 1;
        QTest::newRow("past the limit: the end of the paste goes")
            << "Line one\n"
            << Omega + QStringLiteral("0123456789abc") << "Line one\n0123456789" << 2;
        QTest::newRow("a line break takes two")
            << "0123456789012345678" << QStringLiteral("\nx") << "0123456789012345678" << 1;
        QTest::newRow("nothing the code page holds")
            << "Line one" << Greek20 + QStringLiteral("\U0001F600") << "Line one" << 1;
    }
    void pasteIntoMultiLineBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(int, beeps);
        FakeHost fake;
        auto *box = new QPlainTextEdit(m_top.get());
        box->setGeometry(0, 0, 300, 120);
        setInputLimit(box, 20);
        holdToCodePage(box);
        m_top->show();
        typeLines(box, typed);
        pasteWithKeys(box, pasted);
        QCOMPARE(plainTextOf(box), kept);
        QCOMPARE(fake.sounds, QStringList(beeps, Beep));
        QCOMPARE(box->textCursor().position(), kept.size());
    }

    // The last text a multi-line box reports is the text that stays, even to change handling
    // bound before the box was held; a drop is held as a paste is.
    void multiLineBoxReportsTheTextThatStays()
    {
        FakeHost fake;
        auto *box = new QPlainTextEdit(m_top.get());
        box->setGeometry(0, 0, 300, 120);
        QStringList seen;
        QObject::connect(box, &QPlainTextEdit::textChanged, box, [&] { seen << plainTextOf(box); });
        holdToCodePage(box);
        setInputLimit(box, 20);
        m_top->show();
        typeText(box, QStringLiteral("AB"));
        seen.clear();
        pasteWithKeys(box, Greek20 + QStringLiteral(" xyz"));
        QCOMPARE(plainTextOf(box), QStringLiteral("AB xyz"));
        QCOMPARE(seen.last(), QStringLiteral("AB xyz"));
        dropText(box->viewport(),
            QPoint(box->viewport()->width() - 4, box->viewport()->height() - 4), Mixed);
        QCOMPARE(plainTextOf(box), QStringLiteral("AB xyz   pasted"));
        QCOMPARE(fake.sounds.size(), 2);
    }

    // A multi-line text set from code is shown whole, also past the limit; typing into it then
    // adds nothing (with a beep), and it keeps every character; a paste in place of all of it
    // keeps to the limit.
    void multiLineTextFromCodeShownWhole()
    {
        FakeHost fake;
        auto *box = new QPlainTextEdit(m_top.get());
        box->setGeometry(0, 0, 300, 120);
        holdToCodePage(box);
        setInputLimit(box, 20);
        m_top->show();
        const QString stored = QStringLiteral("One\nTwo\nThree\nFour\nFive");
        box->setPlainText(stored);
        QCOMPARE(plainTextOf(box), stored);
        QVERIFY(fake.sounds.isEmpty());
        box->moveCursor(QTextCursor::End);
        typeText(box, QStringLiteral("!"));
        pasteWithKeys(box, QStringLiteral(" and six"));
        QCOMPARE(plainTextOf(box), stored);
        QCOMPARE(fake.sounds, QStringList(2, Beep));
        // In place of all of it, a paste goes in only as far as the limit.
        box->selectAll();
        pasteWithKeys(box, QStringLiteral("0123456789").repeated(3));
        QCOMPARE(plainTextOf(box), QStringLiteral("0123456789").repeated(2));
        QCOMPARE(fake.sounds, QStringList(3, Beep));
    }

private:
    std::unique_ptr<QWidget> m_top;
};

QTEST_MAIN(TestBoxLimits)
#include "tst_boxlimits.moc"
