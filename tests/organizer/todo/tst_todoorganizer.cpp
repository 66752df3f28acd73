// The to-do window's organizer parts: the spelling check of the items, the clipboard copy, the
// list and worksheet printouts, and the grid background and colours with their records.

#include "Ansi.h"
#include "ChromeTestSeam.h"
#include "Colors.h"
#include "Cordane1.h"
#include "FakeHost.h"
#include "FakeSpellingEngine.h"
#include "FrameControls.h"
#include "GridBackgroundReading.h"
#include "GridBackgroundSelector.h"
#include "InSight.h"
#include "OrganizerColors.h"
#include "Panel3D.h"
#include "PrintDocument.h"
#include "PrintPreviewPanel.h"
#include "PrintedText.h"
#include "RecordedPage.h"
#include "SettingsFiles.h"
#include "SpellCheckerTestSeam.h"
#include "SpellDialogSteps.h"
#include "SpellingCheck.h"
#include "SpellingEngineTestSeam.h"
#include "ToDo1.h"
#include "ToDo1Fixture.h"
#include "ToDo1TestSeam.h"
#include "ToDoGrid.h"
#include "Toolbar.h"
#include "WindowControls.h"
#include "WindowSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QQueue>
#include <QRadioButton>
#include <QSet>
#include <QtTest>

#include <numeric>

using namespace pastimo;
using namespace Cordane1;

namespace {

// An item of 25 characters in wide capitals, its words unique to its row.
QString wideItem(int row)
{
    const QString tag
        = QStringLiteral("%1%2").arg(QChar(u'A' + row / 26)).arg(QChar(u'A' + row % 26));
    return QStringLiteral("MW%1MW WM%1WM MWM%1MWMW").arg(tag);
}

// The paper in portrait with margins in millimetres.
QPageLayout paper(const QMarginsF &millimetres)
{
    return QPageLayout(
        QPageSize(QPageSize::Letter), QPageLayout::Portrait, millimetres, QPageLayout::Millimeter);
}

// An engine that knows a few words of a to-do list, and suggests "milk" for anything else.
std::unique_ptr<FakeSpellingEngine> listEngine()
{
    auto engine = std::make_unique<FakeSpellingEngine>();
    engine->known = { QStringLiteral("buy"), QStringLiteral("milk"), QStringLiteral("call"),
        QStringLiteral("the"), QStringLiteral("bank"), QStringLiteral("tea") };
    engine->offered = { QStringLiteral("milk") };
    return engine;
}

// The texts written on a page, in order.
QStringList pageTexts(const PrintDocument &doc, int page)
{
    QStringList texts;
    for (const PrintTextRun &run : doc.page(page).texts)
        texts << run.text;
    return texts;
}

} // namespace

class TestToDoOrganizer : public QObject, private ToDo1Fixture
{
    Q_OBJECT
private:
    QQueue<SpellAnswer> answers;
    QList<int> askedRows;

    // The spelling check on the fake engine, answering from the queue.
    void useFakeSpelling()
    {
        auto *checker = new SpellChecker(listEngine(), w);
        // The row asked about, as the window shows it picked.
        SpellCheckerTestSeam::setDialog(*checker, [this](const SpellQuestion &) {
            askedRows << ToDo1TestSeam::currentRow(w);
            return answers.isEmpty() ? SpellAnswer { SpellAnswer::Ignore, {} } : answers.dequeue();
        });
        ToDo1TestSeam::useSpellChecker(w, checker);
    }

private slots:
    void init()
    {
        startCase();
        // The sixteen background pictures.
        for (int i = 1; i <= 16; ++i) {
            QImage picture(16, 12, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(i * 20, 120, 230));
            picture.save(env->folder() + QStringLiteral("/WP%1.jpg").arg(i));
        }
        answers.clear();
        askedRows.clear();
    }
    void cleanup()
    {
        SpellingEngineTestSeam::setDictionaryFolders({});
        endCase();
    }

