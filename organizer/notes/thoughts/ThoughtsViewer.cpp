#include "ThoughtsViewer.h"

#include "QuotedFile.h"
#include "Random.h"

using namespace pastimo;

QString ThoughtsViewer::fileName(int mode)
{
    return mode == Humorous ? QStringLiteral("Thought2.Fil") : QStringLiteral("Thought1.Fil");
}

int ThoughtsViewer::limit(int mode)
{
    return mode == Humorous ? HumorousLimit : GeneralLimit;
}

QString ThoughtsViewer::kindName(int mode)
{
    return mode == Humorous ? QStringLiteral("Humorous Thoughts") : QStringLiteral("Thoughts");
}

QString ThoughtsViewer::withLineBreaks(QString field)
{
    return field.replace(QLatin1Char('*'), QLatin1Char('\r'));
}

void ThoughtsViewer::Clear()
{
    ThoughtTexts = { QString() };
    RestOfStories = { QString() };
    ShownFlags = { 0 };
    ThoughtCount = CurrentThought = ShownCount = 0;
    SearchText.clear();
    SearchStart = 1;
    SearchActive = 0;
}

ThoughtsViewer::LoadResult ThoughtsViewer::Load(int mode)
{
    Clear();
    // The file's layout: its records, one or two fields each.
    const int fields = mode == Humorous ? 2 : 1;
    std::optional<QuotedFieldReader> reader = QuotedFieldReader::open(
        fileName(mode), quotedFieldBytes(qint64(limit(mode)) * fields, FreeTextWidth));
    if (!reader)
        return LoadResult::Missing;
    return Read(*reader, mode);
}

ThoughtsViewer::LoadResult ThoughtsViewer::Read(QuotedFieldReader &reader, int mode)
{
    // Reading stops at the limit, so a longer file still loads (its first thoughts).
    const int fields = mode == Humorous ? 2 : 1;
    while (!reader.atEnd() && ThoughtCount < limit(mode)) {
        const QStringList record = reader.readFields(fields, FreeTextWidth);
        if (record.join(QString()).trimmed().isEmpty())
            continue; // a blank line is no thought
        ++ThoughtCount;
        ThoughtTexts << withLineBreaks(record.value(0));
        RestOfStories << (fields == 2 ? withLineBreaks(record.value(1)) : QString());
        ShownFlags << 0;
    }
    // Without a thought there would be nothing to pick: the file counts as damaged.
    return ThoughtCount == 0 ? LoadResult::Empty : LoadResult::Loaded;
}

void ThoughtsViewer::StartNewCycle()
{
    for (qint16 &flag : ShownFlags)
        flag = 0;
    ShownCount = 0;
    Randomize();
}

void ThoughtsViewer::MarkShown(int index)
{
    if (index < 1 || index > ThoughtCount || ShownFlags[index] == 1)
        return;
    ShownFlags[index] = 1;
    ++ShownCount;
}

bool ThoughtsViewer::PickNextThought()
{
    if (ThoughtCount == 0)
        return false;
    if (CycleComplete())
        StartNewCycle();
    do {
        CurrentThought = RandomInt(ThoughtCount);
    } while (
        CurrentThought < 1 || CurrentThought > ThoughtCount || ShownFlags[CurrentThought] == 1);
    MarkShown(CurrentThought);
    return true;
}

void ThoughtsViewer::OpenSearch()
{
    SearchActive = 1;
    SearchStart = 1;
}

ThoughtsViewer::SearchResult ThoughtsViewer::SearchThoughts(const QString &text, QString *message)
{
    if (text != SearchText)
        SearchStart = 1;
    SearchText = text;
    const QString noMatch = QString::fromLatin1(SearchStart < 2 ? NoMatches : NoAdditionalMatches);
    if (SearchActive < 1)
        return SearchResult::NotActive;
    const QString wanted = SearchText.toUpper();
    for (int i = std::max(SearchStart, 1); i <= ThoughtCount; ++i) {
        if (ThoughtTexts[i].toUpper().indexOf(wanted) >= 0) {
            CurrentThought = i;
            SearchStart = i + 1;
            MarkShown(i);
            return SearchResult::Found;
        }
    }
    // Also when the last run ended on the last thought: nothing is left to look at.
    SearchStart = 1;
    if (message)
        *message = noMatch;
    return SearchResult::NoMatch;
}
