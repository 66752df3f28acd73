#include "Journey.h"

#include "ActivityRegistry.h"
#include "BackupMenu.h"
#include "ChromeTestSeam.h"
#include "Cordane1.h"
#include "FocusReading.h"
#include "FrameControls.h"
#include "Panel3D.h"
#include "ProgramFolder.h"
#include "Registrations.h"
#include "SingleInstance.h"
#include "Startfrm.h"
#include "StartfrmTestSeam.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowBlocking.h"
#include "WindowChrome.h"
#include "WindowWithdrawal.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest>

#include <utility>

namespace journey {

namespace {
// The longest a journey waits for the window manager to answer what the program asked of it,
// and for the state a step leads to (a machine with every core busy answers late).
constexpr int WindowManagerPatienceMs = 10000;
// How long a journey waits for a change that must not come, once the window manager has caught
// up: several times the longest the program puts a step off after a key (a button pressed by
// its access key shows pressed for a tenth of a second; other steps wait for the event loop's
// next turn).
constexpr int QuietMs = 500;
} // namespace

void choosePlatform()
{
    const QByteArray platform = qgetenv("PASTIMO_JOURNEYS_PLATFORM");
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

void JourneyHost::showHelp(int contextId, QWidget *parent)
{
    FakeHost::showHelp(contextId, parent);
    m_real.showHelp(contextId, parent);
}

std::optional<QColor> JourneyHost::chooseColor(const QColor &initial, QWidget *parent)
{
    return realDialogs ? m_real.chooseColor(initial, parent)
                       : FakeHost::chooseColor(initial, parent);
}

std::optional<pastimo::FontChoice> JourneyHost::chooseFont(
    const pastimo::FontChoice &initial, QWidget *parent)
{
    return realDialogs ? m_real.chooseFont(initial, parent) : FakeHost::chooseFont(initial, parent);
}

pastimo::PrintOutcome JourneyHost::printOnPrinter(
    const pastimo::PrintDocument &document, QWidget *parent, pastimo::PrinterChoice choice)
{
    if (!realDialogs)
        return FakeHost::printOnPrinter(document, parent, choice);
    ++printJobs;
    if (choice == pastimo::PrinterChoice::InDialog)
        ++printDialogs;
    return m_real.printOnPrinter(document, parent, choice);
}

QString JourneyHost::choosePdfFile(const QString &suggested, QWidget *parent)
{
    if (!realDialogs)
        return FakeHost::choosePdfFile(suggested, parent);
    pdfFileOffers << suggested;
    return m_real.choosePdfFile(suggested, parent);
}

std::optional<QPageLayout> JourneyHost::pageSetup(const QPageLayout &layout, QWidget *parent)
{
    if (!realDialogs)
        return FakeHost::pageSetup(layout, parent);
    pageSetupOffers << layout;
    return m_real.pageSetup(layout, parent);
}

namespace {

// The content files, as the program installs them at start-up, only faster: the pictures,
// sounds and help pages, which the program only reads, are linked, and the files it may write
// are copied (the program's own copy waits for the disk after every file).
void installContent()
{
    static const QStringList readOnly { QStringLiteral("bmp"), QStringLiteral("jpg"),
        QStringLiteral("png"), QStringLiteral("ico"), QStringLiteral("wa1"), QStringLiteral("wav"),
        QStringLiteral("htm") };
    const QDir from(qEnvironmentVariable("PASTIMO_CONTENT_DIR"));
    const QDir to(pastimo::ProgramFolder::path());
    for (const QFileInfo &file : from.entryInfoList(QDir::Files)) {
        const QString target = to.filePath(file.fileName());
        if (readOnly.contains(file.suffix(), Qt::CaseInsensitive)) {
            QFile::link(file.absoluteFilePath(), target);
            continue;
        }
        QFile in(file.absoluteFilePath());
        QFile out(target);
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
            out.write(in.readAll());
    }
}

} // namespace

Program::Program(const std::function<void()> &beforeStart)
{
    installContent();
    if (beforeStart)
        beforeStart();
    registerActivityWindows();
    userInput::reportStrayInput();
    StartfrmTestSeam::setEndProgram([this] { ++endRequests; });
    main = Startfrm::instance();
    main->loadAndShow();
    // A user acts on the main window once it is on the screen: under a window manager the
    // answer to its first showing (maximized) may still be on its way until then.
    (void)QTest::qWaitForWindowExposed(main, WindowManagerPatienceMs);
    (void)mainWindowAnswered(main);
    m_start = snapshot(env);
}

namespace {

// A window as the journeys' reports name it: its objectName, else its kind and caption.
QString windowName(const QWidget *w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    return QStringLiteral("%1 \"%2\"").arg(w->metaObject()->className(), w->windowTitle());
}

} // namespace

QString Program::backToStart()
{
    if (QWidget *help = helpWindow())
        help->hide();
    if (QWidget *modal = QApplication::activeModalWidget())
        return QStringLiteral("the modal window %1 is still open").arg(windowName(modal));
    for (QWidget *w : shownWindows()) {
        if (auto *chrome = qobject_cast<ChromeWindow *>(w)) {
            // It is closed as a user closes it: once the user can reach it.
            if (const QString why = userInput::awaitKeys(chrome); !why.isEmpty())
                return QStringLiteral("%1 cannot be reached to close it: %2 (%3)")
                    .arg(chrome->objectName(), why, userInput::focusReport());
            // Whatever it asks is answered No: nothing is saved.
            for (int i = 0; i < 4; ++i)
                host.answers << pastimo::MsgAnswer::No;
            chrome->Unload();
            settle();
            checkAfterStep(QStringLiteral("the unloading of %1 before the next journey")
                               .arg(chrome->objectName()));
            if (QWidget *modal = QApplication::activeModalWidget())
                return QStringLiteral("the modal window %1 is still open after %2 was unloaded")
                    .arg(windowName(modal), chrome->objectName());
            // The window system has taken the window away before the next journey shows it.
            if (!shownSoon([chrome] {
                    return !chrome->windowHandle() || !chrome->windowHandle()->isExposed();
                }))
                return QStringLiteral("%1 does not close").arg(chrome->objectName());
        }
    }
    host.answers.clear();
    if (!main->isVisible()) {
        const QStringList shown = shownWindowNames();
        return shown.isEmpty()
            ? QStringLiteral("the main window is not shown, nor any other")
            : QStringLiteral("the main window is not shown (shown: %1)").arg(shown.join(u' '));
    }
    QStringList others;
    for (QWidget *w : shownWindows())
        if (w != main)
            others << windowName(w);
    if (!others.isEmpty())
        return QStringLiteral("another window is still shown beside the main window: %1")
            .arg(others.join(QLatin1String(", ")));
    if (Cordane1::NextActivity != 0)
        return QStringLiteral("the next activity %1 is still pending").arg(Cordane1::NextActivity);
    const QDir folder(env.folder());
    const FolderSnapshot now = snapshot(env);
    for (const QString &name : changedFiles(m_start, now)) {
        if (!m_start.contains(name)) {
            if (!QFile::remove(folder.filePath(name)))
                return QStringLiteral("the file %1 that the journey made cannot be removed")
                    .arg(name);
            continue;
        }
        QFile f(folder.filePath(name));
        if (QFileInfo(f).isSymLink() || !f.open(QIODevice::WriteOnly)
            || f.write(m_start.value(name)) != m_start.value(name).size())
            return QStringLiteral("the file %1 cannot be restored").arg(name);
    }
    host.boxes.clear();
    host.helpTopics.clear();
    host.openedUrls.clear();
    host.colorAnswers.clear();
    host.sounds.clear();
    host.pdfFileOffers.clear();
    host.pageSetupOffers.clear();
    host.printedPages.clear();
    host.printedDocuments.clear();
    host.printJobs = 0;
    host.printDialogs = 0;
    endRequests = 0;
    // A user clicks the main window when it is not in front.
    if (QApplication::activeWindow() != main)
        if (const Outcome clicked = clickToFront(main); !clicked)
            return clicked.why;
    if (!keepsFocus(main))
        return QStringLiteral("the main window does not become the active window (%1)")
            .arg(userInput::focusReport());
    return {};
}

Program::~Program()
{
    if (QWidget *help = helpWindow())
        help->hide();
    pastimo::destroyAllInstances();
    ActivityRegistry::clear();
    BackupMenu::clearUtility();
    StartfrmTestSeam::setEndProgram([] {});
    settle();
}

int openerIndex(const ChromeWindowParams &params)
{
    switch (params.ownButtonRule) {
    case OwnButtonRule::ByMatchLevel:
        return ToolbarButtons::MatchingGame1;
    case OwnButtonRule::ByThoughtMode:
        return ToolbarButtons::GeneralThoughts;
    case OwnButtonRule::Fixed:
        break;
    }
    return params.ownButton;
}

QList<QWidget *> shownWindows()
{
    QList<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (!w->isVisible() || type == Qt::Popup || type == Qt::ToolTip || qobject_cast<QMenu *>(w))
            continue;
        shown << w;
    }
    return shown;
}

QStringList shownWindowNames()
{
    QStringList names;
    for (QWidget *w : shownWindows())
        names << w->objectName();
    names.sort();
    return names;
}

QStringList misreadTexts(QWidget *window)
{
    QStringList misread;
    const auto check = [&](QWidget *w, const QString &shown) {
        const QString name = w->accessibleName();
        if (w->isVisible() && !name.isEmpty() && name != shown)
            misread << QStringLiteral("%1 reads \"%2\" and shows \"%3\"")
                           .arg(w->objectName(), name, shown);
    };
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // A picture is read by its description.
        if (label->text().isEmpty() && !label->pixmap().isNull())
            continue;
        check(label, label->text());
    }
    for (pastimo::Panel3D *panel : window->findChildren<pastimo::Panel3D *>()) {
        // A panel that shows no text may name what it holds.
        QString shown = panel->shownText();
        shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
        if (!shown.simplified().isEmpty())
            check(panel, shown.simplified());
    }
    return misread;
}