    // Items without misspelled words: every row is checked once, nothing is asked and the
    // message says nothing changed.
    void cleanSpellingRun()
    {
        env->writeFile(QStringLiteral("TODOActv.FIL"),
            itemsFile({ QStringLiteral("Buy milk"), {}, QStringLiteral("Call the bank") }));
        QVERIFY(open());
        useFakeSpelling();
        QTest::mouseClick(control<QPushButton>(w, "Command6"), Qt::LeftButton);
        QVERIFY(askedRows.isEmpty());
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Spelling Check"));
        QCOMPARE(env->host.lastText(),
            QStringLiteral("Spelling Check did not change or did not find any misspelled words!"));
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(0));
        QCOMPARE(ToDo1TestSeam::logic(w).gridPickState(), qint16(2));
    }

    // A skipped word leaves the item and gives the "canceled or reached the end" message; a
    // correction goes into the cell, is cut to 25 characters and replaces the old name in the
    // list and in the file.
    void corrections()
    {
        env->writeFile(QStringLiteral("TODOActv.FIL"),
            itemsFile({ QStringLiteral("Buy mlik"), QStringLiteral("Call teh bank"),
                QStringLiteral("Tea xx") }));
        env->writeFile(QStringLiteral("TODONAME.FIL"),
            namesFile({ QStringLiteral("Buy mlik"), QStringLiteral("Tea") }));
        QVERIFY(open());
        useFakeSpelling();
        answers << SpellAnswer { SpellAnswer::Change, QStringLiteral("milk") }
                << SpellAnswer { SpellAnswer::Ignore, {} }
                << SpellAnswer { SpellAnswer::Change,
                       QStringLiteral("xxxxxxxxxxxxxxxxxxxxxxxxxx") };
        control<QAction>(w, "mOSpell")->trigger();
        QCOMPARE(askedRows, (QList<int> { 1, 2, 3 }));
        QCOMPARE(ToDo1TestSeam::cell(w, 1, 1), QStringLiteral("Buy milk"));
        QCOMPARE(ToDo1TestSeam::cell(w, 2, 1), QStringLiteral("Call teh bank"));
        QCOMPARE(ToDo1TestSeam::cell(w, 3, 1), QStringLiteral("Tea xxxxxxxxxxxxxxxxxxxxx"));
        QCOMPARE(ToDo1TestSeam::cell(w, 3, 1).size(), 25);
        QCOMPARE(env->host.lastText(),
            QStringLiteral("Spelling Check has been canceled or has reached the end of your "
                           "entries"));
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(1));
        QCOMPARE(env->readFile(QStringLiteral("TODONAME.FIL")),
            namesFile({ QStringLiteral("Buy milk"), QStringLiteral("Tea"),
                QStringLiteral("Tea xxxxxxxxxxxxxxxxxxxxx") }));
        QCOMPARE(nameBox()->count(), 3);
    }

    // Cancel ends the run after the current row, also when the autocorrect entries changed in
    // the same check.
    void cancelEndsRun()
    {
        env->writeFile(QStringLiteral("TODOActv.FIL"),
            itemsFile({ QStringLiteral("Buy mlik teh"), QStringLiteral("Call teh bank") }));
        QVERIFY(open());
        useFakeSpelling();
        answers << SpellAnswer { SpellAnswer::AutoCorrect, QStringLiteral("milk") };
        answers << SpellAnswer { SpellAnswer::Cancel, {} };
        control<QAction>(w, "mOSpell")->trigger();
        QCOMPARE(askedRows, (QList<int> { 1, 1 }));
        QCOMPARE(ToDo1TestSeam::cell(w, 2, 1), QStringLiteral("Call teh bank"));
        QCOMPARE(env->host.boxes.size(), 1);
    }

    // An autocorrect entry added during a check corrects the later rows and the run starts
    // again from row 1, so every row is still looked at.
    void autocorrectRestarts()
    {
        env->writeFile(QStringLiteral("TODOActv.FIL"),
            itemsFile(
                { QStringLiteral("Buy mlik"), QStringLiteral("Tea"), QStringLiteral("mlik tea") }));
        QVERIFY(open());
        useFakeSpelling();
        answers << SpellAnswer { SpellAnswer::AutoCorrect, QStringLiteral("milk") };
        control<QAction>(w, "mOSpell")->trigger();
        QCOMPARE(ToDo1TestSeam::cell(w, 1, 1), QStringLiteral("Buy milk"));
        QCOMPARE(ToDo1TestSeam::cell(w, 3, 1), QStringLiteral("milk tea"));
        QCOMPARE(askedRows, QList<int> { 1 });
    }

    // What goes into the spelling dialog's "Change to" box (typed, or committed by an input
    // method) keeps to the code page: a character it lacks is refused with a beep; a box left
    // without a word changes nothing (the user types one); Change then puts exactly the box's
    // word into the item, and Save stores it so.
    void changeToKeepsToTheCodePage_data() { spelldialog::addChangeToCases(); }
    void changeToKeepsToTheCodePage()
    {
        QFETCH(QString, text);
        QFETCH(bool, composed);
        QFETCH(QString, kept);
        env->writeFile(QStringLiteral("TODOActv.FIL"), itemsFile({ QStringLiteral("Call Jonh") }));
        QVERIFY(open());
        // The fake engine's words, asked about in the spelling dialog itself.
        ToDo1TestSeam::useSpellChecker(w, new SpellChecker(listEngine(), w));
        spelldialog::Seen seen;
        const QString instead = QStringLiteral("John");
        spelldialog::answerWith(seen, text, composed, instead, env->host);
        QTest::mouseClick(control<QPushButton>(w, "Command6"), Qt::LeftButton);
        QVERIFY(seen.shown);
        QCOMPARE(seen.changeTo, kept);
        QTEST(seen.beeps, "beeps");
        QCOMPARE(seen.changeLive, !kept.isEmpty());
        const QString item = QStringLiteral("Call ") + (kept.isEmpty() ? instead : kept);
        QCOMPARE(ToDo1TestSeam::cell(w, 1, 1), item);
        QCOMPARE(env->host.lastText(), QString::fromLatin1(SpellingCheck::SomethingChanged));
        control<QAction>(w, "mOS")->trigger();
        const QStringList lines
            = fromAnsi(env->readFile(QStringLiteral("TODOActv.FIL"))).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.value(0), QLatin1Char('"') + item + QLatin1Char('"'));
    }

    // A screen reader hears which word the spelling dialog questions and in which item: the
    // box that shows the item with the word in red reads as the word and the item, is described
    // as what it is for, and one control of the dialog reads as focused.
    void spellingDialogReadsTheQuestionedWord()
    {
        env->writeFile(QStringLiteral("TODOActv.FIL"),
            itemsFile({ QStringLiteral("Call Jonh"), QStringLiteral("Buy mlik") }));
        QVERIFY(open());
        // The fake engine's words, asked about in the spelling dialog itself.
        ToDo1TestSeam::useSpellChecker(w, new SpellChecker(listEngine(), w));
        QList<spelldialog::Heard> heard;
        spelldialog::listen(heard, 2);
        QTest::mouseClick(control<QPushButton>(w, "Command6"), Qt::LeftButton);
        QCOMPARE(heard.size(), 2);
        QCOMPARE(heard[0].name, QStringLiteral("\"Jonh\" in \"Call Jonh\""));
        QCOMPARE(heard[1].name, QStringLiteral("\"mlik\" in \"Buy mlik\""));
        for (const spelldialog::Heard &h : std::as_const(heard)) {
            QCOMPARE(h.description, QStringLiteral("Not in dictionary"));
            QVERIFY2(h.focusFault.isEmpty(), qPrintable(h.focusFault));
        }
    }

    // Without a dictionary the spelling check says so once and changes nothing, instead of
    // passing every word and saying that none was misspelled.
    void missingDictionary()
    {
        SpellingEngineTestSeam::setDictionaryFolders(
            { env->folder() + QStringLiteral("/no-dictionary") });
        env->writeFile(QStringLiteral("TODOActv.FIL"),
            itemsFile({ QStringLiteral("Pay the bils"), QStringLiteral("Buy mlik") }));
        QVERIFY(open());
        QTest::mouseClick(control<QPushButton>(w, "Command6"), Qt::LeftButton);
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.boxes[0].spec.icon, MsgIcon::Exclamation);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Spelling Check"));
        QCOMPARE(env->host.lastText(), QString::fromLatin1(SpellingCheck::NoDictionary));
        QCOMPARE(ToDo1TestSeam::cell(w, 1, 1), QStringLiteral("Pay the bils"));
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(0));
    }

    // One run on the real Hunspell dictionary questions a real misspelling.
    void hunspellRun()
    {
        QVERIFY2(systemSpellingEngine()->isAvailable(), "the en_US dictionary is not installed");
        env->writeFile(
            QStringLiteral("TODOActv.FIL"), itemsFile({ QStringLiteral("Pay the bils") }));
        QVERIFY(open());
        QStringList asked;
        SpellCheckerTestSeam::setDialog(
            *ToDo1TestSeam::spellChecker(w), [&asked](const SpellQuestion &q) {
                asked << q.word;
                return SpellAnswer { SpellAnswer::Change, QStringLiteral("bills") };
            });
        control<QAction>(w, "mOSpell")->trigger();
        QCOMPARE(asked, QStringList { QStringLiteral("bils") });
        QCOMPARE(ToDo1TestSeam::cell(w, 1, 1), QStringLiteral("Pay the bills"));
    }

    // The copy holds the title, the date line, an empty line, the header and one line per row
    // with an item, and tells the user.
    void clipboardCopy()
    {
        env->writeFile(QStringLiteral("TODOActv.FIL"),
            itemsFile({ QStringLiteral("Buy milk"), {}, QStringLiteral("Call the bank") }));
        QVERIFY(open());
        control<QAction>(w, "mECopy")->trigger();
        const QStringList lines = env->host.clipboard.split(QChar(13));
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], QStringLiteral("To Do List"));
        QCOMPARE(lines[1], QStringLiteral("\nDate: December 13, 2026"));
        QVERIFY(lines[4].startsWith(QStringLiteral("Buy milk ")));
        QCOMPARE(lines[4].count(QChar(9)), 3);
        QVERIFY(lines[5].startsWith(QStringLiteral("Call the bank ")));
        QCOMPARE(
            env->host.lastText(), QStringLiteral("Data has been copied to the Windows Clipboard."));
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Copy Option"));
    }

    // An empty grid opens no list printout; the worksheet opens anyway.
    void nothingToPrint()
    {
        QVERIFY(open());
        control<QAction>(w, "mOPrt")->trigger();
        QCOMPARE(env->host.lastText(), QStringLiteral("There are currently No Entries to Print!"));
        QVERIFY(!preview()->isVisible());
        control<QAction>(w, "mOW")->trigger();
        QVERIFY(preview()->isVisible());
        QVERIFY(!control<QCheckBox>(w, "SSCheck81")->isEnabled());
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Print To Do Worksheet"));
        const PrintDocument &doc = preview()->document();
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(pageTexts(doc, 0).mid(0, 5),
            (QStringList { QStringLiteral("To Do Item Worksheet"), QStringLiteral("Priority"),
                QStringLiteral("To Do Item"), QStringLiteral("To Do Date"),
                QStringLiteral("Actual Date") }));
        QVERIFY(doc.page(0).lines.size() > 20);
        QTest::mouseClick(preview()->command(2), Qt::LeftButton);
        QVERIFY(control<QCheckBox>(w, "SSCheck81")->isEnabled());
        QVERIFY(optionsMenu(w)->menuAction()->isEnabled());
    }

    // The list prints only rows with an item, in 25 places, under the title, the "As of" line
    // and the headers; the row that would start below the limit begins the next page, which
    // starts with the same head; without the date option the head has an empty line instead.
    void listPrintout()
    {
        QStringList items;
        for (int i = 1; i <= 60; ++i)
            items << QStringLiteral("Item %1").arg(i);
        items[1].clear();
        env->writeFile(QStringLiteral("TODOActv.FIL"), itemsFile(items));
        QVERIFY(open());
        control<QAction>(w, "mOPrt")->trigger();
        QVERIFY(preview()->isVisible());
        QCOMPARE(PrintFontSize, 14.0);
        const PrintDocument &doc = preview()->document();
        QVERIFY(doc.pageCount() >= 2);
        const QStringList first = pageTexts(doc, 0);
        QCOMPARE(first.mid(0, 5),
            (QStringList { QStringLiteral("To Do List"),
                QStringLiteral("As of  Sunday, December 13, 2026"), QStringLiteral("To Do Item"),
                QStringLiteral("To Do Date"), QStringLiteral("Actual Date") }));
        const QStringList itemsFirst = first.filter(QStringLiteral("Item "));
        QCOMPARE(itemsFirst.at(0), QStringLiteral("Item 1").leftJustified(25));
        QCOMPARE(itemsFirst.at(1), QStringLiteral("Item 3").leftJustified(25));
        const QStringList second = pageTexts(doc, 1);
        QCOMPARE(second.mid(0, 5), first.mid(0, 5));
        // The row after the last one on page 1 heads page 2.
        QCOMPARE(second.filter(QStringLiteral("Item ")).at(0),
            QStringLiteral("Item %1").arg(itemsFirst.size() + 2).leftJustified(25));
        const double bottom = doc.pageHeight() - doc.marginBottom();
        for (const PrintTextRun &run : doc.page(0).texts)
            QVERIFY(run.y < bottom);

        // Without the date option the head keeps an empty line where the date stood.
        const double headerY = doc.page(0).texts.at(2).y;
        control<QCheckBox>(w, "SSCheck81")->click();
        QCOMPARE(pageTexts(doc, 0).at(1), QStringLiteral("To Do Item"));
        QCOMPARE(doc.page(0).texts.at(1).y, headerY);
        // A huge font still prints a row on every page (its item, broken within the column).
        QFont huge(PrintFontName);
        huge.setPointSizeF(200);
        env->host.fontAnswers << FontChoice { huge, Qt::black };
        QTest::mouseClick(preview()->command(0), Qt::LeftButton);
        QCOMPARE(PrintFontSize, 200.0);
        const PrintDocument &printout = preview()->document();
        for (int p = 0; p < printout.pageCount(); ++p)
            QVERIFY(std::any_of(printout.page(p).texts.begin(), printout.page(p).texts.end(),
                [&](const PrintTextRun &run) { return run.x == printout.marginLeft() + 360; }));
    }

    // Page Setup works on the printout's own margins: the dialog opens on the inch in use; a
    // left margin of 40 mm and a top one of 50 mm taken there move the items and the title by
    // the differences, on the preview and on paper, and they are kept when the list is opened
    // again. Auto Size afterwards sets all four to 0, so the frame begins 300 twips down.
    void pageSetupMargins()
    {
        env->writeFile(QStringLiteral("TODOActv.FIL"), itemsFile({ QStringLiteral("Buy milk") }));
        QVERIFY(open());
        control<QAction>(w, "mOPrt")->trigger();
        const auto find = [](const PrintDocument &doc, const QString &start) {
            for (const PrintTextRun &run : doc.page(0).texts)
                if (run.text.startsWith(start))
                    return QPointF(run.x, run.y);
            return QPointF(-1, -1);
        };
        const PrintDocument &doc = preview()->document();
        const QPointF item = find(doc, QStringLiteral("Buy milk"));
        const QPointF title = find(doc, QStringLiteral("To Do List"));
        QCOMPARE(item.x(), 1440.0 + 360);
        env->host.pageSetupAnswers << paper({ 40, 50, 25.4, 25.4 });
        QTest::mouseClick(preview()->command(1), Qt::LeftButton);
        const QMarginsF offered = env->host.pageSetupOffers[0].margins(QPageLayout::Millimeter);
        QVERIFY(qAbs(offered.left() - 25.4) < 0.1 && qAbs(offered.top() - 25.4) < 0.1);
        const double right = (40 - 25.4) / 25.4 * 1440;
        const double down = (50 - 25.4) / 25.4 * 1440;
        QVERIFY(qAbs(find(doc, QStringLiteral("Buy milk")).x() - item.x() - right) < 1);
        QVERIFY(qAbs(find(doc, QStringLiteral("To Do List")).y() - title.y() - down) < 1);
        QTest::mouseClick(preview()->command(4), Qt::LeftButton);
        const PrintDocument &paperDoc = env->host.printedDocuments.last();
        QVERIFY(qAbs(find(paperDoc, QStringLiteral("Buy milk")).x() - item.x() - right) < 1);

        QTest::mouseClick(preview()->command(2), Qt::LeftButton);
        control<QAction>(w, "mOPrt")->trigger();
        QVERIFY(qAbs(find(doc, QStringLiteral("To Do List")).y() - title.y() - down) < 1);
        QTest::mouseClick(preview()->command(1), Qt::LeftButton);
        const QMarginsF kept = env->host.pageSetupOffers[1].margins(QPageLayout::Millimeter);
        QVERIFY(qAbs(kept.left() - 40) < 0.1 && qAbs(kept.top() - 50) < 0.1);

        QTest::mouseClick(control<QPushButton>(w, "SSCommand2"), Qt::LeftButton);
        double frameTop = 1e9;
        for (const PrintLine &l : doc.page(0).lines)
            frameTop = std::min(frameTop, l.y1);
        QCOMPARE(frameTop, 300.0);
        QTest::mouseClick(preview()->command(1), Qt::LeftButton);
        QCOMPARE(env->host.pageSetupOffers[2].margins(QPageLayout::Millimeter), QMarginsF());
    }

    // While a preview shows the window rests: its E&xit button's Alt+X (which would press the
    // button) and the other buttons under the panel do nothing, a side-toolbar button only
    // beeps, and Tab stays on the panel; Cancel gives everything back.
    void previewRestsTheWindow()
    {
        env->writeFile(QStringLiteral("TODOActv.FIL"), itemsFile({ QStringLiteral("Buy milk") }));
        QVERIFY(open());
        QPushButton *exit = button(0);
        for (const char *openPreview : { "mOPrt", "mOW" }) {
            control<QAction>(w, QLatin1String(openPreview))->trigger();
            QVERIFY(preview()->isVisible());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
            QVERIFY(!exit->isDown());
            settle();
            QVERIFY(ChromeTestSeam::isLoaded(w) && preview()->isVisible());
            QVERIFY(!exit->isEnabled() && !grid()->isEnabled() && !entry()->isEnabled());
            for (int i = 0; i < 30; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QVERIFY(preview()->isAncestorOf(QApplication::focusWidget()));
            }
            const int beeps = env->host.sounds.count(QStringLiteral("<beep>"));
            clickToolbarButton(sideToolbar(w), 9);
            settle();
            QVERIFY(ChromeTestSeam::isLoaded(w));
            QCOMPARE(env->host.sounds.count(QStringLiteral("<beep>")), beeps + 1);
            QTest::mouseClick(preview()->command(2), Qt::LeftButton);
            QVERIFY(exit->isEnabled() && grid()->isEnabled() && entry()->isEnabled());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        QVERIFY(exit->isDown());
    }

    // Every word of long items is printed once, on the paper, and nothing prints over the
    // dates: an item of 25 capitals wraps within its column, a hundred of them run over pages.
    void longItemsPrintWhole()
    {
        QList<QStringList> rows;
        QStringList entered;
        for (int r = 0; r < 100; ++r) {
            rows << QStringList { wideItem(r), QStringLiteral("12/31/2026"),
                QStringLiteral("01/15/2027") };
            entered << wideItem(r);
        }
        env->writeFile(QStringLiteral("TODOActv.FIL"), gridFile(rows));
        QVERIFY(open());
        control<QAction>(w, "mOPrt")->trigger();
        QTest::mouseClick(preview()->command(4), Qt::LeftButton);
        QCOMPARE(env->host.printedDocuments.size(), 1);
        const PrintDocument &doc = env->host.printedDocuments[0];
        QVERIFY(doc.pageCount() > 2);
        VERIFY_NONE(printed::wordsNotPrintedOnce(doc, entered));
        VERIFY_NONE(printed::overlappingTexts(doc));
        VERIFY_NONE(printed::textsOffThePaper(doc));
        // No row runs past the bottom of its page's frame.
        for (int p = 0; p < doc.pageCount(); ++p)
            for (const PrintTextRun &run : doc.page(p).texts)
                QVERIFY(printed::inkRect(run).bottom() < doc.pageHeight() - doc.marginBottom());
    }

    void itemsStayInTheirColumn_data()
    {
        QTest::addColumn<QPageLayout>("layout");
        QTest::addColumn<double>("points");
        const struct
        {
            const char *name;
            QMarginsF millimetres;
        } margins[] = {
            { "one-inch margins", { 25.4, 25.4, 25.4, 25.4 } },
            { "10 mm margins", { 10, 10, 10, 10 } },
            { "40 mm left, 5 mm right", { 40, 15, 5, 20 } },
        };
        for (const QPageSize::PageSizeId size : { QPageSize::Letter, QPageSize::A4 })
            for (const auto orientation : { QPageLayout::Portrait, QPageLayout::Landscape })
                for (const auto &m : margins)
                    QTest::addRow("%s %s, %s", size == QPageSize::A4 ? "A4" : "Letter",
                        orientation == QPageLayout::Portrait ? "portrait" : "landscape", m.name)
                        << QPageLayout(
                               QPageSize(size), orientation, m.millimetres, QPageLayout::Millimeter)
                        << 14.0;
        for (const double points : { 10.0, 24.0 })
            QTest::addRow("Letter portrait, one-inch margins, %g points", points)
                << paper({ 25.4, 25.4, 25.4, 25.4 }) << points;
    }
    // In every page set-up and print size each text of the list, read from the printout as it
    // is painted, lies inside its column (between the lines of the frame and the dividers) and
    // above the frame's bottom: an item of up to 25 characters, wide letters, W's, long words
    // or short words alike, is written on one line when it fits its column, and when it does
    // not is wrapped within the column at its blanks, or printed smaller when a word of it is
    // wider than the column, every letter once, in order; each row starts on the line of its
    // dates.
    void itemsStayInTheirColumn()
    {
        QFETCH(QPageLayout, layout);
        QFETCH(double, points);
        const QStringList kinds { QStringLiteral("Überlängewortohneleerzeic"),
            QString(25, QLatin1Char('W')), QStringLiteral("Antidisestablishmentarian"),
            QStringLiteral("Call the plumber, urgent"), QStringLiteral("MWMWMWMWMWMW MWMWMWMWMWMW"),
            QStringLiteral("Buy milk"), QStringLiteral("Pay the electricity bills"),
            QStringLiteral("ÄÖÜ ÆØ ßÖÄÜ MÄRZ ÜBERWEIS"), QStringLiteral("Tea") };
        // Each row's To Do Date names it.
        QList<QStringList> rows;
        QHash<QString, QString> itemOfDate;
        for (int r = 0; r < 45; ++r) {
            const QString date = QDate(2026, 1, 1).addDays(r).toString(QStringLiteral("MMM d, yy"));
            rows << QStringList { kinds[r % kinds.size()], date, QStringLiteral("Sat - Oct 3") };
            itemOfDate[date] = rows.last()[0];
        }
        env->writeFile(QStringLiteral("TODOActv.FIL"), gridFile(rows));
        QVERIFY(open());
        control<QAction>(w, "mOPrt")->trigger();
        env->host.pageSetupAnswers << layout;
        QTest::mouseClick(preview()->command(1), Qt::LeftButton);
        if (points != 14) {
            QFont chosen(PrintFontName);
            chosen.setPointSizeF(points);
            env->host.fontAnswers << FontChoice { chosen, Qt::black };
            QTest::mouseClick(preview()->command(0), Qt::LeftButton);
        }
        QCOMPARE(PrintFontSize, points);
        QTest::mouseClick(preview()->command(4), Qt::LeftButton);
        QCOMPARE(env->host.printedDocuments.size(), 1);
        const PrintDocument &doc = env->host.printedDocuments[0];
        const double w = doc.pageWidth();
        const double itemX = doc.marginLeft() + 360;
        QVERIFY(doc.pageCount() >= 2);

        QHash<QString, QStringList> linesOfItem; // by the row's date
        QHash<QString, double> sizeOfItem;
        for (int p = 0; p < doc.pageCount(); ++p) {
            const RecordedPage page = RecordedPage::of(doc, p);
            const RecordedPage::Borders borders = page.borders();
            const QList<double> &xs = borders.xs;
            const QList<double> &ys = borders.ys;
            // The frame's sides and the two dividers; the rules at the top, under the date
            // line, under the headers and at the bottom.
            QCOMPARE(xs.size(), 4);
            const QList<double> columnLines { 100, w / 2.7, w / 1.47, w - 100 };
            for (int i = 0; i < 4; ++i)
                QVERIFY(qAbs(xs[i] - columnLines[i]) < 1);
            QCOMPARE(ys.size(), 4);
            const double headersEnd = ys[2];
            const double bottom = ys[3];

            QMap<double, QString> rowAt; // a row's top and its date
            QList<RecordedPage::Text> items;
            for (const RecordedPage::Text &t : page.texts) {
                if (t.box.top() < headersEnd)
                    continue;
                int column = 0;
                while (column < 2 && t.box.center().x() > xs[column + 1])
                    ++column;
                const QRectF inside(
                    QPointF(xs[column], headersEnd), QPointF(xs[column + 1], bottom));
                QVERIFY2(inside.contains(t.ink), qPrintable(t.text));
                QVERIFY2(inside.contains(t.box), qPrintable(t.text));
                if (column == 1)
                    rowAt[t.box.top()] = t.text;
                else if (column == 0) {
                    QVERIFY2(qAbs(t.box.left() - itemX) < 1, qPrintable(t.text));
                    items << t;
                }
            }
            for (const RecordedPage::Text &t : items) {
                const auto row = rowAt.upperBound(t.box.top() + 0.5);
                QVERIFY2(row != rowAt.cbegin(), qPrintable(t.text));
                linesOfItem[std::prev(row).value()] << t.text;
                sizeOfItem[std::prev(row).value()] = t.points;
            }
        }

        QCOMPARE(linesOfItem.size(), rows.size());
        const double room = w / 2.7 - itemX;
        for (auto it = itemOfDate.cbegin(); it != itemOfDate.cend(); ++it) {
            const QStringList lines = linesOfItem.value(it.key());
            const QString item = it.value();
            QCOMPARE(lines.join(QString()).remove(QLatin1Char(' ')),
                QString(item).remove(QLatin1Char(' ')));
            const QFontMetricsF fm(PrintDocument::layoutFont(
                PrintFontName, points, PrintFontBold, PrintFontItalic, false, false));
            const double width = fm.horizontalAdvance(item);
            if (width <= room - 120) {
                QVERIFY2(lines.size() == 1, qPrintable(item));
                QCOMPARE(sizeOfItem.value(it.key()), points);
            } else if (width > room) {
                // Wrapped at its blanks, or, a word of it too wide for the column, smaller.
                QVERIFY2(lines.size() > 1 || sizeOfItem.value(it.key()) < points, qPrintable(item));
            }
        }
        VERIFY_NONE(printed::overlappingTexts(doc));
        VERIFY_NONE(printed::textsOffThePaper(doc));
    }

    // Five hundred items of 24 and 25 characters with their dates, four kinds in turn: each
    // kind takes the same lines in its column every time, so every page but the last holds
    // as many rows as the first.
    void fiveHundredItems()
    {
        const QStringList kinds { QStringLiteral("Call the plumber, urgent"),
            QStringLiteral("Pay the electricity bills"),
            QStringLiteral("Schedule dentist checkups"),
            QStringLiteral("Antidisestablishmentarian") };
        QList<QStringList> rows;
        for (int r = 0; r < 500; ++r)
            rows << QStringList { kinds[r % kinds.size()], QStringLiteral("Wednesday - Sep 30, 26"),
                QStringLiteral("Thursday - Dec 31, 26") };
        env->writeFile(QStringLiteral("TODOActv.FIL"), gridFile(rows));
        QVERIFY(open());
        control<QAction>(w, "mOPrt")->trigger();
        QTest::mouseClick(preview()->command(4), Qt::LeftButton);
        const PrintDocument &doc = env->host.printedDocuments.at(0);
        QList<int> itemsOnPage;
        for (int p = 0; p < doc.pageCount(); ++p) {
            int items = 0;
            for (const QString &text : pageTexts(doc, p))
                if (text == QLatin1String("Wednesday - Sep 30, 26"))
                    ++items;
            itemsOnPage << items;
        }
        QCOMPARE(std::accumulate(itemsOnPage.begin(), itemsOnPage.end(), 0), 500);
        const int perPage = itemsOnPage.at(0);
        QVERIFY(perPage > 10);
        QCOMPARE(doc.pageCount(), (500 + perPage - 1) / perPage);
        VERIFY_NONE(printed::overlappingTexts(doc));
    }

    // "Printer &Font" with a name no font has: the printout falls back to Times New Roman,
    // then to Courier, and the caption names the face the pages are printed in.
    void printerFontFallback_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QString>("face");
        QTest::newRow("no such font")
            << QStringLiteral("Nosuchfont") << QStringList { QStringLiteral("Nosuchfont") }
            << QStringLiteral("Times New Roman");
        QTest::newRow("a size as name")
            << QStringLiteral("28") << QStringList { QStringLiteral("28") }
            << QStringLiteral("Times New Roman");
        QTest::newRow("not even Times New Roman")
            << QStringLiteral("Nosuchfont")
            << QStringList { QStringLiteral("Nosuchfont"), QStringLiteral("Times New Roman") }
            << QStringLiteral("Courier");
        QTest::newRow("a face the printer has") << QStringLiteral(
            "Liberation Sans") << QStringList() << QStringLiteral("Liberation Sans");
    }
    void printerFontFallback()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, refused);
        QFETCH(QString, face);
        env->writeFile(QStringLiteral("TODOActv.FIL"), itemsFile({ QStringLiteral("Buy milk") }));
        QVERIFY(open());
        control<QAction>(w, "mOPrt")->trigger();
        env->host.refusedPrinterFonts = refused;
        QFont chosen(typed);
        chosen.setPointSizeF(20);
        chosen.setBold(true);
        env->host.fontAnswers << FontChoice { chosen, QColor(0, 0, 128) };
        QTest::mouseClick(preview()->command(0), Qt::LeftButton);
        QCOMPARE(PrintFontName, face);
        QCOMPARE(control<Panel3D>(w, "Panel3D80_0")->caption(), QLatin1Char(' ') + face);
        QCOMPARE(control<Panel3D>(w, "Panel3D80_1")->caption(), QStringLiteral(" 20"));
        QCOMPARE(control<QLabel>(w, "Panel3d82")->font().family(), face);
        QTest::mouseClick(preview()->command(4), Qt::LeftButton);
        for (const PrintTextRun &run : env->host.printedDocuments.at(0).page(0).texts) {
            QCOMPARE(run.fontName, face);
            QVERIFY(run.bold);
        }
    }

    // In the smaller display (a window of 800 x 600) the list and worksheet previews lie within
    // the window: each of their buttons can be reached, and "&Print" prints.
    void previewInTheSmallerDisplay()
    {
        DisplayMode = SmallerDisplay;
        env->writeFile(QStringLiteral("TODOActv.FIL"), itemsFile({ QStringLiteral("Buy milk") }));
        QVERIFY(open({ 40, 30, 800, 600 }));
        QCOMPARE(w->size(), QSize(800, 600));
        QList<QWidget *> buttons { control<QPushButton>(w, "SSCommand1"),
            control<QPushButton>(w, "SSCommand2") };
        for (int i = 0; i < 5; ++i)
            buttons << preview()->command(i);
        control<QAction>(w, "mOPrt")->trigger();
        QCOMPARE(insight::outOfSight(buttons), QStringList());
        QTest::mouseClick(preview()->command(4), Qt::LeftButton);
        QCOMPARE(env->host.printJobs, 1);
        control<QAction>(w, "mOW")->trigger();
        QCOMPARE(insight::outOfSight(buttons), QStringList());
    }

    // A first start with an empty "GColor1.Fil": dark cyan panel, grid in the system window
    // colour, black text. A picture chosen, then the selector cancelled: the grid keeps the
    // picture and record 33 gets it at Exit; the text and panel colours go to records 34, 32.
    void coloursAndBackground()
    {
        QVERIFY(open());
        QCOMPARE(backColor(control<QWidget>(w, "Panel3D1")), colorFromNumber(8421376));
        QCOMPARE(grid()->palette().color(QPalette::Text), QColor(Qt::black));
        control<QAction>(w, "mOBC")->trigger();
        QVERIFY(selector()->isVisible());
        QTest::mouseClick(control<QLabel>(w, "Image3_4"), Qt::LeftButton);
        selector()->ApplyGridBackgroundChoice(GridBackgroundSelector::UseAbove);
        QVERIFY(showsPicture(grid()));
        control<QAction>(w, "mOBC")->trigger();
        QTest::mouseClick(control<QLabel>(w, "Image3_8"), Qt::LeftButton);
        QTest::keyClick(button(0), Qt::Key_Escape);
        QVERIFY(!selector()->isVisible());
        QVERIFY(showsPicture(grid()));
        QCOMPARE(selector()->gridBackgroundSetting(), QStringLiteral("WP5"));

        env->host.colorAnswers << QColor(0, 0, 255);
        control<QAction>(w, "mOTC")->trigger();
        QCOMPARE(grid()->palette().color(QPalette::Text), QColor(0, 0, 255));
        QCOMPARE(PrintFontColor, QString::number(0xFF0000));
        env->host.answers << MsgAnswer::No;
        control<QAction>(w, "mOC")->trigger();
        env->host.answers << MsgAnswer::Yes;
        control<QAction>(w, "mOEx")->trigger();
        QCOMPARE(
            env->host.lastText(), QStringLiteral("Save changes made to Panel and or Text Color?"));
        QCOMPARE(SettingsFiles::readText(SettingsFiles::ToDoGridBackground), QStringLiteral("WP5"));
        QCOMPARE(
            SettingsFiles::readText(SettingsFiles::ToDoGridTextColor), QString::number(0xFF0000));
        QCOMPARE(SettingsFiles::readText(SettingsFiles::ToDoPanelColor), QStringLiteral("Default"));

        // Opened again: the stored picture and colours come back.
        w->Show();
        QCoreApplication::processEvents();
        QVERIFY(showsPicture(grid()));
        QCOMPARE(selector()->gridBackgroundSetting(), QStringLiteral("WP5"));
        QCOMPARE(grid()->palette().color(QPalette::Text), QColor(0, 0, 255));
    }

    void backgroundRecords_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("picture");
        QTest::newRow("picture") << QStringLiteral("WP12") << QStringLiteral("WP12") << true;
        QTest::newRow("lower case picture")
            << QStringLiteral("wp3") << QStringLiteral("WP3") << true;
        QTest::newRow("no such picture") << QStringLiteral("WP17") << QString() << false;
        QTest::newRow("default") << QStringLiteral("Default") << QStringLiteral("Default") << false;
        QTest::newRow("colour") << QStringLiteral("255") << QStringLiteral("255") << false;
    }
    // Record 33 becomes a picture only as "WP" 1 to 16; "Default" stays "Default".
    void backgroundRecords()
    {
        QFETCH(QString, record);
        QFETCH(QString, setting);
        QFETCH(bool, picture);
        QVERIFY(SettingsFiles::writeText(SettingsFiles::ToDoGridBackground, record));
        QVERIFY(open());
        QCOMPARE(showsPicture(grid()), picture);
        if (!setting.isEmpty())
            QCOMPARE(selector()->gridBackgroundSetting(), setting);
    }

    // The guide-lines option comes from record 10 of "GColor3.Fil" without being written back.
    void guideLinesRecord()
    {
        QVERIFY(
            SettingsFiles::writeText(SettingsFiles::NotesGuideLinesOption, QStringLiteral("1")));
        const QByteArray before = env->readFile(QStringLiteral("GColor3.Fil"));
        QVERIFY(open());
        QVERIFY(control<QRadioButton>(w, "SSOption82_1")->isChecked());
        QCOMPARE(env->readFile(QStringLiteral("GColor3.Fil")), before);
    }
};

QTEST_MAIN(TestToDoOrganizer)
#include "tst_todoorganizer.moc"
