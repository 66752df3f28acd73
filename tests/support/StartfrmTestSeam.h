#pragma once

#include "Startfrm.h"

// The tests' one way into the main window besides its controls: the marks its first activation
// and its reminder check leave, the background choice, today's planner record, the system
// colour and whether the window manager has answered the window; and the steps a test runs where
// the platform or the clock would: the load and activation steps, the clock's tick, the top
// toolbar's click (also on a button that is off) and the availability of the registered windows;
// and how Exit ends the program.
struct StartfrmTestSeam
{
    static qint16 firstActivationMarker(const Startfrm *w) { return w->FirstActivationMarker; }
    static void setFirstActivationMarker(Startfrm *w, qint16 value)
    {
        w->FirstActivationMarker = value;
    }
    static void setReminderChecked(Startfrm *w, qint16 value) { w->ReminderChecked = value; }
    static qint16 backgroundIsDefault(const Startfrm *w) { return w->BackgroundIsDefault; }
    static int todaysRecordNumber(const Startfrm *w) { return w->TodaysRecordNumber; }
    // Whether the window manager has still to answer what the window asked of it (a showing, a
    // display): until then the window's place and state are not those the user sees.
    static bool awaitingWindowManager(const Startfrm *w) { return w->awaitingWindowManager(); }
    // The system colour that "Def" and "Default" stand for.
    static QColor systemColor(const Startfrm *w) { return w->systemColor(); }

    static void Form_Load(Startfrm *w) { w->Form_Load(); }
    static void Form_Activate(Startfrm *w) { w->Form_Activate(); }
    static void tick(Startfrm *w) { w->Timer2_Timer(); }
    static void Toolbar1_ButtonClick(Startfrm *w, int index) { w->Toolbar1_ButtonClick(index); }
    static void updateAvailability(Startfrm *w) { w->updateAvailability(); }
    // A recorder (or nothing) in place of the program's end, which Exit runs.
    static void setEndProgram(std::function<void()> end)
    {
        Startfrm::setEndProgram(std::move(end));
    }
};
