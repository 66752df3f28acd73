// Every window of the program laid out on one screen size, in the full and the smaller display:
// no shown text is cut, no two sibling texts run into each other, and every control a user acts
// on lies whole inside its window and on the screen. The screen is PASTIMO_LAYOUT_SCREEN
// ("1024x768", the default); a maximized window gets the area a window manager gives it, the
// screen below its title bar.
#include "ChromeTestSeam.h"
#include "Cordane1.h"
#include "FakeHost.h"
#include "FrameControls.h"
#include "MonthView.h"
#include "Panel3DTestSeam.h"
#include "StartedProgram.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"
#include "WindowSteps.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The height of the title bar a window manager puts above a maximized window (openbox's).
constexpr int TitleBar = 19;

QSize screenSize()
{
    const QStringList parts
        = qEnvironmentVariable("PASTIMO_LAYOUT_SCREEN", QStringLiteral("1024x768"))
              .split(QLatin1Char('x'));
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize(1024, 768);
}

// The screen as a user has it, in the platform's coordinates: the headless platform keeps a
// window's left edge two pixels from the screen's, so the user's screen begins there.
constexpr int ScreenLeft = 2;

QRect screenRect()
{
    return QRect(QPoint(ScreenLeft, 0), screenSize());
}

// Where a maximized window stands: the screen below the window manager's title bar.
QRect maximizedArea()
{
    return screenRect().adjusted(0, TitleBar, 0, 0);
}