ChromeWindow *shownChromeWindow()
{
    ChromeWindow *found = nullptr;
    for (QWidget *w : shownWindows()) {
        if (auto *chrome = qobject_cast<ChromeWindow *>(w)) {
            if (found)
                return nullptr;
            found = chrome;
        }
    }
    return found;
}

QWidget *helpWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("HelpViewer"))
            return w;
    return nullptr;
}

namespace {

// A command's words as a user reads them: without the access key's "&", blanks and case.
QString plainWords(QString text)
{
    return text.remove(u'&').simplified().toLower();
}

// Opens a menu item's menus as a user reaches the item (outermost first), so that their opening
// steps run, and closes them again.
void openMenusOf(QAction *item)
{
    QList<QMenu *> chain;
    QList<QAction *> pending { item };
    while (!pending.isEmpty()) {
        QAction *a = pending.takeFirst();
        for (QObject *holder : a->associatedObjects()) {
            if (auto *menu = qobject_cast<QMenu *>(holder); menu && !chain.contains(menu)) {
                chain.prepend(menu);
                pending << menu->menuAction();
            }
        }
    }
    for (QMenu *menu : std::as_const(chain))
        if (menu->menuAction()->isEnabled())
            emit menu->aboutToShow();
    for (auto it = chain.crbegin(); it != chain.crend(); ++it)
        emit(*it)->aboutToHide();
}

// Whether a menu item is reached through a menu (not a toolbar's own button).
bool inMenu(const QAction *item)
{
    for (QObject *holder : item->associatedObjects())
        if (qobject_cast<QMenu *>(holder))
            return true;
    return false;
}

QStringList g_sideButtonFaults;

} // namespace

