#pragma once

// Whole-word autocorrection of entry texts with a list of misspellings and corrections, as the
// spelling check applies it to the entries still to be checked when the user has changed the
// autocorrect entries during a check.
//
//     QStringList entries = ...;             // the window's entry texts
//     ApplyAutoCorrectList(entries, 5, pairs, 45);   // entries 6.. corrected, cut to 45

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace AutoCorrect {

// The pair the spelling check adds before reading the checker's entries back; it is never
// applied.
inline constexpr const char *Sentinel = "TheEnd1";

// Replaces every whole-word occurrence of `misspelling` (compared in capitals, a word being
// delimited by blanks) in `text` by `correction`: in lower case, or with a capital first letter
// when the word found began with one. Surrounding blanks are trimmed from the result.
QString correctWholeWords(
    const QString &text, const QString &misspelling, const QString &correction);

// Corrects entries current + 1 .. end with every pair (the sentinel and empty misspellings are
// skipped), each entry then trimmed and cut to `lengthLimit` characters, or to its own length
// when it was longer. Empty entries stay empty.
void ApplyAutoCorrectList(QStringList &entries, int current,
    const QList<QPair<QString, QString>> &pairs, int lengthLimit);

} // namespace AutoCorrect