// A caption as it reads: "&" marks the access key.
QString readable(const QString &caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

// Where a control's text stands (in the control) and the room it has there.
struct TextPlace
{
    QString text;
    QRect room;
    QRect drawn; // the text's own rectangle; for an option or check box with its indicator
    int width = 0; // the text's width
    bool cut = false;
};

QRect textBounds(const QFontMetrics &fm, const QRect &room, int flags, const QString &text)
{
    return fm.boundingRect(room, flags, text);
}

// Whether a text set in `room` with `flags` is cut: wider than the room, or (on several lines)
// taller than it.
bool isCut(const QRect &bounds, const QRect &room)
{
    const bool lines = bounds.height() > QFontMetrics(QFont()).height() * 3 / 2;
    return bounds.width() > room.width() || (lines && bounds.height() > room.height() + 1);
}

std::optional<TextPlace> placeOfText(const QWidget *w)
{
    const QFontMetrics fm = w->fontMetrics();
    TextPlace place;
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            return std::nullopt;
        place.text = label->text();
        place.room = label->contentsRect().adjusted(
            label->margin(), label->margin(), -label->margin(), -label->margin());
        if (label->indent() > 0 && (label->alignment() & Qt::AlignLeft))
            place.room.setLeft(place.room.left() + label->indent());
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        place.drawn = textBounds(fm, place.room, flags, place.text);
        place.cut = isCut(place.drawn, place.room);
    } else if (const auto *panel = qobject_cast<const pastimo::Panel3D *>(w)) {
        if (Panel3DTestSeam::floodType(panel) != pastimo::Panel3D::Flood::None
            || panel->caption().isEmpty())
            return std::nullopt;
        place.text = panel->caption();
        place.text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        place.room = panel->contentsRect().adjusted(2, 1, -2, -1);
        const int flags = int(Panel3DTestSeam::captionAlignment(panel))
            | (Panel3DTestSeam::wordWrap(panel) ? Qt::TextWordWrap : 0);
        place.drawn = textBounds(fm, place.room, flags, place.text);
        place.cut = isCut(place.drawn, place.room);
    } else if (const auto *option = qobject_cast<const QRadioButton *>(w)) {
        if (option->text().isEmpty())
            return std::nullopt;
        QStyleOptionButton opt;
        opt.initFrom(option);
        opt.text = option->text();
        opt.rect = option->rect();
        place.text = readable(option->text());
        place.room = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, option);
        const QRect indicator
            = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, option);
        const QRect text = QStyle::alignedRect(option->layoutDirection(),
            Qt::AlignLeft | Qt::AlignVCenter, fm.size(0, place.text), place.room);
        place.width = text.width();
        place.cut = text.width() > place.room.width() || text.right() > option->rect().right();
        place.drawn = text.united(indicator);
    } else if (const auto *check = qobject_cast<const QCheckBox *>(w)) {
        if (check->text().isEmpty())
            return std::nullopt;
        QStyleOptionButton opt;
        opt.initFrom(check);
        opt.text = check->text();
        opt.rect = check->rect();
        place.text = readable(check->text());
        place.room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, check);
        const QRect indicator
            = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, check);
        const QRect text = QStyle::alignedRect(check->layoutDirection(),
            Qt::AlignLeft | Qt::AlignVCenter, fm.size(0, place.text), place.room);
        place.width = text.width();
        place.cut = text.width() > place.room.width() || text.right() > check->rect().right();
        place.drawn = text.united(indicator);
    } else if (const auto *button = qobject_cast<const QPushButton *>(w)) {
        if (button->text().isEmpty())
            return std::nullopt;
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        opt.rect = button->rect();
        place.text = readable(button->text());
        place.room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        if (!button->icon().isNull())
            place.room.setLeft(place.room.left() + button->iconSize().width() + 4);
        place.drawn = textBounds(fm, place.room, Qt::AlignCenter, place.text);
        place.cut = isCut(place.drawn, place.room);
    } else if (const auto *frame = qobject_cast<const QGroupBox *>(w)) {
        if (frame->title().isEmpty())
            return std::nullopt;
        QStyleOptionGroupBox opt;
        opt.initFrom(frame);
        opt.text = frame->title();
        opt.lineWidth = 1;
        opt.textAlignment = frame->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        place.text = readable(frame->title());
        const QRect label = frame->style()->subControlRect(
            QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, frame);
        place.room
            = QRect(label.left(), label.top(), frame->width() - label.left(), label.height());
        place.drawn
            = QRect(label.topLeft(), QSize(fm.horizontalAdvance(place.text), label.height()));
        place.cut = place.drawn.right() > frame->rect().right();
    } else if (const auto *list = qobject_cast<const QComboBox *>(w)) {
        if (list->isEditable() || list->currentText().isEmpty())
            return std::nullopt;
        QStyleOptionComboBox opt;
        opt.initFrom(list);
        opt.editable = false;
        opt.frame = list->hasFrame();
        opt.currentText = list->currentText();
        place.text = list->currentText();
        place.room = list->style()->subControlRect(
            QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, list);
        place.drawn = textBounds(fm, place.room, Qt::AlignLeft | Qt::AlignVCenter, place.text);
        place.cut = place.drawn.width() > place.room.width();
    } else if (const auto *box = qobject_cast<const QLineEdit *>(w)) {
        if (box->text().isEmpty() || box->echoMode() != QLineEdit::Normal)
            return std::nullopt;
        place.text = box->text();
        // The frame, the box's own margin of two pixels on each side, and its text margins.
        const int frameWidth = box->hasFrame()
            ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box)
            : 0;
        const QMargins margins = box->textMargins();
        place.room = box->rect().adjusted(frameWidth + 2 + margins.left(), frameWidth,
            -frameWidth - 2 - margins.right(), -frameWidth);
        place.drawn = textBounds(fm, place.room, int(box->alignment()), place.text);
        place.cut = place.drawn.width() > place.room.width();
    } else {
        return std::nullopt;
    }
    return place;
}

// The day names of a month calendar that do not fit their columns.
QStringList cutDayNames(const QCalendarWidget *calendar)
{
    QStringList cut;
    const auto *view = pastimo::dayGrid(calendar);
    if (!view || !view->model())
        return cut;
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        const QModelIndex header = view->model()->index(0, column);
        const QString name = header.data(Qt::DisplayRole).toString();
        if (name.isEmpty() || view->isColumnHidden(column))
            continue;
        QFont font = view->font();
        if (const QVariant f = header.data(Qt::FontRole); f.isValid())
            font = f.value<QFont>();
        if (QFontMetrics(font).horizontalAdvance(name) > view->columnWidth(column) - 2 * margin)
            cut << name;
    }
    return cut;
}

bool isPlatformPart(const QWidget *w)
{
    return w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"));
}

// A control a user clicks, types into or picks from.
bool isActedOn(const QWidget *w)
{
    if (isPlatformPart(w) || !w->isEnabled())
        return false;
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractItemView *>(w)
        || qobject_cast<const QCalendarWidget *>(w) || qobject_cast<const QAbstractSpinBox *>(w);
}

