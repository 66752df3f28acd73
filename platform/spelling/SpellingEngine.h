#pragma once

// The word lists behind the spelling checker: whether a word is spelled right, and the
// suggestions for one that is not. The product uses Hunspell with the system's English
// dictionary (systemSpellingEngine); tests give the checker an engine of their own.

#include <QString>
#include <QStringList>
#include <memory>

struct SpellingEngineTestSeam;

namespace pastimo {

class SpellingEngine
{
public:
    virtual ~SpellingEngine() = default;
    // False when the engine has no dictionary: it can check nothing.
    virtual bool isAvailable() const = 0;
    virtual bool isCorrect(const QString &word) = 0;
    virtual QStringList suggestions(const QString &word) = 0;
    // Adds a word to the user's own words for this run.
    virtual void addWord(const QString &word) = 0;
};

// Hunspell with the English dictionary of the system (en_US.aff and .dic in the first of the
// dictionary folders that holds both); an engine without a dictionary when none can be opened.
std::unique_ptr<SpellingEngine> systemSpellingEngine();

// Where the system engine looks for the dictionary: the folder the build found it in, then
// Debian's two. Only the tests point it at folders of their own, through
// SpellingEngineTestSeam (tests/support).
QStringList dictionaryFolders();
class SystemDictionary
{
    friend struct ::SpellingEngineTestSeam;
    // Folders in the default ones' place; an empty list restores the default.
    static void setFolders(const QStringList &folders);
};

} // namespace pastimo
