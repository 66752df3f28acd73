#pragma once

// The word lists behind the spelling checker: whether a word is spelled right, and the
// suggestions for one that is not. The product uses Hunspell with the system's English
// dictionary (systemSpellingEngine); tests give the checker an engine of their own.

#include <QString>
#include <QStringList>
#include <memory>

namespace pastimo {

class SpellingEngine
{
public:
    virtual ~SpellingEngine() = default;
    // False when the engine has no dictionary (every word then passes).
    virtual bool isAvailable() const = 0;
    virtual bool isCorrect(const QString &word) = 0;
    virtual QStringList suggestions(const QString &word) = 0;
    // Adds a word to the user's own words for this run.
    virtual void addWord(const QString &word) = 0;
};

// Hunspell with the English dictionary of the system (/usr/share/hunspell/en_US.aff and .dic);
// an engine without a dictionary when none is installed.
std::unique_ptr<SpellingEngine> systemSpellingEngine();

} // namespace pastimo
