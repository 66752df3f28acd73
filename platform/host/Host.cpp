#include "Host.h"

#include "QtHost.h"

namespace pastimo {

namespace {
Host *currentHost = nullptr;
}

Host &host()
{
    if (!currentHost) {
        static QtHost defaultHost;
        currentHost = &defaultHost;
    }
    return *currentHost;
}

void setHost(Host *newHost)
{
    currentHost = newHost;
    setClock(newHost);
    setFileDevices(newHost);
}

} // namespace pastimo
