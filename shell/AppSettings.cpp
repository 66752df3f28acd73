/*
 * Reads program settings from the per-user QSettings store, in group "Program", with AppKey as
 * both organization and application. Each getter hands its key and default to one of two readers.
 * value treats a blank entry as missing; address keeps a present empty entry, so an address can be
 * turned off.
 */
#include "AppSettings.h"

#include <QSettings>

namespace AppSettings {

namespace {
QString value(const char *key, const char *fallback)
{
    QSettings settings { QLatin1String(AppKey), QLatin1String(AppKey) };
    settings.beginGroup(QStringLiteral("Program"));
    const QString v = settings.value(QLatin1String(key)).toString().trimmed();
    // A stored "   " trims to empty and gives the fallback.
    return v.isEmpty() ? QString::fromLatin1(fallback) : v;
}

// An address that is not set is the default; one set to nothing is no address.
QString address(const char *key, const char *fallback)
{
    QSettings settings { QLatin1String(AppKey), QLatin1String(AppKey) };
    settings.beginGroup(QStringLiteral("Program"));
    if (!settings.contains(QLatin1String(key)))
        return QString::fromLatin1(fallback);
    return settings.value(QLatin1String(key)).toString().trimmed();
}
} // namespace

QString webSiteAddress()
{
    return address("WebSite", "https://www.pastimo.example/");
}

QString installNotesAddress()
{
    return address("InstallNotes", "https://www.pastimo.example/vista_install_issues.htm");
}

QString webItemCaption()
{
    return value("WebItemCaption", "Pastimo on the &Web");
}

QString aboutCodeWord()
{
    // The word is upper-cased, so its stored letter case does not matter.
    return value("AboutCodeWord", "KVEL").toUpper();
}

} // namespace AppSettings
