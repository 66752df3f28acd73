#pragma once

// What the famous quotes window's tests share: the opened window, its controls and commands
// found by name, the user's clicks, drags and keys, and the activity clock moved by the test.

#include "ActivityRegistry.h"
#include "Controls.h"
#include "Cordane1.h"
#include "FakeHost.h"
#include "Form44.h"
#include "Form44TestSeam.h"
#include "FrameControls.h"
#include "QuoteTable.h"
#include "Startfrm.h"
#include "TableGrid.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowControls.h"
#include "WindowSteps.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTimer>
#include <QtTest>

using namespace pastimo;
using namespace Cordane1;

// The words of a quote of the table, as the user reads the quote.
inline QString tableWords(int quote)
{
    QString words = QString::fromLatin1(QuoteTable[quote - 1].QuoteWords);
    return words.replace(QLatin1Char('*'), QLatin1Char(' ')).simplified();
}

// The fixture every window test of the famous quotes starts from: a test environment, the
// smaller display over a silver window, and the window opened over the main window as its
// command opens it.
struct Form44Fixture : WindowFinders<Form44>
{
    TestEnvironment *env = nullptr;
    // The shared mode word as the sound settings window found it, once a showing.
    QList<qint16> soundModes;

    void setUp()
    {
        env = new TestEnvironment;
        DisplayMode = SmallerDisplay;
        BackgroundSetting = QVariant(qint64(0xC0C0C0));
        soundModes.clear();
    }

    void tearDown()
    {
        ActivityRegistry::clear();
        Form44::destroyInstance();
        Startfrm::destroyInstance();
        delete env;
        env = nullptr;
        w = nullptr;
    }

    // Opens the window; the sound settings window, when its command shows it, records the
    // shared mode word it finds.
    [[nodiscard]] bool open()
    {
        ActivityRegistry::registerWindow(
            ToolbarButtons::SoundInformation, [this] { soundModes << ActivityMode; });
        w = Form44::instance();
        return openOverMain(w);
    }

    // Upper box i (Label1) and lower word i (Label2), 0 to 66; 66 holds the board's directions.
    QLabel *box(int i) const { return control<QLabel>(w, arrayName(QStringLiteral("Label1"), i)); }
    QLabel *word(int i) const { return control<QLabel>(w, arrayName(QStringLiteral("Label2"), i)); }
    // The visible box (upper board) or loose word (lower board) showing a text.
    QLabel *showing(bool upper, const QString &text) const
    {
        for (int i = 0; i < 66; ++i) {
            QLabel *l = upper ? box(i) : word(i);
            if (l->isVisible() && l->text() == text)
                return l;
        }
        return nullptr;
    }
    // The upper boxes read in order, as one text.
    QString upperBoxesRead() const
    {
        QStringList texts;
        for (int i = 0; i < 66 && box(i)->isVisible(); ++i)
            texts << box(i)->text();
        return texts.join(QLatin1Char(' ')).simplified();
    }
    QString gridText(const char *grid, int row, int col) const
    {
        return find<TableGrid>(grid)->textMatrix(row, col);
    }

    // A side-toolbar button ("side1" .. "side6") or a menu item, by name.
    QAction *command(const QString &name) const
    {
        if (name.startsWith(QLatin1String("side")))
            return toolbarButton(sideToolbar(w), name.mid(4).toInt());
        return control<QAction>(w, name);
    }
    QAction *command(const char *name) const { return command(QString::fromLatin1(name)); }
    // A command pressed, as its button or menu item is.
    void press(const QString &name)
    {
        command(name)->trigger();
        settle();
    }

    // A mouse click on a control that is shown and on.
    void click(QWidget *control)
    {
        QVERIFY2(control->isVisible() && control->isEnabled(), qPrintable(control->objectName()));
        QTest::mouseClick(control, Qt::LeftButton);
        settle();
    }
    // Drags a label with the mouse onto another.
    void drag(QLabel *from, QLabel *to)
    {
        QVERIFY(from && to);
        const QPoint start = from->rect().center();
        const QPoint end = from->mapFromGlobal(to->mapToGlobal(to->rect().center()));
        QTest::mousePress(from, Qt::LeftButton, {}, start);
        QTest::mouseMove(from, (start + end) / 2);
        QTest::mouseRelease(from, Qt::LeftButton, {}, end);
        settle();
    }
    // Esc pressed where the focus is.
    void pressEscape()
    {
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : static_cast<QWidget *>(w), Qt::Key_Escape);
        settle();
    }

    // One tick of the activity clock.
    void tick()
    {
        Form44TestSeam::tick(w);
        settle();
    }
    // The clock started with its real tick held off; the test moves it itself.
    void holdClock()
    {
        auto *timer = control<QTimer>(w, QStringLiteral("Timer1"));
        timer->setInterval(24 * 3600 * 1000);
        timer->start();
    }
    // Starts a quote with the clock counting down from ten seconds.
    void startCountdown()
    {
        click(control<QRadioButton>(w, arrayName(QStringLiteral("Option3D1"), 1)));
        env->host.inputAnswers << QStringLiteral("10");
        click(button("Command1"));
        holdClock();
    }
};
