// The control builder names, places and labels every control the same way, and single-instance
// windows can be dropped by tests.
#include "Controls.h"
#include "Panel3D.h"
#include "SingleInstance.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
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
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
