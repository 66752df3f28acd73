#include "AutoCorrect.h"

#include <algorithm>

namespace AutoCorrect {

QString correctWholeWords(
    const QString &text, const QString &misspelling, const QString &correction)
{
    const QString key = QLatin1Char(' ') + misspelling.toUpper() + QLatin1Char(' ');
    const QString lower = (QLatin1Char(' ') + correction + QLatin1Char(' ')).toLower();
    QString capital = lower;
    if (capital.size() > 1)
        capital[1] = capital[1].toUpper();
    QString work = QLatin1Char(' ') + text + QLatin1Char(' ');
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = work.toUpper().indexOf(key, from);
        if (p < 0)
            break;
        const QChar first = work.at(p + 1);
        const QString &replacement = first == first.toUpper() ? capital : lower;
        work.replace(p, key.size(), replacement);
        // Search on from the blank that ends the inserted text (it may begin the next word), so
        // a correction that holds its own misspelling ("i" -> "I") never loops.
        from = p + replacement.size() - 1;
    }
    return work.trimmed();
}

void ApplyAutoCorrectList(
    QStringList &entries, int current, const QList<QPair<QString, QString>> &pairs, int lengthLimit)
{
    for (const auto &[misspelling, correction] : pairs) {
        const QString key = misspelling.trimmed();
        if (key.isEmpty() || key.compare(QLatin1String(Sentinel), Qt::CaseInsensitive) == 0)
            continue;
        for (qsizetype j = qMax(0, current + 1); j < entries.size(); ++j) {
            if (entries[j].trimmed().isEmpty())
                continue;
            // An entry that held more than the limit (a stored text) keeps up to its length.
            const qsizetype keep = std::max<qsizetype>(lengthLimit, entries[j].size());
            entries[j] = correctWholeWords(entries[j], misspelling, correction).left(keep);
        }
    }
}

} // namespace AutoCorrect
