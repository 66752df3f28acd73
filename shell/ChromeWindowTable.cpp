// The table of the chrome windows: each window's own row, as its registration adds it.
#include "WindowChrome.h"

namespace {

QList<ChromeWindowParams> &chromeRows()
{
    static QList<ChromeWindowParams> table;
    return table;
}

} // namespace

const QList<ChromeWindowParams> &allChromeWindowParams()
{
    return chromeRows();
}

void addChromeWindowParams(const ChromeWindowParams &params)
{
    for (ChromeWindowParams &row : chromeRows()) {
        if (row.windowName == params.windowName) {
            row = params;
            return;
        }
    }
    chromeRows().append(params);
}