// The part of a control that can be seen: its rectangle cut by each of its containers, in the
// window's coordinates.
QRect seenPart(const QWidget *w, const QWidget *window)
{
    QRect seen(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        seen &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return seen & window->rect();
}

QString describe(const QWidget *w, const QString &text = {})
{
    const QString name = w->objectName();
    return text.isEmpty() ? name : QStringLiteral("%1 \"%2\"").arg(name, text);
}

// Whether a sibling stacked above a control covers a rectangle of it (the text boxes laid over
// the date lists, a banner laid over the letter buttons).
bool coveredByUpperSibling(const QWidget *w, const QRect &rectInParent)
{
    const QWidget *parent = w->parentWidget();
    if (!parent)
        return false;
    const QObjectList &siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size(); ++i) {
        const auto *s = qobject_cast<const QWidget *>(siblings[i]);
        if (s && !s->isWindow() && s->isVisibleTo(parent) && s->geometry().contains(rectInParent))
            return true;
    }
    return false;
}

// The faults of a window's layout as a user sees it now.
QStringList layoutFaults(QWidget *window)
{
    QStringList faults;
    const QRect screen = screenRect();
    const QRect inside = window->geometry();
    if (!screen.contains(inside))
        faults << QStringLiteral("the window (%1,%2 %3x%4) lies off the screen")
                      .arg(inside.x())
                      .arg(inside.y())
                      .arg(inside.width())
                      .arg(inside.height());

    // The window's main panel lies whole between its toolbars and its status bar.
    if (const auto *chrome = qobject_cast<const ChromeWindow *>(window)) {
        if (const QWidget *panel = ChromeTestSeam::infoPanel(chrome);
            panel && panel->isVisibleTo(window)) {
            const QRect whole(panel->mapTo(window, QPoint(0, 0)), panel->size());
            const QRect seen = seenPart(panel, window);
            if (seen != whole)
                faults << QStringLiteral("%1 is cut: %2x%3 of its %4x%5 seen, from %6,%7")
                              .arg(describe(panel))
                              .arg(seen.width())
                              .arg(seen.height())
                              .arg(whole.width())
                              .arg(whole.height())
                              .arg(seen.left() - whole.left())
                              .arg(seen.top() - whole.top());
        }
    }

    QHash<const QWidget *, QList<QPair<const QWidget *, TextPlace>>> textsByParent;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || isPlatformPart(w))
            continue;
        const QRect seen = seenPart(w, window);
        if (seen.isEmpty())
            continue;
        if (isActedOn(w)) {
            const QRect whole(w->mapTo(window, QPoint(0, 0)), w->size());
            if (seen != whole)
                faults << QStringLiteral("%1 is cut by its window (%2x%3 of %4x%5 seen)")
                              .arg(describe(w))
                              .arg(seen.width())
                              .arg(seen.height())
                              .arg(whole.width())
                              .arg(whole.height());
            const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
            if (!screen.contains(global))
                faults << QStringLiteral("%1 lies off the screen").arg(describe(w));
        }
        if (const auto *calendar = qobject_cast<const QCalendarWidget *>(w)) {
            const QStringList cut = cutDayNames(calendar);
            if (!cut.isEmpty())
                faults << QStringLiteral("%1 cuts the day names %2")
                              .arg(describe(w), cut.join(QLatin1String(", ")));
        }
        const std::optional<TextPlace> place = placeOfText(w);
        if (!place)
            continue;
        const QRect inParent = place->drawn.translated(w->pos());
        if (coveredByUpperSibling(w, inParent))
            continue;
        // A control in a frame stands inside the frame's edges, below its caption.
        const auto *frame = qobject_cast<const QGroupBox *>(w->parentWidget());
        if (frame && !frame->title().isEmpty()
            && !QRect(1, frame->contentsRect().top(), frame->width() - 2,
                frame->height() - frame->contentsRect().top() - 1)
                    .contains(inParent))
            faults << QStringLiteral("%1 (top %3) runs over the edge of its frame %2 (top %4)")
                          .arg(describe(w, place->text), describe(frame, frame->title()))
                          .arg(inParent.top())
                          .arg(frame->contentsRect().top());
        if (place->cut)
            faults << QStringLiteral("%1 is cut (%2 pixels for a text of %3)")
                          .arg(describe(w, place->text))
                          .arg(place->room.width())
                          .arg(place->width ? place->width : place->drawn.width());
        textsByParent[w->parentWidget()].append({ w, *place });
    }
    // Texts of neighbours stand apart: at least two pixels between them.
    for (const auto &texts : std::as_const(textsByParent)) {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const QRect a = texts[i].second.drawn.translated(texts[i].first->pos());
            for (qsizetype j = i + 1; j < texts.size(); ++j) {
                const QRect b = texts[j].second.drawn.translated(texts[j].first->pos());
                if (a.adjusted(-1, 0, 1, 0).intersects(b.adjusted(-1, 0, 1, 0)))
                    faults << QStringLiteral("%1 and %2 run into each other")
                                  .arg(describe(texts[i].first, texts[i].second.text),
                                      describe(texts[j].first, texts[j].second.text));
            }
        }
    }
    return faults;
}

