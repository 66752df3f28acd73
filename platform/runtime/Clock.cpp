/*
 * clock() returns the clock last given to setClock, or the system clock while none or null is set.
 * A clock that is set is never deleted here, so its owner keeps it alive meanwhile.
 */
#include "Clock.h"

#include <QThread>

namespace pastimo {

namespace {

class SystemClock : public Clock
{
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
    // Negative lengths pause for zero.
    void pause(int milliseconds) override { QThread::msleep(ulong(qMax(0, milliseconds))); }
};

Clock *currentClock = nullptr;

} // namespace

Clock &clock()
{
    if (!currentClock) {
        static SystemClock system;
        return system;
    }
    return *currentClock;
}

void setClock(Clock *newClock)
{
    currentClock = newClock;
}

} // namespace pastimo