QStringList sideButtonFaults(ChromeWindow *window)
{
    QStringList faults;
    if (!window || !window->isVisible())
        return faults;
    pastimo::Toolbar *side = sideToolbar(window);
    if (!side->isVisible() || ChromeTestSeam::sideToolbarBlocked(window)
        || QApplication::activeModalWidget())
        return faults;
    for (const SideToolbarButton &b : ChromeTestSeam::params(window).sideButtons) {
        QAction *button = side->button(b.index);
        if (!button || !button->isVisible() || !button->isEnabled())
            continue;
        QList<QAction *> items;
        if (QAction *bound = side->defaultAction(b.index)) {
            items << bound;
        } else if (!b.toolTip.isEmpty()) {
            for (QAction *a : window->findChildren<QAction *>())
                if (inMenu(a) && !a->isSeparator() && !a->menu()
                    && plainWords(a->text()) == plainWords(b.toolTip))
                    items << a;
        }
        for (QAction *item : std::as_const(items)) {
            openMenusOf(item);
            // A hidden item reads as disabled whatever it would offer: it is not judged.
            if (item->isVisible() && !item->isEnabled())
                faults << QStringLiteral("%1: side button %2 \"%3\" is enabled while %4 \"%5\" "
                                         "is disabled")
                              .arg(window->objectName())
                              .arg(b.index)
                              .arg(b.toolTip, item->objectName(), item->text());
        }
    }
    return faults;
}

