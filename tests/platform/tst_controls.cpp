// The control builder names, places and labels every control the same way, and single-instance
// windows can be dropped by tests.
#include "CachingStyle.h"
#include "Colors.h"
#include "Controls.h"
#include "DialogFace.h"
#include "DrawnIcon.h"
#include "Panel3D.h"
#include "SingleInstance.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace pastimo;

namespace {

// A tool window as the program makes them: one instance, a load step, shown modal.
class ToolWindow : public QDialog, public SingleInstance<ToolWindow>
{
public:
    int loads = 0;
    void Form_Load() { ++loads; }
    static inline int made = 0;

private:
    friend class SingleInstance<ToolWindow>;
    ToolWindow() { ++made; }
};

} // namespace

class TestControls : public QObject
{
    Q_OBJECT
private slots:
    void builder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("accessible");
        QTest::newRow("button") << int(ControlKind::Button) << "QPushButton"
                                << "E&xit"
                                << "Exit";
        QTest::newRow("label") << int(ControlKind::Label) << "QLabel"
                               << "Across"
                               << "Across";
        QTest::newRow("panel") << int(ControlKind::Panel) << "pastimo::Panel3D"
                               << "Start"
                               << "Start";
        QTest::newRow("list") << int(ControlKind::List) << "QListWidget"
                              << "Down clues"
                              << "Down clues";
        QTest::newRow("option") << int(ControlKind::Option) << "QRadioButton"
                                << "Level &1"
                                << "Level 1";
        QTest::newRow("check") << int(ControlKind::Check) << "QCheckBox"
                               << "Rock && Roll"
                               << "Rock & Roll";
        QTest::newRow("text box") << int(ControlKind::TextBox) << "QLineEdit"
                                  << "typed"
                                  << "";
        QTest::newRow("frame") << int(ControlKind::Frame) << "QGroupBox"
                               << "Puzzle &Level"
                               << "Puzzle Level";
        QTest::newRow("picture") << int(ControlKind::Picture) << "QLabel"
                                 << "Smiling face"
                                 << "Smiling face";
    }

    // Every kind of control gets its objectName, its place from twips (15 a pixel), the one
    // stand-in font, and an accessible name a user reads (the caption without its "&").
    void builder()
    {
        QFETCH(int, kind);
        QFETCH(QString, className);
        QFETCH(QString, caption);
        QFETCH(QString, accessible);
        QWidget parent;
        QWidget *c = makeControl(ControlKind(kind), QStringLiteral("Control1_2"), &parent,
            { 150, 300, 1500, 450 }, caption,
            controlFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        QCOMPARE(c->parentWidget(), &parent);
        QCOMPARE(QString::fromLatin1(c->metaObject()->className()), className);
        QCOMPARE(parent.findChild<QWidget *>(QStringLiteral("Control1_2")), c);
        QCOMPARE(c->geometry(), QRect(10, 20, 100, 30));
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(c);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), accessible);
        QCOMPARE(c->font(), msSansSerifFont(9.75, true));
        QCOMPARE(c->font().pointSizeF(), 9.75);
        QVERIFY(c->font().bold());
    }

    // The typed makers give the caption to the control's own text; a screen reader reads a
    // button by its caption as it is now.
    void captions()
    {
        QWidget parent;
        QPushButton *start = makeButton("Start", &parent, {}, "&Start");
        start->setText(QStringLiteral("&Next"));
        QCOMPARE(QAccessible::queryAccessibleInterface(start)->text(QAccessible::Name),
            QStringLiteral("Next"));
        QCOMPARE(makeButton("B", &parent, {}, "&Start")->text(), QStringLiteral("&Start"));
        QVERIFY(!makeButton("B2", &parent, {})->autoDefault());
        QCOMPARE(
            makePanel("P", &parent, {}, "Information")->caption(), QStringLiteral("Information"));
        QCOMPARE(makeFrame("F", &parent, {}, "&Subjects")->title(), QStringLiteral("&Subjects"));
        QCOMPARE(makeTextBox("T", &parent, {}, "abc")->text(), QStringLiteral("abc"));
        QCOMPARE(makeLabel("L", &parent, {}, "<b>x</b>")->textFormat(), Qt::PlainText);
        QCOMPARE(
            makeList("List1", &parent, {})->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(arrayName(QStringLiteral("Label3"), 7), QStringLiteral("Label3_7"));
        QCOMPARE(makeLabel("D", &parent, {})->font(), defaultControlFont());
        QCOMPARE(controlFont(QStringLiteral("Arial"), 12, true).family(), QStringLiteral("Arial"));
    }

    // A label or panel that shows a text or a number is read as what it shows, also after the
    // text changes and after a name was given to it; its purpose is its description.
    void shownTextIsTheName()
    {
        QWidget parent;
        QLabel *weekday = makeLabel("Label3", &parent, {});
        weekday->setAccessibleName(QStringLiteral("Weekday"));
        describeShownText(weekday, QStringLiteral("Weekday"));
        Panel3D *count = makePanel("SSPanel12", &parent, {}, "0");
        count->setAccessibleName(QStringLiteral("Words Correct"));
        describeShownText(count, QStringLiteral("Words Correct"));
        const auto name = [](QWidget *w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        QCOMPARE(name(weekday), QString());
        QCOMPARE(name(count), QStringLiteral("0"));
        weekday->setText(QStringLiteral("Monday"));
        count->setCaption(QStringLiteral("12"));
        QCOMPARE(name(weekday), QStringLiteral("Monday"));
        QCOMPARE(name(count), QStringLiteral("12"));
        QCOMPARE(QAccessible::queryAccessibleInterface(weekday)->text(QAccessible::Description),
            QStringLiteral("Weekday"));
        QCOMPARE(QAccessible::queryAccessibleInterface(count)->text(QAccessible::Description),
            QStringLiteral("Words Correct"));
        weekday->setText(QStringLiteral("Salt & pepper"));
        QCOMPARE(name(weekday), QStringLiteral("Salt & pepper"));
    }

    // The contrast measure gives the ratios the web's accessibility guidelines publish: 21 to 1
    // for black on white, 1 to 1 for a colour on itself, whichever colour is the text, and the
    // published ratios of greys and a pure blue on white.
    void contrastMeasure_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
        QTest::newRow("teal on teal")
            << QColor(0x00, 0x80, 0x80) << QColor(0x00, 0x80, 0x80) << 1.0;
        QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    }
    void contrastMeasure()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, back);
        QFETCH(double, ratio);
        const double measured = contrastRatio(text, back);
        // The published ratios are rounded to two decimals.
        QVERIFY2(qAbs(measured - ratio) < 0.005,
            qPrintable(QStringLiteral("%1 on %2: %3, not %4")
                           .arg(text.name(), back.name())
                           .arg(measured)
                           .arg(ratio)));
    }

    // A disabled frame on a coloured panel keeps a caption that reads (and still looks
    // disabled): on the panel colours a user may choose, light or dark, with the panel's text
    // colour or one of its own.
    void disabledCaptionReadsOnPanelColour_data()
    {
        QTest::addColumn<QColor>("panel");
        QTest::addColumn<QColor>("text"); // invalid: the platform's text colour
        QTest::newRow("light blue") << QColor(0xA8, 0xC8, 0xE0) << QColor();
        QTest::newRow("pale yellow") << QColor(0xFF, 0xFF, 0xC0) << QColor();
        QTest::newRow("white") << QColor(Qt::white) << QColor();
        QTest::newRow("grey") << QColor(0xC0, 0xC0, 0xC0) << QColor();
        QTest::newRow("navy, white text") << QColor(0x00, 0x00, 0x80) << QColor(Qt::white);
    }
    void disabledCaptionReadsOnPanelColour()
    {
        QFETCH(QColor, panel);
        QFETCH(QColor, text);
        QWidget window;
        Panel3D *p = makePanel("Panel3D4", &window, { 0, 0, 3000, 1000 });
        QGroupBox *frame = makeFrame("Frame1", p, { 60, 40, 2700, 860 }, "Puzzle &Level");
        QRadioButton *option = makeOption("Option3D2_0", frame, { 200, 420, 1150, 285 }, "Level 1");
        p->setBackColor(panel);
        if (text.isValid())
            p->setForeColor(text);
        frame->setEnabled(false);
        for (const QWidget *w : { static_cast<QWidget *>(frame), static_cast<QWidget *>(option) }) {
            const QPalette pal = w->palette();
            const QColor shown = pal.color(QPalette::Disabled, QPalette::WindowText);
            const QColor enabled = pal.color(QPalette::Active, QPalette::WindowText);
            QVERIFY2(contrastRatio(shown, panel) >= 4.5,
                qPrintable(QStringLiteral("%1 on %2: %3")
                               .arg(shown.name(), panel.name())
                               .arg(contrastRatio(shown, panel))));
            QVERIFY(shown != enabled);
        }
    }

    // One instance per window type, kept until a test drops it; showModal runs its load step
    // each time before the window runs.
    void singleInstanceAndModal()
    {
        ToolWindow::made = 0;
        ToolWindow *first = ToolWindow::instance();
        QCOMPARE(ToolWindow::instance(), first);
        QCOMPARE(ToolWindow::made, 1);
        QTimer::singleShot(0, first, [first] { first->done(5); });
        QCOMPARE(showModal<ToolWindow>(), 5);
        QTimer::singleShot(0, first, [first] { first->reject(); });
        showModal<ToolWindow>();
        QCOMPARE(first->loads, 2);
        destroyAllInstances();
        QVERIFY(!ToolWindow::hasInstance());
        QVERIFY(ToolWindow::instance() != nullptr);
        QCOMPARE(ToolWindow::made, 2);
        ToolWindow::destroyInstance();
        QVERIFY(!ToolWindow::hasInstance());
    }

    // A modal tool window belongs to the window that was active when it opened (the window
    // manager minimizes the two together); with no active window it belongs to none.
    void modalWindowOwner()
    {
        ToolWindow *tool = ToolWindow::instance();
        QTimer::singleShot(0, tool, [tool] { tool->reject(); });
        showModal<ToolWindow>();
        QCOMPARE(tool->windowHandle()->transientParent(), nullptr);

        QWidget owner;
        owner.show();
        QApplication::setActiveWindow(&owner);
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        QTimer::singleShot(0, tool, [tool] { tool->reject(); });
        showModal<ToolWindow>();
        QCOMPARE(tool->windowHandle()->transientParent(), owner.windowHandle());
        ToolWindow::destroyInstance();
    }

    // Controls asking for the same arrow share one picture, and each writing direction gets
    // the arrow the platform's style gives it.
    void arrowsMadeOncePerDirection_data()
    {
        QTest::addColumn<int>("picture");
        QTest::newRow("toolbar extension") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("side toolbar extension") << int(QStyle::SP_ToolBarVerticalExtensionButton);
        QTest::newRow("month arrow") << int(QStyle::SP_ArrowLeft);
    }
    void arrowsMadeOncePerDirection()
    {
        QFETCH(int, picture);
        const auto sp = QStyle::StandardPixmap(picture);
        CachingStyle style;
        QStyle *platform = style.baseStyle();
        const auto image = [](const QIcon &icon) { return icon.pixmap(16).toImage(); };
        for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
            QStyleOption option;
            option.direction = direction;
            const QIcon first = style.standardIcon(sp, &option);
            QCOMPARE(style.standardIcon(sp, &option).cacheKey(), first.cacheKey());
            QCOMPARE(image(first), image(platform->standardIcon(sp, &option)));
        }
    }

    void drawnIconLooksAsAllSizesDrawn_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("drawings");
        for (int mode : { int(QIcon::Normal), int(QIcon::Disabled), int(QIcon::Selected) }) {
            const QByteArray m = QByteArray::number(mode);
            // A drawn size is drawn alone; any other is scaled from all four.
            QTest::newRow("24 mode " + m) << 24 << mode << 1;
            QTest::newRow("48 mode " + m) << 48 << mode << 1;
            QTest::newRow("20 mode " + m) << 20 << mode << 4;
            QTest::newRow("64 mode " + m) << 64 << mode << 4;
        }
    }
    // A drawn icon gives the same pixels as an icon with all four sizes drawn at once, and draws
    // only the size a toolbar asks for.
    void drawnIconLooksAsAllSizesDrawn()
    {
        QFETCH(int, size);
        QFETCH(int, mode);
        QFETCH(int, drawings);
        int drawn = 0;
        const auto draw = [&drawn](QPainter &p) {
            ++drawn;
            p.setPen(QPen(Qt::darkBlue, 1.5));
            p.setBrush(Qt::yellow);
            p.drawEllipse(QRectF(3, 5, 26, 20));
            p.drawLine(QPointF(2, 30), QPointF(30, 2));
        };
        QIcon allDrawn;
        for (int s : { 16, 24, 32, 48 })
            allDrawn.addPixmap(pastimo::drawnPixmap(draw, s));
        drawn = 0;
        const QIcon icon = pastimo::drawnIcon(draw);
        const auto m = QIcon::Mode(mode);
        QCOMPARE(icon.pixmap(QSize(size, size), m).toImage(),
            allDrawn.pixmap(QSize(size, size), m).toImage());
        QCOMPARE(drawn, drawings);
        QCOMPARE(icon.actualSize(QSize(size, size), m), allDrawn.actualSize(QSize(size, size), m));
        QCOMPARE(icon.availableSizes(), allDrawn.availableSizes());
        QCOMPARE(icon.availableSizes(m), allDrawn.availableSizes(m));
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
