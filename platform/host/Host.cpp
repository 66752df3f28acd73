/*
 * Keeps the installed host, which all host() calls then return.
 */
#include "Host.h"

#include <QtGlobal>

namespace pastimo {

namespace {
Host *currentHost = nullptr;
}

Host &host()
{
    if (!currentHost)
        qFatal("No host is installed: the program installs its QtHost at start-up, a test its own");
    return *currentHost;
}

void setHost(Host *newHost)
{
    currentHost = newHost;
    // The clock and the file devices follow every host swap.
    setClock(newHost);
    setFileDevices(newHost);
}

} // namespace pastimo