void checkSideButtons(const QString &afterStep)
{
    for (QWidget *w : shownWindows())
        if (auto *chrome = qobject_cast<ChromeWindow *>(w))
            for (const QString &fault : sideButtonFaults(chrome)) {
                const QString told = fault + QStringLiteral(" (after ") + afterStep + u')';
                if (!g_sideButtonFaults.contains(told))
                    g_sideButtonFaults << told;
            }
}

QStringList takeSideButtonFaults()
{
    return std::exchange(g_sideButtonFaults, {});
}

namespace {

QStringList g_focusReadingFaults;

} // namespace

QStringList takeFocusReadingFaults()
{
    return std::exchange(g_focusReadingFaults, {});
}

void checkAfterStep(const QString &step)
{
    checkSideButtons(step);
    for (QWidget *w : shownWindows()) {
        const QString fault = focusreading::focusFault(w);
        const QString told = fault + QStringLiteral(" (after ") + step + u')';
        if (!fault.isEmpty() && !g_focusReadingFaults.contains(told))
            g_focusReadingFaults << told;
    }
}

QString placeOf(const QWidget *w)
{
    return QStringLiteral("%1 at %2,%3 %4x%5%6")
        .arg(w->objectName())
        .arg(w->x())
        .arg(w->y())
        .arg(w->width())
        .arg(w->height())
        .arg(w->isMaximized() ? QLatin1String(" maximized") : QLatin1String(""));
}

bool inSmallerDisplayBounds(const QWidget *w)
{
    const QPoint off = w->geometry().center() - w->screen()->geometry().center();
    return w->size() == QSize(800, 600) && qAbs(off.x()) <= 40 && qAbs(off.y()) <= 40;
}

bool headless()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

void failOnWarnings()
{
    // Qt's X11 plugin notes it when a window is shown again before the X server has told it
    // that the window was hidden (the matching game's hand-over from one level to the other
    // hides and shows the same window at once, and every hand-over the main window); the
    // window comes up as it should, and the main window asks again for its maximized state.
    QTest::failOnWarning(QRegularExpression(
        QStringLiteral("^(?!This plugin does not support |internal error:\\s+void "
                       "QXcbWindow::setNetWmStateOnUnmappedWindow\\(\\) called on mapped "
                       "window).*")));
}

bool activeSoon(QWidget *window)
{
    return window
        && QTest::qWaitFor(
            [window] { return QApplication::activeWindow() == window; }, WindowManagerPatienceMs);
}

bool keepsFocus(QWidget *window)
{
    const auto active = [window] { return QApplication::activeWindow() == window; };
    if (!window || !QTest::qWaitFor(active, WindowManagerPatienceMs))
        return false;
    // Keys typed on the window system's side (an Alt held and let go) let events in between:
    // a focus the window manager still takes away and gives back (the hand-over that opened the
    // window hides another) would come in there.
    return headless()
        || (windowManagerCaughtUp() && QTest::qWaitFor(active, WindowManagerPatienceMs));
}

