#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace pastimo {

// The most of a picture file the program reads. The pictures are backgrounds the size of a
// screen at most, panel pictures and icons: a photograph from a camera takes a few megabytes, an
// uncompressed bitmap of a 4K screen about 33. Twice that holds every such picture with room to
// spare, while a huge file in a picture's place costs no more than this to look at.
inline constexpr qint64 PictureReadLimit = 64 * 1024 * 1024;

// Reads a picture through the program's one file path (platform/files/FileAccess): a regular file
// only, at most PictureReadLimit bytes, decoded from memory. A missing file, a folder, a named
// pipe or a device in its place, a file longer than the bound and bytes that are no picture all
// give a null pixmap, as a missing picture does; a pipe is never waited on. The file's extension
// names the format tried first, then the bytes themselves say what they are, as loading by file
// name does.
QPixmap readPicture(const QString &path);

// The same for an icon: every image the file holds (an ".ico" holds several sizes), or a null
// icon where readPicture gives a null pixmap.
QIcon readIcon(const QString &path);

} // namespace pastimo
