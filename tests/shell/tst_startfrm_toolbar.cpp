// The top toolbar shared by the main window and every activity window: its stored layout, its
// customize dialog and its button pictures.
#include "FakeHost.h"
#include "FocusReading.h"
#include "Found.h"
#include "FrameControls.h"
#include "QtHost.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "ToolbarCustomizeDialog.h"
#include "ToolbarIcons.h"
#include "WindowControls.h"
#include "WindowSteps.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using pastimo::Toolbar;
using pastimo::ToolbarCustomizeDialog;

namespace {

QList<int> designed()
{
    QList<int> keys;
    for (int i = 1; i <= 20; ++i)
        keys << i;
    return keys;
}

void storeLayout(const QVariant &value)
{
    QSettings settings(QStringLiteral("pastimo45"), QStringLiteral("pastimo45"));
    if (value.isValid())
        settings.setValue(QStringLiteral("User1/Toolbar1"), value);
    else
        settings.remove(QStringLiteral("User1/Toolbar1"));
}

// A toolbar given a layout as a user's stored one gives it: written as it is stored, then
// restored.
void giveLayout(Toolbar &toolbar, const QList<int> &layout)
{
    QStringList keys;
    for (const int key : layout)
        keys << QString::number(key);
    storeLayout(keys.join(QLatin1Char(',')));
    ToolbarButtons::restoreLayout(toolbar);
}

// The customize dialog of the toolbar, while it is open.
ToolbarCustomizeDialog *openDialog()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<ToolbarCustomizeDialog *>(top); d && d->isVisible())
            return d;
    return nullptr;
}

// Presses a button of the dialog as the user does; a button that is off does nothing.
void pressButton(ToolbarCustomizeDialog &dialog, const char *name)
{
    control<QPushButton>(&dialog, QLatin1String(name))->click();
}

} // namespace

class TestToolbar : public QObject
{
    Q_OBJECT
private slots:
    // A stored layout that does not name each of the 20 buttons exactly once gives the designed
    // layout, whatever the toolbar showed before.
    void damagedLayoutGivesDesigned_data()
    {
        QTest::addColumn<QVariant>("stored");
        QString reversedMissing;
        for (int i = 20; i >= 2; --i)
            reversedMissing += QString::number(i) + QLatin1Char(',');
        QTest::newRow("missing") << QVariant();
        QTest::newRow("empty") << QVariant(QString());
        QTest::newRow("not numbers") << QVariant(QStringLiteral("a,b,c"));
        QTest::newRow("too few") << QVariant(QStringLiteral("1,2,3"));
        QTest::newRow("one missing") << QVariant(reversedMissing);
        QTest::newRow("duplicate") << QVariant(reversedMissing + QStringLiteral("2"));
        QTest::newRow("unknown key") << QVariant(reversedMissing + QStringLiteral("21"));
        QTest::newRow("zero") << QVariant(reversedMissing + QStringLiteral("0"));
        QTest::newRow("shown and hidden") << QVariant(reversedMissing + QStringLiteral("-2"));
        QTest::newRow("a list") << QVariant(QStringList({ "1", "2" }));
    }
    void damagedLayoutGivesDesigned()
    {
        QFETCH(QVariant, stored);
        TestEnvironment env;
        Toolbar toolbar(QStringLiteral("Toolbar1"));
        toolbar.setButtons(ToolbarButtons::definitions());
        QList<int> other = designed();
        std::reverse(other.begin(), other.end());
        giveLayout(toolbar, other);
        QCOMPARE(toolbar.layout(), other);
        storeLayout(stored);
        ToolbarButtons::restoreLayout(toolbar);
        QCOMPARE(toolbar.layout(), designed());
        QCOMPARE(toolbar.actions().size(), 20);
    }

    // A saved layout, hidden buttons included, is restored by another toolbar (a chrome window's).
    void layoutRestoredElsewhere()
    {
        TestEnvironment env;
        Toolbar main(QStringLiteral("Toolbar1"));
        main.setButtons(ToolbarButtons::definitions());
        QList<int> layout = { 5, 1, 2, 3, 4 };
        for (int i = 6; i <= 18; ++i)
            layout << i;
        layout << -19 << -20;
        giveLayout(main, layout);
        QCOMPARE(main.layout(), layout);
        storeLayout(QVariant());
        ToolbarButtons::saveLayout(main);

        Toolbar chrome(QStringLiteral("Toolbar1"));
        chrome.setButtons(ToolbarButtons::definitions());
        ToolbarButtons::restoreLayout(chrome);
        QCOMPARE(chrome.layout(), layout);
        QCOMPARE(chrome.actions().size(), 18);
        QCOMPARE(chrome.actions().first(), chrome.button(5));
        QVERIFY(!chrome.actions().contains(chrome.button(19)));
    }

