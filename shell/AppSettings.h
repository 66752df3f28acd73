#pragma once

#include <QString>

// Settings of the program kept in the per-user settings (application key "pastimo45"), each
// with its default: the maker's web pages, the caption of the web item and the About window's
// code word.
namespace AppSettings {

QString webSiteAddress();
QString installNotesAddress();
QString webItemCaption();
QString aboutCodeWord();

} // namespace AppSettings
