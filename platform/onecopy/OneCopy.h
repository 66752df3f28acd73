#pragma once

#include <QByteArray>
#include <QString>

// What the parts of the program lock share: this computer's name, how far a hold reached, the
// user's words for what stands in the lock's way, and whether a name still stands for a file
// that is held open.
namespace pastimo::onecopy {

// How far a hold of a lock reached: held, held by another, or not to be had here at all.
enum class Hold { Ours, Busy, Impossible };

// This computer as the program names it: its machine id (/etc/machine-id, or the copy D-Bus
// keeps on systems without systemd), the same for every start whatever the host name, so two
// computers of one name are not taken for one. The id is hashed with a key of the program's
// own, as machine-id(5) asks of a program that stores it where others may read it. A system
// that keeps no machine id is told apart by its host name, the best it offers.
QByteArray thisMachine();

// Why a folder or file stands in the way of the lock, in the user's words.
QString belongsToAnotherUser(const QString &path, bool folder);
QString isReadOnly(const QString &path);
bool writable(const QString &path);
// A path as a message names it.
QString quoted(const QString &path);

// Whether a file's name in a folder still stands for the file a descriptor holds.
bool stillNamed(int fd, int folder, const QByteArray &name);

} // namespace pastimo::onecopy
