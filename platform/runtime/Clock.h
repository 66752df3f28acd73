#pragma once

#include <QDateTime>

namespace pastimo {

// The clock every part of the program reads: the time now, and short blocking pauses (the
// waits poll the clock with them). The program's Host is its clock; tests move a fake one.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;
    // Blocks for a short moment without processing events.
    virtual void pause(int milliseconds) = 0;
};

// The clock in use: the one set last, or the system clock.
Clock &clock();
void setClock(Clock *clock);

} // namespace pastimo