bool windowManagerCaughtUp()
{
    // The steps still queued first: what they ask of the window manager is asked before the
    // question.
    settle();
    if (headless())
        return true;
    bool answered = false;
    QObject asking;
    if (!pastimo::askWindowManagerTurn(&asking, [&answered] { answered = true; }))
        return false;
    const bool caughtUp
        = QTest::qWaitFor([&answered] { return answered; }, WindowManagerPatienceMs);
    settle();
    return caughtUp;
}

bool mainWindowAnswered(const Startfrm *main)
{
    const bool answered = QTest::qWaitFor(
        [main] { return !StartfrmTestSeam::awaitingWindowManager(main); }, WindowManagerPatienceMs);
    settle();
    return answered;
}

QString checkInFrontAgain(QWidget *window)
{
    if (headless()) {
        const QWidget *active = QApplication::activeWindow();
        if (active && active != window && active->isVisible())
            return QStringLiteral("%1 keeps the focus in front of %2")
                .arg(windowName(active), windowName(window));
        // As a window manager gives the focus back to the window below one that closed.
        window->activateWindow();
    }
    if (!keepsFocus(window))
        return QStringLiteral("%1 is not the active window again (%2)")
            .arg(windowName(window), userInput::focusReport());
    return {};
}

bool staysShownThrough(QWidget *window, const std::function<void()> &step)
{
    // Sees every hiding, also one the window comes back from within one turn of the event loop.
    class HidingWatch : public QObject
    {
    public:
        bool hidden = false;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Hide)
                hidden = true;
            return false;
        }
    } watch;
    const QPointer<QWidget> watched(window);
    if (!window || !window->isVisible())
        return false;
    window->installEventFilter(&watch);
    const auto gone = [&] { return !watched || watch.hidden || !watched->isVisible(); };
    step();
    const bool caughtUp = windowManagerCaughtUp();
    (void)QTest::qWaitFor(gone, QuietMs);
    if (watched)
        watched->removeEventFilter(&watch);
    return caughtUp && !gone();
}

bool shownSoon(const std::function<bool()> &state)
{
    return QTest::qWaitFor(state, headless() ? 0 : WindowManagerPatienceMs) || state();
}

namespace {

// Whether a click at a point of a window acts on nothing: the window's own face or a plain
// widget, or a page of text away from its links.
bool inertAt(QWidget *window, QPoint at)
{
    QWidget *hit = window->childAt(at);
    if (!hit)
        return true;
    if (auto *page = qobject_cast<QTextBrowser *>(hit->parentWidget());
        page && page->viewport() == hit)
        return page->anchorAt(hit->mapFrom(window, at)).isEmpty();
    return qstrcmp(hit->metaObject()->className(), "QWidget") == 0;
}

} // namespace

Outcome clickToFront(QWidget *window)
{
    // The spots tried: the corners of the window, its middle, and then a grid over it; one that
    // another window of the program may lie over is passed by while there is another.
    const QRect area = window->rect().adjusted(4, 4, -4, -4);
    QList<QPoint> spots { area.bottomRight(), area.bottomLeft(), area.topRight(), area.center() };
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 8; ++j)
            spots << QPoint(area.left() + area.width() * i / 8, area.top() + area.height() * j / 8);
    const auto underOther = [window](QPoint at) {
        const QPoint global = window->mapToGlobal(at);
        for (const QWidget *other : shownWindows())
            if (other != window && other->frameGeometry().contains(global))
                return true;
        return false;
    };
    std::optional<QPoint> chosen;
    for (const QPoint at : std::as_const(spots)) {
        if (!inertAt(window, at))
            continue;
        if (!underOther(at)) {
            chosen = at;
            break;
        }
        if (!chosen)
            chosen = at;
    }
    if (!chosen)
        return {
            QStringLiteral("%1 shows no spot to click it to the front").arg(windowName(window))
        };
    const Outcome clicked = userInput::mouseClick(window, Qt::LeftButton, {}, *chosen);
    // (Headless no window manager focuses the window a click lands on.)
    if (clicked && headless())
        window->activateWindow();
    settle();
    checkAfterStep(QStringLiteral("a click on ") + windowName(window));
    return clicked;
}

