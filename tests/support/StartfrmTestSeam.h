#pragma once

#include "Startfrm.h"

// The tests' one way into the main window's state besides its controls: the marks its first
// activation and its reminder check leave, the background choice and today's planner record.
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
};
