#pragma once

#include <QString>

// Settings of the program kept in the per-user settings, each with its default: the maker's web
// pages, the caption of the web item and the About window's code word. The top toolbars' layout
// is kept there too (ToolbarButtons).
namespace AppSettings {

// The name the per-user settings are kept under, as organization and application alike.
inline constexpr const char *AppKey = "pastimo45";

QString webSiteAddress();
QString installNotesAddress();
QString webItemCaption();
QString aboutCodeWord();

} // namespace AppSettings