    // The dialog's actions: Add puts a hidden button before the selected one, Remove lists it
    // among the hidden in designed order, Move Up and Down reorder, Reset gives the design.
    void dialogActions()
    {
        TestEnvironment env;
        const QList<Toolbar::ButtonDef> defs = ToolbarButtons::definitions();
        QList<int> start = designed();
        start[2] = -3;
        start[6] = -7;
        ToolbarCustomizeDialog d(defs, start);
        auto *shown = d.findChild<QListWidget *>(QStringLiteral("ShownList"));
        auto *available = d.findChild<QListWidget *>(QStringLiteral("AvailableList"));
        auto *moveUp = d.findChild<QPushButton *>(QStringLiteral("MoveUpButton"));
        auto *add = d.findChild<QPushButton *>(QStringLiteral("AddButton"));
        VERIFY_FOUND(shown, "ShownList");
        VERIFY_FOUND(available, "AvailableList");
        VERIFY_FOUND(moveUp, "MoveUpButton");
        VERIFY_FOUND(add, "AddButton");
        QCOMPARE(shown->count(), 18);
        QCOMPARE(available->count(), 2);
        QCOMPARE(available->item(0)->text(), QStringLiteral("Famous Quotes"));

        shown->setCurrentRow(0);
        pressButton(d, "RemoveButton"); // Main Menu joins the hidden ones, first by design
        QCOMPARE(available->item(0)->text(), QStringLiteral("Main Menu"));
        available->setCurrentRow(2); // Matching Game 2
        shown->setCurrentRow(1); // Hangman
        pressButton(d, "AddButton");
        QCOMPARE(shown->item(1)->text(), QStringLiteral("Matching Game 2"));
        QCOMPARE(shown->item(2)->text(), QStringLiteral("Hangman"));
        pressButton(d, "MoveUpButton");
        QCOMPARE(shown->item(0)->text(), QStringLiteral("Matching Game 2"));
        QVERIFY(!moveUp->isEnabled());

        QList<int> expected = { 7, 2, 4, 5, 6 };
        for (int i = 8; i <= 20; ++i)
            expected << i;
        expected << -1 << -3;
        QCOMPARE(d.chosenLayout(), expected);

        pressButton(d, "ResetButton");
        QCOMPARE(d.chosenLayout(), designed());
        QCOMPARE(available->count(), 0);
        QVERIFY(!add->isEnabled());
    }

