/*
 * Carries out the steps the window tests share: letting queued work run, pressing toolbar buttons
 * through their accessible action, typing through userInput, showing a chrome window over the main
 * window and waiting for it to become active, naming the window a toolbar code opens, and finding
 * where a click lands on a control, a popup or a calendar's day. Failures are recorded with
 * QVERIFY, qVerify or qFail. The void steps return at their first failed check.
 */
#include "WindowSteps.h"

#include "MonthView.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "UserInput.h"
#include "WindowChrome.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest>

void settle()
{
    // Events posted while one pass runs are handled in the next, so a chain up to three deep
    // completes; deeper work stays queued.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void pressAsReader(pastimo::Toolbar &toolbar, int key)
{
    QWidget *button = toolbar.widgetForAction(toolbar.button(key));
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(button);
    QVERIFY(read && read->actionInterface());
    read->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    auto *pressed = qobject_cast<QAbstractButton *>(button);
    QVERIFY(pressed);
    // Returning while the button is still held down would let the test check state before the
    // delayed click has run.
    QVERIFY(QTest::qWaitFor([&] { return !pressed->isDown(); }));
    settle();
}

void typeOnFocus(const QString &keys)
{
    for (const QChar c : keys) {
        // The focus widget is read again for each key, because the key before may have moved the
        // focus.
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        VERIFY_STEP(userInput::keyClick(target, c.toLatin1()));
        settle();
    }
}

void typeText(QWidget *control, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString typed(text.at(i));
        // A surrogate pair stays together as one typed character, so a character beyond the first
        // 65536 is one sendKeyClick. A lone high surrogate at the end goes alone.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            typed += text.at(++i);
        const char16_t u = typed.at(0).unicode();
        // Letters and digits of the first 256 are their keys; other characters come as typed
        // text without a key of their own.
        const Qt::Key key = u < 0x100 && typed.at(0).isLetterOrNumber()
            ? Qt::Key(typed.at(0).toUpper().unicode())
            : u == u' ' ? Qt::Key_Space
                        : Qt::Key_unknown;
        // Traced: 'a' is sent as Key_A with text "a", ' ' as Key_Space, and '-' or an emoji as
        // Key_unknown with its text.
        VERIFY_STEP(userInput::sendKeyClick(control, key, typed));
    }
}

bool becomesActive(QWidget *window)
{
    // A null window is false at once, without waiting; otherwise the wait lasts at most 2000 ms.
    const bool active = window
        && QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
    const QString name = window ? window->objectName() : QStringLiteral("(no window)");
    return QTest::qVerify(active, "becomesActive",
        qPrintable(
            QStringLiteral("%1 is not the active window (%2)").arg(name, userInput::focusReport())),
        __FILE__, __LINE__);
}

void showOverMain(ChromeWindow *window, const QRect &main)
{
    Startfrm *mainWindow = Startfrm::instance();
    mainWindow->setGeometry(main);
    mainWindow->show();
    // The main window's show is handled before the chrome window is shown over it.
    QCoreApplication::processEvents();
    window->Show();
    settle();
}

bool openOverMain(ChromeWindow *window, const QRect &main)
{
    showOverMain(window, main);
    return becomesActive(window);
}

QString windowNameFor(int index)
{
    using namespace ToolbarButtons;
    if (index == FamilyNamesEntry)
        return QStringLiteral("Form12");
    if (index == SoundInformation)
        return QStringLiteral("Form2");
    if (index == AboutWindow)
        return QStringLiteral("About1");
    for (const ChromeWindowParams &p : allChromeWindowParams()) {
        // A ByMatchLevel window claims both matching-game codes, a ByThoughtMode window both
        // thought codes, and any other window only its own button. The first match in table order
        // wins.
        const bool mine = p.ownButtonRule == OwnButtonRule::ByMatchLevel
            ? (index == MatchingGame1 || index == MatchingGame2)
            : p.ownButtonRule == OwnButtonRule::ByThoughtMode
            ? (index == GeneralThoughts || index == HumorousThoughts)
            : index == p.ownButton;
        if (mine)
            return p.windowName;
    }
    return {};
}

void whenModalShown(const std::function<void(QWidget *)> &act, int triesLeft)
{
    // The first try waits 0 ms, so it runs once the caller's step returns to the event loop; later
    // tries are 5 ms apart. The action is captured by copy, so it outlives the caller's reference.
    QTimer::singleShot(triesLeft == 200 ? 0 : 5, qApp, [act, triesLeft] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible())
            act(modal);
        else if (triesLeft > 0)
            whenModalShown(act, triesLeft - 1);
    });
}

QPoint spotOn(QWidget *window, QWidget *control)
{
    for (int y = 0; y < control->height(); ++y)
        for (int x = 0; x < control->width(); ++x) {
            const QPoint at = control->mapTo(window, QPoint(x, y));
            QWidget *hit = window->childAt(at);
            // Unnamed and qt_-named widgets count as parts of whatever they sit in, so a hit
            // climbs through them. A named widget other than the control means the control is
            // covered there.
            while (hit && hit != control
                && (hit->objectName().isEmpty()
                    || hit->objectName().startsWith(QLatin1String("qt_"))))
                hit = hit->parentWidget();
            if (hit == control)
                return at;
        }
    return QPoint(-1, -1);
}

QList<QWidget *> popupsOfRightClick(QWidget *window, const QPoint &at)
{
    QList<QWidget *> popups;
    const auto closeShown = [&] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popups << popup;
            popup->close();
        }
    };
    // The look reschedules itself on every event-loop turn, closing each popup as soon as it
    // shows, while the press and release spin the loop.
    QObject looking; // a look still pending when this returns is dropped with it
    std::function<void()> look = [&] {
        closeShown();
        QTimer::singleShot(0, &looking, look);
    };
    QTimer::singleShot(0, &looking, look);
    // A click that could not be given fails the case that asked for it, as a missing control
    // does: no menu comes.
    for (const userInput::Outcome &step :
        { userInput::mousePress(window->windowHandle(), Qt::RightButton, {}, at),
            userInput::mouseRelease(window->windowHandle(), Qt::RightButton, {}, at) })
        if (!step)
            QTest::qFail(qPrintable(step.why), __FILE__, __LINE__);
    QCoreApplication::processEvents();
    // This catches a popup shown by the release's last events, after the look's final turn.
    closeShown();
    return popups;
}

QPoint dayCellCentre(const QCalendarWidget *calendar, int day)
{
    const auto *view = pastimo::dayGrid(calendar);
    const QAbstractItemModel *model = view->model();
    // When week numbers are shown, column 0 holds them, so the scan starts at 1.
    const int first = calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = first; c < model->columnCount(); ++c) {
            const QModelIndex at = model->index(r, c);
            // The top-left match wins, so day 30 may match the previous month's 30 in the first
            // row.
            if (model->data(at).toInt() == day)
                return view->visualRect(at).center();
        }
    return QPoint(-1, -1);
}

QPoint dayCellCentre(QWidget *window, const QCalendarWidget *calendar, int day)
{
    const QPoint cell = dayCellCentre(calendar, day);
    // A missing day keeps (-1,-1) unmapped, so callers can still test for it.
    if (cell.x() < 0)
        return cell;
    return pastimo::dayGrid(calendar)->viewport()->mapTo(window, cell);
}
