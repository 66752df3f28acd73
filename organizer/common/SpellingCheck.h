#pragma once

// The spelling check of an organizer window's entries: one entry after the other goes through
// the spelling checker and its dialog; accepted corrections go back into the entry and mark the
// window's entries changed; every entry keeps to the window's length limit (or to its own length
// when it held more before, as a stored text may); a closing message
// tells whether anything changed. When the user adds an autocorrect entry during a check, the
// whole autocorrect list is applied to the entries still to come and the check starts over.
//
//     SpellingCheck::Config config;
//     config.entries = { Text2_0, ..., Text2_13 };
//     config.markDirty = [=] { m_logic.MarkDirty(); };
//     config.setStatusText = ...; config.showCaption = ...; config.dialogParent = this;
//     spelling = new SpellingCheck(new SpellChecker(systemSpellingEngine(), this), config, this);
//     Form_Load:            spelling->LoadAutoCorrectList();
//     Text2_GotFocus(i):    spelling->AttachSpellChecker(i);
//     Command8_Click:       spelling->RunSpellingCheck();

#include "SpellChecker.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <functional>

class QLineEdit;

class SpellingCheck : public QObject
{
    Q_OBJECT
public:
    struct Config
    {
        QList<QLineEdit *> entries;
        int lengthLimit = 45;
        int checkLimit = 100; // an entry's input limit while it is checked
        std::function<void()> markDirty;
        std::function<void(const QString &)> setStatusText;
        std::function<void()> showCaption;
        QWidget *dialogParent = nullptr;
        int helpContext = 5050;
    };

    SpellingCheck(pastimo::SpellChecker *checker, Config config, QObject *parent = nullptr);

    // Hands the built-in autocorrect list to the checker (the window's load).
    void LoadAutoCorrectList();
    // The checker's autocorrect entries as they stand after the user changed them, read back
    // after the sentinel pair was added (the checker takes in a new entry only when the next
    // one is added).
    static QList<QPair<QString, QString>> ReadAutoCorrectPairs(pastimo::SpellChecker *checker);
    // As-you-type autocorrect follows the entry that gets the focus.
    void AttachSpellChecker(int index);
    // Checks every entry, then shows the closing message.
    void RunSpellingCheck();

    // The checker's events.
    void ShowMisspelledWord();
    void ApplySpellingChange();
    void EndSpellingCheck(bool cancelled);
    void ShowSpellingHelp();
    void NoteAutoCorrectChange(int value);
    // Corrects the entries after the current one with every autocorrect entry the checker has.
    void ApplyAutoCorrectList();

    static constexpr const char *NothingChanged
        = "Spelling Check did not change or did not find any misspelled words!";
    static constexpr const char *SomethingChanged
        = "Spelling Check has been canceled or has reached the end of your entries";
    static constexpr const char *NoDictionary
        = "The English spelling dictionary could not be opened, so no words can be checked.\r"
          "Please install the Hunspell dictionary for English (United States): the package "
          "hunspell-en-us.";
    // Without a dictionary the run checks nothing: the user is told so once, instead of being
    // told that no misspelled word was found. True when the run may go on.
    static bool DictionaryAvailable(pastimo::SpellChecker *checker, QWidget *dialogParent);

    // 1 after the user changed the autocorrect entries during a check.
    qint16 autoCorrectChanged() const { return AutoCorrectChanged; }

private:
    friend struct SpellingCheckTestSeam;

    QLineEdit *entry(int index) const;

    // Corrections applied during the current run.
    qint16 SpellChangeCount = 0;
    qint16 AutoCorrectChanged = 0;

    pastimo::SpellChecker *m_checker;
    Config m_config;
    // The entry being checked (the entry count when none).
    int m_entry = 0;
    // The most the entry being checked keeps: the length limit, or its own length when it
    // held more before the check.
    int m_keepLength = 0;
};
