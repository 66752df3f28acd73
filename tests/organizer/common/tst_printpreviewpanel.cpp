// The print preview panel as a window uses it: opening, the buttons, Auto Size, the size
// toggle, the guide-lines record and the menus.

#include "Cordane1.h"
#include "FakeHost.h"
#include "PlannerPrintouts.h"
#include "PrintPreview.h"
#include "PrintPreviewPanel.h"
#include "PrintPreviewTestSeam.h"
#include "PrintedText.h"
#include "SettingsFiles.h"
#include "WindowControls.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace pastimo;
using namespace Cordane1;

namespace {

// A window with an Options and an Edit menu, a day of entries and the panel.
struct Window
{
    QWidget face;
    QMenu mO { QStringLiteral("&Options") };
    QMenu mE1 { QStringLiteral("&Edit") };
    PlannerPrintouts::DayRows day;
    QStringList status;
    PrintPreviewPanel *panel = nullptr;

    Window()
    {
        face.resize(1000, 640);
        PrintPreviewPanel::Config c;
        c.disabledMenus = { mO.menuAction(), mE1.menuAction() };
        c.render = [this] {
            PlannerPrintouts::RenderDayOneColumn(panel->document(), QDate(2007, 6, 18), day);
        };
        c.autoSizeLetters = [] { return 114; };
        c.setStatusText = [this](const QString &t) { status << t; };
        c.showCaption = [this] { status << QStringLiteral("<caption>"); };
        c.printRangeCaption = QStringLiteral("All Data Will Be Printed");
        panel = new PrintPreviewPanel(&face, c);
        panel->setGeometry(0, 0, 1000, 640);
        face.show();
        panel->LoadGuideLinesSetting();
        panel->CapturePreviewSize();
    }
    // A text of the first page; one it does not print fails the case (PrintedText.h).
    const PrintTextRun *run(const QString &text, const CallSite &at = CallSite::current()) const
    {
        return printed::printedRun(panel->document(), text, 0, at);
    }
    // The panel's controls, found by their names: the printer font's name, size and the
    // orientation, the page preview, its five buttons ("Printer Font" first),
    // "Enlarge"/"Normal", "Auto Size" and the two guide-lines options.
    QString captionText(int i) const
    {
        return control<Panel3D>(&face, QStringLiteral("Panel3D80_%1").arg(i))->caption();
    }
    PrintPreview *preview() const { return control<PrintPreview>(&face, "VSPrinter1"); }
    QPushButton *command(int index) const
    {
        return control<QPushButton>(&face, QStringLiteral("SSCommand80_%1").arg(index));
    }
    QPushButton *sizeButton() const { return control<QPushButton>(&face, "SSCommand1"); }
    QPushButton *autoSizeButton() const { return control<QPushButton>(&face, "SSCommand2"); }
    QRadioButton *guideLinesOption(int index) const
    {
        return control<QRadioButton>(&face, QStringLiteral("Option82_%1").arg(index));
    }
};

} // namespace

class TestPrintPreviewPanel : public QObject
{
    Q_OBJECT
private slots:
    // Nothing to print: the message, no panel, and the menus stay enabled.
    void nothingToPrint()
    {
        TestEnvironment env;
        Window w;
        QVERIFY(!w.panel->OpenPrintPreview(QFont(QStringLiteral("MS Sans Serif")), 10, false));
        QCOMPARE(env.host.lastTitle(), QStringLiteral("Print"));
        QCOMPARE(env.host.lastText(), QStringLiteral("There are currently No Entries to Print!"));
        QCOMPARE(env.host.boxes.last().spec.icon, MsgIcon::Information);
        QVERIFY(!w.panel->isVisible());
        QVERIFY(w.mO.menuAction()->isEnabled());
        QVERIFY(w.mE1.menuAction()->isEnabled());
    }

    // Opening seeds Times New Roman at the day size, fills the captions, disables the menus
    // and renders; Cancel closes the panel and gives the menus back.
    void openAndClose()
    {
        TestEnvironment env;
        Window w;
        w.day.texts[3] = QStringLiteral("Dentist");
        PrintFontSize = 18;
        QVERIFY(w.panel->OpenPrintPreview(QFont(QStringLiteral("MS Sans Serif")), 10));
        QVERIFY(w.panel->isVisible());
        QVERIFY(!w.mO.menuAction()->isEnabled());
        QCOMPARE(w.status.last(), QStringLiteral("Print"));
        QCOMPARE(w.captionText(0), QStringLiteral(" Times New Roman"));
        QCOMPARE(w.captionText(1), QStringLiteral(" 10"));
        QCOMPARE(w.captionText(2), QStringLiteral(" Portrait"));
        QCOMPARE(control<QLabel>(&w.face, "Panel3d82")->text(), QStringLiteral("AaBbYyZz"));
        VERIFY_FOUND(
            printed::textRun(w.panel->document(), QStringLiteral("Dentist")), "\"Dentist\"");
        QCOMPARE(w.preview()->view()->pageCount(), 1);
        QTest::mouseClick(w.panel->command(2), Qt::LeftButton);
        QVERIFY(!w.panel->isVisible());
        QVERIFY(w.mO.menuAction()->isEnabled());
        QVERIFY(w.mE1.menuAction()->isEnabled());
        QCOMPARE(w.status.last(), QStringLiteral("<caption>"));
    }