Outcome clickButton(pastimo::Toolbar *toolbar, int key)
{
    QAction *button = toolbar->button(key);
    QWidget *widget = button ? toolbar->widgetForAction(button) : nullptr;
    if (!widget || !widget->isVisible())
        return { QStringLiteral("button %1 of %2 in %3 is not on the screen")
                     .arg(key)
                     .arg(toolbar->objectName(), toolbar->window()->objectName()) };
    const Outcome clicked = userInput::mouseClick(widget, Qt::LeftButton);
    settle();
    checkAfterStep(QStringLiteral("a click on %1 button %2 of %3")
                       .arg(toolbar->objectName())
                       .arg(key)
                       .arg(toolbar->window()->objectName()));
    return clicked;
}

Outcome closeBox(QWidget *window)
{
    // The close box of the window's frame, pressed once a user could press it.
    const Outcome pressed = userInput::asUserAction(window, [window] {
        if (QWindow *handle = window->windowHandle(); handle && window->isVisible())
            handle->close();
        else
            window->close();
    });
    settle();
    checkAfterStep(QStringLiteral("the close box of ") + window->objectName());
    return pressed;
}

std::function<void(QWidget *)> answeredByKeys(QString *answered, int patienceMs)
{
    return [answered, patienceMs](QWidget *shown) {
        auto *box = qobject_cast<QMessageBox *>(shown);
        const QPointer<QWidget> kept(shown);
        const bool closed
            = QTest::qWaitFor([kept] { return !kept || !kept->isVisible(); }, patienceMs);
        *answered = !closed                       ? QStringLiteral("the box is still open")
            : box && kept && box->clickedButton() ? box->clickedButton()->text()
                                                  : QStringLiteral("no button");
    };
}

Outcome typedInto(QLineEdit *box, const QString &keys, const QString &text, bool over)
{
    if (Outcome clicked = userInput::mouseClick(box, Qt::LeftButton); !clicked)
        return clicked;
    if (userInput::canTypeAhead())
        return userInput::typeAhead(keys, [box, text] { return box->text() == text; });
    if (over)
        if (Outcome all = userInput::keyClick(box, Qt::Key_A, Qt::ControlModifier); !all)
            return all;
    return userInput::keyClicks(box, text);
}

Outcome pressKey(QWidget *window, Qt::Key key)
{
    // Under a window manager the keyboard comes to the window once it has the focus (its
    // shortcuts, F1 among them, answer only then); nothing runs between this and the key.
    if (!headless() && QApplication::activeWindow() != window)
        (void)keepsFocus(window);
    QWidget *target = QApplication::focusWidget();
    if (!target || target->window() != window)
        target = window;
    const Outcome typed = userInput::keyClick(target, key);
    settle();
    checkAfterStep(
        QStringLiteral("the key %1 in %2").arg(QKeySequence(key).toString(), window->objectName()));
    return typed;
}

Outcome pressEscape(QWidget *window)
{
    return pressKey(window, Qt::Key_Escape);
}

Outcome chooseMenuItem(QWidget *window, const QString &name)
{
    QAction *item = window->findChild<QAction *>(name);
    if (!item)
        return { QStringLiteral("%1 has no menu item %2").arg(windowName(window), name) };
    // The menus that hold the item open first, as the user opens them to reach it.
    for (QObject *holder : item->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(holder))
            emit menu->aboutToShow();
    if (!item->isEnabled() || !item->isVisible())
        return { QStringLiteral("the menu item %1 of %2 is %3")
                     .arg(name, windowName(window),
                         item->isVisible() ? QStringLiteral("disabled")
                                           : QStringLiteral("hidden")) };
    // Chosen once the user's keys or click could reach the window.
    const Outcome chosen = userInput::asUserAction(window, [item] { item->trigger(); });
    settle();
    checkAfterStep(QStringLiteral("the menu command %1 of %2").arg(name, window->objectName()));
    return chosen;
}

QString exitMenuItem(const ChromeWindow *window)
{
    for (const QAction *item : optionsMenu(window)->actions())
        if (QString(item->text()).remove(u'&') == QLatin1String("Exit"))
            return item->objectName();
    return {};
}