ChromeWindow *shownChromeWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *chrome = qobject_cast<ChromeWindow *>(w); chrome && chrome->isVisible())
            return chrome;
    return nullptr;
}

// Runs an action that opens a modal window, and gives back the faults of that window's layout
// while it is open (the window is then closed); "no modal window opened" when none did.
QStringList faultsOfModal(const std::function<void()> &open, QString *name)
{
    QStringList faults { QStringLiteral("no modal window opened") };
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            *name = modal->objectName();
            faults = layoutFaults(modal);
            modal->close();
        }
    });
    open();
    settle();
    return faults;
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT
public:
    // The offscreen platform takes its screen from a file given with the platform's name: the
    // screen lies so that a maximized window covers the window manager's area.
    static void initMain()
    {
        // The platform keeps a frame of two pixels around a maximized window.
        const QRect screen = maximizedArea().adjusted(-2, -2, 2, 2);
        const QString file = QDir::temp().filePath(
            QStringLiteral("pastimo-layout-%1.json").arg(QCoreApplication::applicationPid()));
        QFile config(file);
        if (config.open(QIODevice::WriteOnly))
            config.write(QStringLiteral("{\"screens\": [{\"name\": \"layout\", \"x\": %1, \"y\": "
                                        "%2, \"width\": %3, \"height\": %4, \"logicalDpi\": 96}]}")
                             .arg(screen.x())
                             .arg(screen.y())
                             .arg(screen.width())
                             .arg(screen.height())
                             .toUtf8());
        config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.toLocal8Bit());
    }