    // A cancelled font dialog changes nothing; a chosen font changes the captions and the
    // printout.
    void printerFont()
    {
        TestEnvironment env;
        Window w;
        w.day.texts[0] = QStringLiteral("Lunch");
        w.panel->OpenPrintPreview(QFont(QStringLiteral("MS Sans Serif")), 10);
        w.command(0)->click();
        QCOMPARE(w.captionText(1), QStringLiteral(" 10"));
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSizeF(16);
        arial.setItalic(true);
        env.host.fontAnswers << FontChoice { arial, QColor(0, 0, 128) };
        w.command(0)->click();
        QCOMPARE(w.captionText(0), QStringLiteral(" Arial"));
        QCOMPARE(w.captionText(1), QStringLiteral(" 16"));
        const PrintTextRun *lunch = w.run(QStringLiteral("Lunch"));
        QCOMPARE(lunch->fontName, QStringLiteral("Arial"));
        QVERIFY(lunch->italic);
        QCOMPARE(lunch->color, QColor(0, 0, 128));
        QCOMPARE(PrintFontColor, QString::number(0x800000));
    }

    // Auto Size fits 114 letters "n" on the page, shows the size and renders with it; the
    // margins are 0 for the later renderings.
    void autoSize()
    {
        TestEnvironment env;
        Window w;
        w.day.texts[0] = QStringLiteral("Lunch");
        w.panel->OpenPrintPreview(QFont(QStringLiteral("MS Sans Serif")), 10);
        QTest::mouseClick(w.autoSizeButton(), Qt::LeftButton);
        PrintDocument probe;
        probe.setFontSize(PrintFontSize);
        QVERIFY(probe.textWidth(QString(114, QLatin1Char('n'))) <= probe.pageWidth());
        probe.setFontSize(PrintFontSize + 1);
        QVERIFY(probe.textWidth(QString(114, QLatin1Char('n'))) > probe.pageWidth());
        QCOMPARE(w.captionText(1), QStringLiteral(" ") + QString::number(PrintFontSize));
        QCOMPARE(w.run(QStringLiteral("Lunch"))->fontSize, PrintFontSize);
        QCOMPARE(w.panel->document().marginTop(), 0.0);
    }

    // Enlarge and Normal swap captions and zoom; Esc returns to normal first, then closes.
    void sizeToggleAndEscape()
    {
        TestEnvironment env;
        Window w;
        w.day.texts[0] = QStringLiteral("Lunch");
        w.panel->OpenPrintPreview(QFont(QStringLiteral("MS Sans Serif")), 10);
        const QRect normal = w.preview()->geometry();
        QTest::mouseClick(w.sizeButton(), Qt::LeftButton);
        QCOMPARE(w.sizeButton()->text(), QStringLiteral("Normal"));
        QCOMPARE(control<QPrintPreviewWidget>(&w.face, "VSPrinter1_view")->zoomMode(),
            QPrintPreviewWidget::FitToWidth);
        QCOMPARE(w.preview()->x(), 6);
        QCOMPARE(w.preview()->width(), 1000 - 10);
        QVERIFY(w.panel->EscapeKey());
        QCOMPARE(w.sizeButton()->text(), QStringLiteral("Enlarge"));
        QCOMPARE(w.preview()->geometry(), normal);
        QVERIFY(w.panel->isVisible());
        QVERIFY(w.panel->EscapeKey());
        QVERIFY(!w.panel->isVisible());
        QVERIFY(!w.panel->EscapeKey());
    }

    // Page setup: landscape shows " Landscape"; the copy tells the user and puts a picture on
    // the clipboard; print sends every page.
    void pageSetupCopyPrint()
    {
        TestEnvironment env;
        Window w;
        w.day.texts[0] = QStringLiteral("Lunch");
        w.panel->OpenPrintPreview(QFont(QStringLiteral("MS Sans Serif")), 10);
        QPageLayout landscape = w.panel->document().pageLayout();
        landscape.setOrientation(QPageLayout::Landscape);
        env.host.pageSetupAnswers << landscape;
        w.command(1)->click();
        QCOMPARE(w.captionText(2), QStringLiteral(" Landscape"));
        w.command(3)->click();
        QCOMPARE(env.host.lastTitle(), QStringLiteral("Copy Option"));
        QCOMPARE(env.host.lastText(),
            QStringLiteral("Current Page has been copied to the Windows Clipboard."));
        QVERIFY(env.host.clipboardImage.width() > env.host.clipboardImage.height());
        w.command(4)->click();
        QCOMPARE(env.host.printJobs, 1);
        QCOMPARE(env.host.printedPages.size(), 1);
    }

    // The guide-lines choice is stored as "0" or "1" in its record; loading selects the stored
    // option without writing the record.
    void guideLines()
    {
        TestEnvironment env;
        Window w;
        QTest::mouseClick(w.guideLinesOption(1), Qt::LeftButton);
        QCOMPARE(
            SettingsFiles::readText(SettingsFiles::PlannerGuideLinesOption), QStringLiteral("1"));
        QCOMPARE(PrintPreviewTestSeam::guideLines(w.preview()), 1);
        QTest::mouseClick(w.guideLinesOption(0), Qt::LeftButton);
        QCOMPARE(
            SettingsFiles::readText(SettingsFiles::PlannerGuideLinesOption), QStringLiteral("0"));
        QCOMPARE(PrintPreviewTestSeam::guideLines(w.preview()), 0);

        QVERIFY(
            SettingsFiles::writeText(SettingsFiles::PlannerGuideLinesOption, QStringLiteral("1 ")));
        Window again;
        QVERIFY(again.guideLinesOption(1)->isChecked());
        QCOMPARE(PrintPreviewTestSeam::guideLines(again.preview()), 1);
        QCOMPARE(
            SettingsFiles::readText(SettingsFiles::PlannerGuideLinesOption), QStringLiteral("1 "));
    }
};

QTEST_MAIN(TestPrintPreviewPanel)
#include "tst_printpreviewpanel.moc"
