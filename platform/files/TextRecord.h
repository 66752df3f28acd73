#pragma once

#include <QByteArray>
#include <QString>

namespace pastimo {

// A text of any length in a record of a random-access file: a 2-byte little-endian length, then
// that many Windows-1252 characters; the rest of the record is filler that no reader looks at. The
// settings files, the hall of fame, the family names and the backup markers hold their texts so.
namespace TextRecord {

// The text of a record (its bytes from the length on). A length beyond the record's room, as
// only a damaged file holds, takes the characters the record holds: nothing past the record is
// read, and a text a reader took before is read the same. Fewer than 2 bytes read as empty.
QString decode(const QByteArray &record);

// The bytes of a text in a record of recordLength bytes: the length and the characters, which
// are cut to the record's room (recordLength - 2). The filler is the record file's to add.
QByteArray encode(const QString &text, int recordLength);

} // namespace TextRecord

} // namespace pastimo
