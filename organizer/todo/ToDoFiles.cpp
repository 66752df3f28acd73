#include "ToDoFiles.h"

#include "QuotedFile.h"
#include "TextConversion.h"

#include <algorithm>

using namespace pastimo;

namespace ToDoFiles {

QString withoutQuotes(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char('"'));
    return t;
}

QString asField(const QString &text)
{
    QString t = withoutQuotes(text);
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

QList<ToDoRow> emptyGrid()
{
    return QList<ToDoRow>(ItemRows);
}

QByteArray gridBytes(const QList<ToDoRow> &rows)
{
    QByteArray bytes;
    bytes.reserve(ItemRows * 3 * 12);
    for (int r = 0; r < ItemRows; ++r) {
        const ToDoRow row = rows.value(r);
        bytes += quotedLine({ row.ItemText });
        bytes += quotedLine({ row.ToDoDate });
        bytes += quotedLine({ row.ActualDate });
    }
    return bytes;
}

std::optional<QList<ToDoRow>> readGrid(ReadOutcome *found)
{
    QuotedFileRead file
        = QuotedFieldReader::open(QLatin1String(GridFile), ToDoFileLayout::GridFileBytes);
    if (found)
        *found = file.outcome;
    std::optional<QuotedFieldReader> &reader = file.reader;
    if (!reader)
        return std::nullopt;
    QList<ToDoRow> rows = emptyGrid();
    for (int r = 0; r < ItemRows && !reader->atEnd(); ++r) {
        ToDoRow &row = rows[r];
        row.ItemText = reader->readField(MaxItemLength);
        row.ToDoDate = reader->readField(ToDoFileLayout::MaxDateLength);
        row.ActualDate = reader->readField(ToDoFileLayout::MaxDateLength);
    }
    return rows;
}

bool writeGrid(const QList<ToDoRow> &rows)
{
    return writeWholeFile(QLatin1String(GridFile), gridBytes(rows));
}

namespace {

QString key(const QString &text)
{
    return RTrim(text).toUpper();
}

} // namespace

ReadOutcome ItemNameList::load()
{
    ItemNames.clear();
    QuotedFileRead file = QuotedFieldReader::open(QLatin1String(NamesFile), NamesFileBytes);
    std::optional<QuotedFieldReader> &reader = file.reader;
    if (!reader)
        return file.outcome;
    while (!reader->atEnd() && ItemNames.size() < MaxNames) {
        const QString name = reader->readField(MaxItemLength).trimmed();
        if (reader->pastEnd())
            break;
        ItemNames << name;
    }
    return file.outcome;
}

bool ItemNameList::contains(const QString &text) const
{
    const QString k = key(text);
    if (k.isEmpty())
        return true;
    return std::any_of(
        ItemNames.cbegin(), ItemNames.cend(), [&](const QString &name) { return key(name) == k; });
}

ItemNameList::Result ItemNameList::add(const QString &text)
{
    if (ItemNames.size() == 1 && ItemNames.first().isEmpty())
        ItemNames.clear();
    if (ItemNames.size() >= MaxNames)
        return { false, true };
    ItemNames << text;
    return { true, save() };
}

ItemNameList::Result ItemNameList::remove(const QString &text)
{
    const QString k = text.trimmed().toUpper();
    Result result;
    for (qsizetype i = 0; i < ItemNames.size(); ++i) {
        if (ItemNames[i].trimmed().toUpper() == k) {
            if (ItemNames.size() == 1)
                ItemNames[0].clear();
            else
                ItemNames.removeAt(i);
            result.changed = true;
            break;
        }
    }
    if (ItemNames.isEmpty())
        return result;
    result.written = save();
    return result;
}

ItemNameList::Result ItemNameList::replace(const QString &old, const QString &corrected)
{
    const QString oldKey = old.trimmed().toUpper();
    qsizetype at = -1;
    for (qsizetype i = 0; i < ItemNames.size(); ++i) {
        if (!oldKey.isEmpty() && ItemNames[i].trimmed().toUpper() == oldKey) {
            at = i;
            break;
        }
    }
    Result result;
    if (at >= 0) {
        ItemNames.removeAt(at);
        result.changed = true;
    }
    if (!contains(corrected)) {
        if (ItemNames.size() >= MaxNames)
            return { result.changed, result.changed ? save() : true };
        if (ItemNames.size() == 1 && ItemNames.first().isEmpty())
            ItemNames.clear();
        if (at >= 0 && at <= ItemNames.size())
            ItemNames.insert(at, corrected);
        else
            ItemNames << corrected;
        result.changed = true;
    }
    if (ItemNames.isEmpty())
        ItemNames << QString();
    if (result.changed)
        result.written = save();
    return result;
}

QStringList ItemNameList::shownNames() const
{
    QStringList shown;
    for (const QString &name : ItemNames)
        shown << name.trimmed();
    std::stable_sort(shown.begin(), shown.end(),
        [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return shown;
}

QByteArray ItemNameList::fileBytes(const QStringList &names)
{
    QByteArray bytes;
    for (const QString &name : names)
        bytes += quotedLine({ name });
    if (names.isEmpty())
        bytes = quotedLine({ QString() });
    return bytes;
}

bool ItemNameList::save() const
{
    return writeWholeFile(QLatin1String(NamesFile), fileBytes(ItemNames));
}

} // namespace ToDoFiles
