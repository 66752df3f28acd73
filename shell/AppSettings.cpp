#include "AppSettings.h"

#include "ToolbarButtons.h"

#include <QSettings>

namespace AppSettings {

namespace {
QString value(const char *key, const char *fallback)
{
    QSettings settings { QLatin1String(ToolbarButtons::AppKey),
        QLatin1String(ToolbarButtons::AppKey) };
    settings.beginGroup(QStringLiteral("Program"));
    const QString v = settings.value(QLatin1String(key)).toString().trimmed();
    return v.isEmpty() ? QString::fromLatin1(fallback) : v;
}
} // namespace

QString webSiteAddress()
{
    return value("WebSite", "https://www.pastimo.example/");
}

QString installNotesAddress()
{
    return value("InstallNotes", "https://www.pastimo.example/vista_install_issues.htm");
}

QString webItemCaption()
{
    return value("WebItemCaption", "Pastimo on the &Web");
}

QString aboutCodeWord()
{
    return value("AboutCodeWord", "KVEL").toUpper();
}

} // namespace AppSettings
