// The help window: pages come from the program folder by bare name in any letter case, a link
// to a help page that is not there shows a short message, Esc closes the window, and every link
// of every shipped help page leads somewhere.
#include "FakeHost.h"
#include "Found.h"
#include "HelpViewer.h"
#include "HelpViewerTestSeam.h"
#include "ProgramFolder.h"

#include <QAccessible>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QtTest>

using namespace pastimo;

namespace {

QTextBrowser *browser()
{
    return HelpViewerTestSeam::instance()->findChild<QTextBrowser *>(QStringLiteral("HelpBrowser"));
}

// The links (anchor targets and pictures) and the anchor names of a shown page.
struct PageLinks
{
    QStringList hrefs;
    QStringList pictures;
    QStringList anchorNames;
};

PageLinks linksOf(const QTextDocument &document)
{
    PageLinks links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                links.hrefs << format.anchorHref();
            links.anchorNames << format.anchorNames();
            if (format.isImageFormat())
                links.pictures << format.toImageFormat().name();
        }
    links.hrefs.removeDuplicates();
    return links;
}

// Follows a link as a click on it does.
void follow(const QUrl &target)
{
    browser()->setSource(target);
}

// Opens the help window at a page of the program folder.
void showPage(const QString &bareName)
{
    HelpViewer::showTopic(1000);
    follow(QUrl::fromLocalFile(QDir(ProgramFolder::path()).filePath(bareName)));
}

// The short message the help window shows for a help page that is not there.
bool showsMissingPageMessage()
{
    return browser()->toPlainText().contains(
        QStringLiteral("The help page for this topic is not available."));
}

// A link to a help page of the program folder: a bare ".htm" file name beside the page.
bool isHelpPageLink(const QUrl &target)
{
    const QFileInfo file(target.toLocalFile());
    return target.isLocalFile()
        && file.suffix().compare(QLatin1String("htm"), Qt::CaseInsensitive) == 0
        && QDir(file.absolutePath()) == QDir(ProgramFolder::path());
}

// Counts the mouse presses a widget receives.
class PressCounter : public QObject
{
public:
    int presses = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};

} // namespace

class TestHelpViewer : public QObject
{
    Q_OBJECT

private slots:
    // Every case reads the help window's page: a window without it fails the case at its start.
    void init() { VERIFY_FOUND(browser(), "HelpBrowser in the help window"); }
    void cleanup() { HelpViewerTestSeam::instance()->hide(); }

    // A link to a help page that is not in the program folder shows the short missing-page
    // message, with a way back to the contents; a link written in another letter case finds its
    // page.
    void missingPageShowsMessage()
    {
        TestEnvironment env;
        env.writeFile(QStringLiteral("HelpContents.htm"),
            "<html><body><a href=\"Help9999.htm\">Later</a> <a href=\"help2002.htm\">Crossword</a>"
            "</body></html>");
        env.writeFile(QStringLiteral("Help2002.htm"),
            "<html><head><title>Crossword Puzzles</title></head><body>Clues</body></html>");
        showPage(QStringLiteral("HelpContents.htm"));
        HelpViewer *viewer = HelpViewerTestSeam::instance();
        QVERIFY(viewer->isVisible());
        QVERIFY(!showsMissingPageMessage());
        const QUrl contents = browser()->source();

        follow(contents.resolved(QUrl(QStringLiteral("Help9999.htm"))));
        QVERIFY(showsMissingPageMessage());
        QCOMPARE(HelpViewerTestSeam::currentPage(viewer), QStringLiteral("Help9999.htm"));
        QCOMPARE(linksOf(*browser()->document()).hrefs, QStringList { "HelpContents.htm" });

        follow(contents.resolved(QUrl(QStringLiteral("help2002.htm"))));
        QVERIFY(!showsMissingPageMessage());
        QCOMPARE(browser()->documentTitle(), QStringLiteral("Crossword Puzzles"));
        QVERIFY(browser()->toPlainText().contains(QStringLiteral("Clues")));
    }