std::optional<ModalSeen> runOpeningModal(
    const std::function<void()> &action, const std::function<void(QWidget *)> &whileOpen)
{
    std::optional<ModalSeen> seen;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || seen)
            return;
        watch.stop();
        ModalSeen s;
        s.name = modal->objectName();
        s.active = activeSoon(modal);
        for (QWidget *w : shownWindows())
            if (w != modal)
                s.windowsBehind << w->objectName();
        s.windowsBehind.sort();
        seen = s;
        checkAfterStep(QStringLiteral("the opening of the modal window ") + s.name);
        if (whileOpen)
            whileOpen(modal);
        if (modal->isVisible()) {
            seen->closeBoxFailed = closeBox(modal).why;
            // The step that opened it ends only once it has closed.
            if (!seen->closeBoxFailed.isEmpty() && modal->isVisible())
                modal->close();
        }
    });
    watch.start();
    action();
    watch.stop();
    settle();
    if (seen)
        checkAfterStep(QStringLiteral("the modal window ") + seen->name);
    return seen;
}

FolderSnapshot snapshot(const TestEnvironment &env)
{
    FolderSnapshot files;
    const QDir folder(env.folder());
    QDirIterator it(env.folder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = folder.relativeFilePath(info.filePath());
        if (name.startsWith(QLatin1String(".settings")))
            continue;
        // Pictures, sounds and help pages are linked: told by size and time.
        if (info.isSymLink()) {
            files.insert(name,
                QByteArray::number(info.size()) + ' '
                    + QByteArray::number(info.lastModified().toMSecsSinceEpoch()));
            continue;
        }
        QFile f(info.filePath());
        files.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return files;
}

QStringList changedFiles(const FolderSnapshot &before, const FolderSnapshot &after)
{
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            changed << it.key();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()))
            changed << it.key();
    return changed;
}

bool optionsOpenIn(const QWidget *window)
{
    return window && window->isVisible() && QApplication::activeWindow() == window
        && QApplication::activePopupWidget() == optionsMenu(window);
}

Outcome leaveOptionsMenu(const QWidget *window)
{
    QMenu *menu = optionsMenu(window);
    QMenuBar *bar = nullptr;
    for (QMenuBar *b : window->findChildren<QMenuBar *>())
        if (b->window() == window)
            bar = b;
    if (!bar)
        return { QStringLiteral("%1 has no menu bar").arg(windowName(window)) };
    if (Outcome closed
        = userInput::typeAhead(QStringLiteral("Esc"), [menu] { return !menu->isVisible(); });
        !closed)
        return closed;
    return userInput::typeAhead(
        QStringLiteral("Esc"), [bar] { return !bar->hasFocus() && !bar->activeAction(); });
}

Outcome optionsMenuTakesKeys(const QWidget *window)
{
    const Outcome opened
        = userInput::typeAhead(QStringLiteral("Alt+O"), [window] { return optionsOpenIn(window); });
    if (!opened) {
        const QWidget *popup = QApplication::activePopupWidget();
        const QString shows = QStringLiteral("%1 with its Options menu open expected; shown: %2; "
                                             "open menu: %3; %4")
                                  .arg(windowName(window), shownWindowNames().join(u' '),
                                      popup ? popup->objectName() : QStringLiteral("none"),
                                      userInput::focusReport());
        // A menu that came up elsewhere is closed, so that the journey can go on.
        while (QWidget *open = QApplication::activePopupWidget())
            open->close();
        return { opened.why + QStringLiteral(": ") + shows };
    }
    return leaveOptionsMenu(window);
}

Outcome helpReachable()
{
    QWidget *help = helpWindow();
    if (!help || !help->isVisible())
        return { QStringLiteral("the help window is not shown") };
    // A modal window blocks every window that does not belong to it.
    if (const QWidget *modal = pastimo::blockingModal(help))
        return { QStringLiteral("the help window is blocked by the modal window %1")
                     .arg(modal->objectName()) };
    // The user clicks the help window to bring it to the front.
    if (const Outcome clicked = clickToFront(help); !clicked)
        return clicked;
    if (!keepsFocus(help))
        return { QStringLiteral("the help window cannot take the focus (%1)")
                     .arg(userInput::focusReport()) };
    return {};
}

} // namespace journey