private:
    std::unique_ptr<StartedProgram> program;
    Startfrm *main = nullptr;

    void useDisplay(int mode)
    {
        if (Cordane1::DisplayMode == mode)
            return;
        if (mode == Cordane1::SmallerDisplay)
            control<QAction>(main, "mOPS")->trigger();
        else
            control<QAction>(main, "mOPF")->trigger();
        settle();
    }

    static void addDisplayRows(const std::function<void(const QString &, int)> &add)
    {
        for (const int mode : { int(Cordane1::FullScreenDisplay), int(Cordane1::SmallerDisplay) })
            add(mode == Cordane1::FullScreenDisplay ? QStringLiteral("full")
                                                    : QStringLiteral("smaller"),
                mode);
    }

    // The codes of the main window's toolbar that open a window of the window table: 2 to 15
    // (both levels of the matching game, both kinds of thoughts).
    static QList<int> chromeCodes()
    {
        QList<int> codes;
        for (int code = ToolbarButtons::CrosswordPuzzles; code <= ToolbarButtons::CalendarMaker;
             ++code)
            codes << code;
        return codes;
    }

    ChromeWindow *openChrome(int code)
    {
        toolbarButton(topToolbar(main), code)->trigger();
        settle();
        return shownChromeWindow();
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(),
            maximizedArea().adjusted(-2, -2, 2, 2));
        program = std::make_unique<StartedProgram>();
        main = program->main;
    }

    void cleanupTestCase() { program.reset(); }

    // Each case ends on the main window alone, with the top toolbar shown.
    void cleanup()
    {
        while (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        if (ChromeWindow *shown = shownChromeWindow()) {
            for (int i = 0; i < 4; ++i)
                program->env.host.answers << pastimo::MsgAnswer::No;
            shown->Unload();
        }
        program->env.host.answers.clear();
        Cordane1::TopToolbarRemoved = Cordane1::ToolbarsShown;
        Cordane1::NextActivity = 0;
        settle();
    }

    void mainWindow_data()
    {
        QTest::addColumn<int>("mode");
        addDisplayRows(
            [](const QString &display, int mode) { QTest::newRow(qPrintable(display)) << mode; });
    }

    // The main window shows its menu, toolbar and face whole, on the screen.
    void mainWindow()
    {
        QFETCH(int, mode);
        useDisplay(mode);
        QVERIFY(main->isVisible());
        const QStringList faults = layoutFaults(main);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
    }

    // Back from an activity window the user moved, the main window of the full screen display
    // is still maximized: restoring it from the window manager switches to the smaller display.
    void mainWindowBackFromAnActivity()
    {
        useDisplay(Cordane1::FullScreenDisplay);
        ChromeWindow *window = openChrome(ToolbarButtons::CrosswordPuzzles);
        QVERIFY(window);
        window->move(window->pos() + QPoint(30, 20));
        settle();
        window->Unload();
        settle();
        QVERIFY(main->isVisible());
        QVERIFY(main->windowState() & Qt::WindowMaximized);
        main->setWindowState(Qt::WindowNoState);
        settle();
        QCOMPARE(Cordane1::DisplayMode, qint16(Cordane1::SmallerDisplay));
        const QStringList faults = layoutFaults(main);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
    }

    void chromeWindow_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("toolbarRestored");
        addDisplayRows([](const QString &display, int mode) {
            for (const int code : chromeCodes()) {
                const QString name
                    = QStringLiteral("%1 %2 (%3)")
                          .arg(display, windowNameFor(code), ToolbarButtons::toolTip(code));
                QTest::newRow(qPrintable(name)) << mode << code << false;
                QTest::newRow(qPrintable(name + QStringLiteral(" toolbar restored")))
                    << mode << code << true;
            }
        });
    }

    // Each activity and tool window, as it opens from the main window's toolbar and after its
    // removed top toolbar was restored from the status bar, lays its controls out whole.
    void chromeWindow()
    {
        QFETCH(int, mode);
        QFETCH(int, code);
        QFETCH(bool, toolbarRestored);
        useDisplay(mode);
        if (toolbarRestored)
            Cordane1::TopToolbarRemoved = Cordane1::TopToolbarRemovedMark;
        ChromeWindow *window = openChrome(code);
        QVERIFY(window);
        QCOMPARE(window->objectName(), windowNameFor(code));
        if (toolbarRestored) {
            QVERIFY(!topToolbar(window)->isVisible());
            ChromeTestSeam::RestoreToolbarsPanelClick(window, ChromeWindow::RestoreTopToolbarPanel);
            settle();
            QVERIFY(topToolbar(window)->isVisible());
        }
        const QStringList faults = layoutFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
    }

    void modalWindow_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("over"); // the chrome window it opens over; 0 for the main window
        QTest::addColumn<QString>("command"); // the menu command that opens it
        QTest::addColumn<QString>("name");
        addDisplayRows([](const QString &display, int mode) {
            const struct
            {
                int over;
                const char *command;
                const char *name;
            } modals[] = { { 0, "mUSd", "Form2" }, { 0, "mUF", "Form12" }, { 0, "mHA", "About1" },
                { ToolbarButtons::DailyPlanner, "mUR", "Backup1" },
                { ToolbarButtons::ToDoList, "mUR", "Backup1" },
                { ToolbarButtons::WordScrambler, "mOSO", "Form2" },
                { ToolbarButtons::MatchingGame1, "mONames", "Form12" } };
            for (const auto &m : modals)
                QTest::newRow(
                    qPrintable(QStringLiteral("%1 %2 from %3 %4")
                                   .arg(display, QLatin1String(m.name),
                                       m.over ? windowNameFor(m.over) : QStringLiteral("Startfrm"),
                                       QLatin1String(m.command))))
                    << mode << m.over << QString::fromLatin1(m.command)
                    << QString::fromLatin1(m.name);
        });
    }

    // The modal windows (sound settings, family names, About, backup) lay their controls out
    // whole, over the main window and over the windows that open them.
    void modalWindow()
    {
        QFETCH(int, mode);
        QFETCH(int, over);
        QFETCH(QString, command);
        QFETCH(QString, name);
        useDisplay(mode);
        QWidget *from = main;
        if (over != 0) {
            from = openChrome(over);
            QVERIFY(from);
        }
        auto *item = from->findChild<QAction *>(command);
        QVERIFY2(item, qPrintable(command));
        QVERIFY2(item->isEnabled(), qPrintable(command));
        QString shown;
        const QStringList faults = faultsOfModal([item] { item->trigger(); }, &shown);
        QCOMPARE(shown, name);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
