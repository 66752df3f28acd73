#pragma once

#include "Zcalandar1.h"

// The tests' one way into the Daily Planner window besides its controls: the logic as it stands
// (the days, the year file, the change flag), the month view's rows as its grid holds them, and
// the Clear command run while its menu item and button are off.
struct Zcalandar1TestSeam
{
    // The logic; only the window's steps change it.
    static const DailyPlanner &logic(const Zcalandar1 *window) { return window->m_logic; }
    // The month view's rows (day, time, text).
    static QList<QStringList> monthViewRows(const Zcalandar1 *window)
    {
        return window->monthViewRows();
    }
    static void mOClr_Click(Zcalandar1 *window) { window->mOClr_Click(); }
};
