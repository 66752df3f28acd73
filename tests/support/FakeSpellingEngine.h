#pragma once

#include "SpellingEngine.h"

#include <QSet>
#include <QStringList>

// A spelling engine of the tests' own: it knows the words in `known` (in any case), learns the
// words added to it, and offers `offered` for every other word. Knowing nothing, it questions every
// word, so a spelling check opens its dialog at the first one.
class FakeSpellingEngine : public pastimo::SpellingEngine
{
public:
    QSet<QString> known;
    QStringList offered { QStringLiteral("the") };
    bool isAvailable() const override { return true; }
    bool isCorrect(const QString &word) override { return known.contains(word.toLower()); }
    QStringList suggestions(const QString &) override { return offered; }
    void addWord(const QString &word) override { known.insert(word.toLower()); }
};
