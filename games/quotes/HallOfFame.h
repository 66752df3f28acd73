#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The hall of fame of the famous quotes activity: the file "QuotHof.Fil" of 168 records of 40
// bytes, one per quote and words-per-box grouping, each holding the best Two Panels result as
// NAME#ACCTIME (a 2-byte length, then the text in ANSI).
namespace HallOfFame {

inline constexpr const char *FileName = "QuotHof.Fil";
inline constexpr int RecordLength = 40;
inline constexpr int RecordCount = 168;
inline constexpr int NameLength = 8;
// An empty record as Delete All Entries writes it: a blank, "#" and seven blanks.
inline const QString EmptyRecord = QStringLiteral(" #       ");

// One record read: the name before the first "#", the three accuracy characters after it and the
// time that follows them. A record never written or without "#" reads as empty.
struct Entry
{
    QString name;
    QString accuracy = QStringLiteral("   ");
    QString time;
    bool isEmpty() const { return accuracy == QLatin1String("   "); }
    bool hasName() const { return !name.trimmed().isEmpty(); }
};

// The record of a quote and a words-per-box grouping: (quote - 1) x 4 + words per box.
int recordNumber(int quote, int wordsPerBox);

Entry parse(const QString &text);
QByteArray encode(const QString &text);
QString decode(const QByteArray &bytes);

// The stored name: the first 8 characters typed, leading blanks then removed, "#" left out
// (it separates the name from the result), in upper case.
QString playerName(const QString &typed);
// The record text of a result: name, "#", the accuracy in three characters, the time.
QString recordText(const QString &typed, int accuracy, const QString &time);

// Minutes and seconds of a time text "m:ss" (any number of minute digits). A text without a
// colon, or with a number that is negative or does not fit an int, is not a sound time.
struct Time
{
    int minutes = 0;
    int seconds = 0;
    bool sound = true;
};
Time parseTime(const QString &text);
// Whether a result replaces the stored one: an empty record takes any result, and so does a
// damaged one (a time that is not sound, an accuracy outside 0 to 100); otherwise the result
// must be at least as accurate and at least as fast.
bool qualifies(const Entry &stored, int accuracy, const QString &time);

// File access; each opens the file, transfers and closes it. A failure gives false; a file that
// is there but cannot be read is kept as it is for the rest of the run (no write replaces it).
bool read(int record, Entry &entry);
[[nodiscard]] bool write(int record, const QString &text);
// Empties every record in one replacement of the file: all of them, or on failure none.
[[nodiscard]] bool deleteAll();
// The rows of the view: quote number, words per box, name, accuracy with "%", time; for every
// record holding a name, in record order.
bool viewRows(QList<QStringList> &rows);

} // namespace HallOfFame