    // A screen reader hears the help window open as a window, by its title, and reads its page
    // as a document: by the page's title, with the page's text, and another page followed is
    // read by its own title and text.
    void readsAsAWindowWithItsPage()
    {
        TestEnvironment env;
        env.writeFile(QStringLiteral("Help2002.htm"),
            "<html><head><title>Crossword Puzzles</title></head><body><p>Pick a level.</p>"
            "<p><a href=\"Help2005.htm\">Hangman</a></p></body></html>");
        env.writeFile(QStringLiteral("Help2005.htm"),
            "<html><head><title>Hangman</title></head><body>Guess the word.</body></html>");
        HelpViewer::showTopic(2002);
        HelpViewer *viewer = HelpViewerTestSeam::instance();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(viewer);
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Pastimo Help"));
        QVERIFY(!window->state().invisible);

        QAccessibleInterface *page = QAccessible::queryAccessibleInterface(browser());
        QVERIFY(page);
        QCOMPARE(page->role(), QAccessible::Document);
        QCOMPARE(page->parent()->object(), viewer);
        QCOMPARE(page->text(QAccessible::Name), QStringLiteral("Crossword Puzzles"));
        QVERIFY(page->state().readOnly);
        QAccessibleTextInterface *text = page->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), browser()->toPlainText());
        QVERIFY(text->text(0, text->characterCount()).startsWith(QStringLiteral("Pick a level.")));
        int start = -1;
        int end = -1;
        QCOMPARE(text->textAtOffset(8, QAccessible::WordBoundary, &start, &end),
            QStringLiteral("level"));

        follow(browser()->source().resolved(QUrl(QStringLiteral("Help2005.htm"))));
        QCOMPARE(page->text(QAccessible::Name), QStringLiteral("Hangman"));
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Guess the word."));
    }

    // Every topic page leads back to the contents, and the contents lists every topic page.
    void topicPagesAndContentsLinkEachOther()
    {
        TestEnvironment env;
        const QString content = qEnvironmentVariable("PASTIMO_CONTENT_DIR");
        ProgramFolder::setPath(content);
        const QStringList topics
            = QDir(content).entryList({ QStringLiteral("Help[0-9]*.htm") }, QDir::Files);
        QVERIFY(topics.size() >= 17);
        showPage(QStringLiteral("HelpContents.htm"));
        const QStringList listed = linksOf(*browser()->document()).hrefs;
        for (const QString &topic : topics) {
            QVERIFY2(listed.contains(topic), qPrintable(topic + " is not in the contents"));
            showPage(topic);
            QVERIFY2(
                linksOf(*browser()->document()).hrefs.contains(QStringLiteral("HelpContents.htm")),
                qPrintable(topic + " has no link to the contents"));
        }
    }

    // The help window opens beside the window that asked, on the side with room, or centred on
    // it when neither side has room; it stays on the screen.
    void placementBesideTheAskingWindow_data()
    {
        QTest::addColumn<QRect>("asking");
        QTest::addColumn<QPoint>("at");
        // A 1920 by 1040 screen area and a help window of 640 by 580 with its frame.
        QTest::newRow("room on the right") << QRect(100, 200, 800, 600) << QPoint(900, 209);
        QTest::newRow("room on the left only") << QRect(1000, 200, 800, 600) << QPoint(360, 209);
        QTest::newRow("no room: centred") << QRect(560, 240, 800, 600) << QPoint(639, 249);
        QTest::newRow("maximized: centred") << QRect(0, 0, 1920, 1040) << QPoint(639, 229);
        QTest::newRow("kept on the screen") << QRect(100, 700, 800, 340) << QPoint(900, 460);
    }
    void placementBesideTheAskingWindow()
    {
        QFETCH(QRect, asking);
        QFETCH(QPoint, at);
        QCOMPARE(
            HelpViewerTestSeam::placement(asking, QSize(640, 580), QRect(0, 0, 1920, 1040)), at);
    }

    // Opened from a window, the help window stands where the placement puts it, not at the
    // screen's corner over the window's menus; opened again while it is open, it stays where
    // the user has it.
    void opensAtTheAskingWindow()
    {
        TestEnvironment env;
        env.writeFile(QStringLiteral("HelpContents.htm"), "<html><body>Contents</body></html>");
        QWidget asking;
        asking.setGeometry(150, 320, 300, 200);
        asking.show();
        QVERIFY(QTest::qWaitForWindowExposed(&asking));
        HelpViewer *viewer = HelpViewerTestSeam::instance();
        const QPoint expected = HelpViewerTestSeam::placement(asking.frameGeometry(),
            viewer->size() + (asking.frameGeometry().size() - asking.geometry().size()),
            asking.screen()->availableGeometry());
        HelpViewer::showTopic(1000, &asking);
        QCOMPARE(viewer->pos(), expected);
        QVERIFY(viewer->pos() != QPoint(0, 0));
        viewer->move(5, 5);
        HelpViewer::showTopic(1000, &asking);
        QCOMPARE(viewer->pos(), QPoint(5, 5));
    }

    // Esc closes the help window.
    void escapeCloses()
    {
        TestEnvironment env;
        env.writeFile(QStringLiteral("HelpContents.htm"), "<html><body>Contents</body></html>");
        HelpViewer::showTopic(1000);
        HelpViewer *viewer = HelpViewerTestSeam::instance();
        viewer->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        QTest::keyClick(browser(), Qt::Key_Escape);
        QVERIFY(!viewer->isVisible());
    }

    // Help asked for from a modal window belongs to it: it shows above it and takes the user's
    // clicks, also when it was already open for another window.
    void aboveModalWindow_data()
    {
        QTest::addColumn<bool>("openBefore");
        QTest::newRow("closed before") << false;
        QTest::newRow("open before") << true;
    }
    void aboveModalWindow()
    {
        QFETCH(bool, openBefore);
        TestEnvironment env;
        env.writeFile(QStringLiteral("HelpContents.htm"), "<html><body>Contents</body></html>");
        HelpViewer *viewer = HelpViewerTestSeam::instance();
        if (openBefore)
            HelpViewer::showTopic(1000);
        QDialog modal;
        modal.resize(300, 200);
        bool above = false;
        int presses = -1;
        QTimer::singleShot(0, [&] {
            HelpViewer::showTopic(1005, &modal);
            above = viewer->isVisible()
                && viewer->windowHandle()->transientParent() == modal.windowHandle();
            PressCounter counter;
            browser()->viewport()->installEventFilter(&counter);
            QTest::mouseClick(viewer->windowHandle(), Qt::LeftButton, {},
                browser()->viewport()->mapTo(viewer, QPoint(20, 20)));
            presses = counter.presses;
            modal.reject();
        });
        modal.exec();
        QCOMPARE(presses, 1);
        QVERIFY(above);
    }

    // Every link of every shipped help page leads somewhere: to a shipped page (and to the
    // anchor it names there), to a web address, or to a help page not shipped yet, which the
    // missing-page message covers. Pictures the pages show are shipped.
    void everyShippedLinkLeadsSomewhere()
    {
        TestEnvironment env;
        const QString content = qEnvironmentVariable("PASTIMO_CONTENT_DIR");
        QVERIFY2(QDir(content).exists(), qPrintable(content));
        ProgramFolder::setPath(content);
        const QStringList pages = QDir(content).entryList(
            { QStringLiteral("*.htm"), QStringLiteral("*.html") }, QDir::Files, QDir::Name);
        QVERIFY(pages.contains(QStringLiteral("HelpContents.htm")));

        for (const QString &page : pages) {
            showPage(page);
            QVERIFY2(!showsMissingPageMessage(), qPrintable(page));
            QVERIFY2(!browser()->toPlainText().trimmed().isEmpty(), qPrintable(page));
            const QUrl base = browser()->source();
            const PageLinks links = linksOf(*browser()->document());
            for (const QString &picture : links.pictures)
                QVERIFY2(ProgramFolder::exists(picture), qPrintable(page + " shows " + picture));

            for (const QString &href : links.hrefs) {
                const QString where = page + " -> " + href;
                const QUrl target = base.resolved(QUrl(href));
                if (target.scheme() == QLatin1String("http")
                    || target.scheme() == QLatin1String("https")) {
                    QVERIFY2(target.isValid() && !target.host().isEmpty(), qPrintable(where));
                    continue;
                }
                if (href.startsWith(QLatin1Char('#'))) {
                    QVERIFY2(links.anchorNames.contains(target.fragment()), qPrintable(where));
                    continue;
                }
                // Anything else is a page of the program folder, shown or covered by the message.
                QVERIFY2(isHelpPageLink(target), qPrintable(where));
                follow(target);
                if (showsMissingPageMessage()) {
                    QVERIFY2(!ProgramFolder::exists(QFileInfo(target.toLocalFile()).fileName()),
                        qPrintable(where + " is shipped but not shown"));
                } else {
                    QVERIFY2(!browser()->toPlainText().trimmed().isEmpty(), qPrintable(where));
                    if (target.hasFragment())
                        QVERIFY2(
                            linksOf(*browser()->document()).anchorNames.contains(target.fragment()),
                            qPrintable(where));
                }
                showPage(page);
            }
        }
    }
};

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