    // Customizing raises the change only when the user keeps a different layout.
    void customizeRaisesChangeOnlyForNewLayout_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("hideOne");
        QTest::addColumn<bool>("changed");
        QTest::newRow("OK with a change") << "OkButton" << true << true;
        QTest::newRow("Cancel with a change") << "CancelButton" << true << false;
        QTest::newRow("OK without a change") << "OkButton" << false << false;
    }
    void customizeRaisesChangeOnlyForNewLayout()
    {
        QFETCH(QString, press);
        QFETCH(bool, hideOne);
        QFETCH(bool, changed);
        TestEnvironment env;
        Toolbar toolbar(QStringLiteral("Toolbar1"));
        toolbar.setButtons(ToolbarButtons::definitions());
        QSignalSpy spy(&toolbar, &Toolbar::layoutChanged);
        QString fault = QStringLiteral("the dialog did not open");
        QTimer::singleShot(0, this, [&] {
            ToolbarCustomizeDialog *d = openDialog();
            if (!d)
                return;
            auto *shown = d->findChild<QListWidget *>(QStringLiteral("ShownList"));
            auto *pressing = d->findChild<QPushButton *>(press);
            if (!shown || !pressing) {
                fault
                    = QStringLiteral("not found: ") + (shown ? press : QStringLiteral("ShownList"));
                d->reject();
                return;
            }
            fault.clear();
            if (hideOne) {
                shown->setCurrentRow(19);
                pressButton(*d, "RemoveButton");
            }
            QTest::mouseClick(pressing, Qt::LeftButton);
        });
        const bool customized = toolbar.customize();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(customized, changed);
        QCOMPARE(spy.size(), changed ? 1 : 0);
        QList<int> expected = designed();
        if (changed)
            expected.last() = -20;
        QCOMPARE(toolbar.layout(), expected);
        QCOMPARE(toolbar.actions().size(), changed ? 19 : 20);
    }

    // The customize dialog opens with the keyboard focus in the list whose highlighted item it
    // starts at: the toolbar's buttons, or the hidden buttons when the toolbar shows none.
    void customizeDialogFocusStartsAtHighlight_data()
    {
        QTest::addColumn<int>("hidden"); // buttons hidden, from the last one back
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("highlighted");
        QTest::newRow("every button on the toolbar") << 0 << "ShownList"
                                                     << "Main Menu";
        QTest::newRow("some buttons hidden") << 3 << "ShownList"
                                             << "Main Menu";
        QTest::newRow("every button hidden") << 20 << "AvailableList"
                                             << "Main Menu";
    }
    void customizeDialogFocusStartsAtHighlight()
    {
        QFETCH(int, hidden);
        QFETCH(QString, focused);
        QFETCH(QString, highlighted);
        TestEnvironment env;
        QMainWindow owner;
        auto *toolbar = new Toolbar(QStringLiteral("Toolbar1"), &owner);
        toolbar->setButtons(ToolbarButtons::definitions());
        owner.addToolBar(toolbar);
        owner.show();
        QList<int> layout = designed();
        for (int i = 0; i < hidden; ++i)
            layout[19 - i] = -layout[19 - i];
        giveLayout(*toolbar, layout);
        QString fault = QStringLiteral("the dialog did not open");
        QString focus;
        QString current;
        QTimer::singleShot(0, this, [&] {
            ToolbarCustomizeDialog *d = openDialog();
            if (!d || !QTest::qWaitForWindowActive(d)) {
                fault = QStringLiteral("the dialog did not open as the active window");
                if (d)
                    d->reject();
                return;
            }
            fault.clear();
            auto *list = qobject_cast<QListWidget *>(QApplication::focusWidget());
            focus = list ? list->objectName() : QStringLiteral("(no list)");
            if (list && list->currentItem() && list->currentItem()->isSelected())
                current = list->currentItem()->text();
            d->reject();
        });
        toolbar->customize();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(focus, focused);
        QCOMPARE(current, highlighted);
    }

    // In the customize dialog a screen reader hears one control at a time as focused: the
    // picked button of the list that has the focus, not the one picked in the other list, and
    // neither once the focus has gone on to a button of the dialog.
    void customizeDialogReadsOneFocus_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("focused");
        QTest::newRow("available after toolbar list") << "ShownList"
                                                      << "AvailableList"
                                                      << "Famous Quotes";
        QTest::newRow("toolbar list after available") << "AvailableList"
                                                      << "ShownList"
                                                      << "Crossword Puzzles";
        QTest::newRow("Tab from the toolbar list") << "AvailableList"
                                                   << "ShownList+Tab"
                                                   << "";
    }
    void customizeDialogReadsOneFocus()
    {
        QFETCH(QString, first);
        QFETCH(QString, then);
        QFETCH(QString, focused);
        TestEnvironment env;
        Toolbar toolbar(QStringLiteral("Toolbar1"));
        toolbar.setButtons(ToolbarButtons::definitions());
        QList<int> layout = designed();
        layout[2] = -3;
        giveLayout(toolbar, layout);
        QString fault = QStringLiteral("the dialog did not open");
        QString read;
        QTimer::singleShot(0, this, [&] {
            ToolbarCustomizeDialog *d = openDialog();
            if (!d || !QTest::qWaitForWindowActive(d)) {
                fault = QStringLiteral("the dialog did not open as the active window");
                if (d)
                    d->reject();
                return;
            }
            const auto click = [&](const QString &name) {
                auto *list = d->findChild<QListWidget *>(name);
                if (!list || list->count() == 0) {
                    fault = QStringLiteral("not found: an item of ") + name;
                    return false;
                }
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(1 % list->count())).center());
                return true;
            };
            if (!click(first) || !click(then.section(u'+', 0, 0))) {
                d->reject();
                return;
            }
            if (then.endsWith(QLatin1String("+Tab")) && QApplication::focusWidget())
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            fault = focusreading::focusFault(d);
            const QList<QAccessibleInterface *> parts = focusreading::focusedParts(d);
            if (!parts.isEmpty() && parts.first()->role() == QAccessible::ListItem)
                read = parts.first()->text(QAccessible::Name);
            d->reject();
        });
        toolbar.customize();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(read, focused);
    }

    // While a message box or a modal dialog stands over its window, a toolbar button pressed by a
    // screen reader or triggered runs nothing, as a click cannot reach it; the toolbar of the
    // modal window itself still acts.
    void modalWindowHoldsToolbarBehind_data()
    {
        QTest::addColumn<bool>("messageBox");
        QTest::addColumn<bool>("toolbarOnModal");
        QTest::newRow("message box over the window") << true << false;
        QTest::newRow("modal dialog over the window") << false << false;
        QTest::newRow("toolbar of the modal dialog") << false << true;
    }
    void modalWindowHoldsToolbarBehind()
    {
        QFETCH(bool, messageBox);
        QFETCH(bool, toolbarOnModal);
        QMainWindow owner;
        owner.setGeometry(40, 30, 640, 480);
        auto *behind = new Toolbar(QStringLiteral("Toolbar1"), &owner);
        behind->setButtons({ { 1, QStringLiteral("Main Menu"), QIcon() },
            { 2, QStringLiteral("Exit"), QIcon() } });
        owner.addToolBar(behind);
        owner.show();
        QDialog dialog(&owner);
        dialog.resize(300, 200);
        Toolbar onModal(QStringLiteral("Toolbar2"), &dialog);
        onModal.setButtons({ { 1, QStringLiteral("Check"), QIcon() } });
        Toolbar &pressed = toolbarOnModal ? onModal : *behind;
        QSignalSpy clicks(&pressed, &Toolbar::buttonClicked);
        bool shown = false;
        whenModalShown([&](QWidget *modal) {
            shown = true;
            pressAsReader(pressed, 1);
            toolbarButton(&pressed, 1)->trigger();
            settle();
            qobject_cast<QDialog *>(modal)->reject();
        });
        if (messageBox)
            pastimo::QtHost().messageBox(
                { pastimo::MsgIcon::Question, pastimo::MsgButtons::YesNo, 1, QStringLiteral("Exit"),
                    QStringLiteral("Do you wish to Exit Pastimo?") },
                &owner);
        else
            dialog.exec();
        QVERIFY(shown);
        QCOMPARE(clicks.size(), toolbarOnModal ? 2 : 0);
        // With the modal window gone the button acts again.
        pressAsReader(pressed, 1);
        QCOMPARE(clicks.size(), toolbarOnModal ? 2 : 1);
    }

    // Every button has a picture of its own.
    void pictures()
    {
        QSet<QByteArray> seen;
        for (int i = 1; i <= 20; ++i) {
            const QImage image = ToolbarIcons::pixmap(i, 32).toImage();
            int painted = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    painted += qAlpha(image.pixel(x, y)) > 0;
            QVERIFY2(painted > 60, qPrintable(QString::number(i)));
            seen.insert(
                QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
        }
        QCOMPARE(seen.size(), 20);
    }

    // A button shows the tool-tip its definition or its owner gives it and no other, also while
    // it stands for a menu item; one without a tool-tip is still read by its definition's name.
    void toolTipOnlyWhereGiven()
    {
        Toolbar toolbar(QStringLiteral("Toolbar2"));
        toolbar.setButtons({ { 1, QStringLiteral("Check"), QIcon() },
            { 2, QString(), QIcon(), QStringLiteral("Panel Color") }, { 3, QString(), QIcon() } });
        QAction item(QStringLiteral("&Panel Color"));
        toolbar.setDefaultAction(2, &item);
        toolbar.show();
        QWidget *widgets[3] = {};
        for (int key = 1; key <= 3; ++key) {
            widgets[key - 1] = toolbar.widgetForAction(toolbar.button(key));
            VERIFY_FOUND(widgets[key - 1], QStringLiteral("the widget of button %1").arg(key));
        }
        const auto widget = [&](int key) { return widgets[key - 1]; };
        QCOMPARE(widget(1)->toolTip(), QStringLiteral("Check"));
        QCOMPARE(widget(1)->accessibleName(), QStringLiteral("Check"));
        QCOMPARE(widget(2)->toolTip(), QString());
        QCOMPARE(widget(2)->accessibleName(), QStringLiteral("Panel Color"));
        item.setEnabled(false);
        QCOMPARE(widget(2)->toolTip(), QString());

        toolbar.button(3)->setToolTip(QStringLiteral("Show Errors - OFF"));
        QCOMPARE(widget(3)->toolTip(), QStringLiteral("Show Errors - OFF"));
        toolbar.button(3)->setToolTip(QString());
        QCOMPARE(widget(3)->toolTip(), QString());
    }
};

QTEST_MAIN(TestToolbar)
#include "tst_startfrm_toolbar.moc"
