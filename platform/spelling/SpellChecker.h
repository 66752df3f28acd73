#pragma once

// The spelling checker control: checks a text word by word against a SpellingEngine and asks
// about each questioned word in the check dialog (suggestions, change, change all, ignore,
// ignore all, add, autocorrect, cancel, help); keeps autocorrect entries and corrects them as
// the user types in the text box it is attached to. Its signals arrive while checkText() runs.
//
//     SpellChecker checker;                      // Hunspell, English
//     checker.addAutoCorrect("teh", "the");
//     checker.attach(Text2[3]);                  // as-you-type autocorrect in that box
//     checker.setText(Text2[3]->text());
//     connect(&checker, &SpellChecker::changed, ...);
//     checker.checkText();                       // returns when the check has ended
//
// Tests give the checker an engine of their own, and answer in the dialog's place through
// SpellCheckerTestSeam.

#include "SpellingEngine.h"

#include <QLineEdit>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;
struct SpellCheckerTestSeam;

namespace pastimo {

// The word the check asks about.
struct SpellQuestion
{
    QString text; // the whole text being checked, as it stands now
    int start = 0; // the word's place in it, from 0
    int length = 0;
    QString word;
    QStringList suggestions;
};

// The user's answer to a questioned word.
struct SpellAnswer
{
    enum Action { Ignore, IgnoreAll, Change, ChangeAll, Add, AutoCorrect, Cancel };
    Action action = Ignore;
    QString replacement; // Change, ChangeAll, AutoCorrect
};

class SpellChecker : public QObject
{
    Q_OBJECT
public:
    explicit SpellChecker(
        std::unique_ptr<SpellingEngine> engine = systemSpellingEngine(), QObject *parent = nullptr);
    ~SpellChecker() override;

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    // Changes made to the text by the check under way (or the last one).
    int changeCount() const { return m_changes; }
    // The questioned word's place in the text, from 0.
    int badWordStart() const { return m_badStart; }
    int badWordLength() const { return m_badLength; }

    // Autocorrect entries, in the order added; a misspelling added again takes the new
    // correction in its old place. Misspellings read back in capitals.
    void addAutoCorrect(const QString &misspelling, const QString &correction);
    int autoCorrectCount() const { return int(m_autoCorrect.size()); }
    QString autoCorrectMisspelling(int index) const;
    QString autoCorrectCorrection(int index) const;
    // The correction for a word (compared without regard to case); empty when none.
    QString autoCorrectFor(const QString &word) const;

    void setDialogParent(QWidget *parent) { m_dialogParent = parent; }

    // Checks the text; returns when every word has been looked at or the user cancelled.
    void checkText();

    // As-you-type autocorrect in one text box at a time (a box attached later replaces it).
    void attach(QLineEdit *box);

    SpellingEngine &engine() { return *m_engine; }

signals:
    // A word is questioned (badWordStart, badWordLength tell where).
    void badWord();
    // A change was made to the text (changeCount tells how many so far).
    void changed();
    // The check ended; cancelled when the user pressed Cancel.
    void checkEnded(bool cancelled);
    // Help was asked for in the dialog.
    void helpRequested();
    // The autocorrect entries changed (1).
    void autoCorrectChanged(int value);

private:
    // The tests answer for each questioned word in the check dialog's place.
    friend struct ::SpellCheckerTestSeam;

    // The dialog that answers for each questioned word; the check dialog by default.
    using Dialog = std::function<SpellAnswer(const SpellQuestion &)>;
    void setDialog(Dialog dialog) { m_dialog = std::move(dialog); }
    void replaceWord(int start, int length, const QString &replacement);
    void boxEdited(const QString &text);
    SpellAnswer askDialog(const SpellQuestion &question);

    std::unique_ptr<SpellingEngine> m_engine;
    QString m_text;
    int m_changes = 0;
    int m_badStart = 0;
    int m_badLength = 0;
    QList<QPair<QString, QString>> m_autoCorrect;
    QSet<QString> m_ignoreAll; // lower case
    QHash<QString, QString> m_changeAll; // lower case -> replacement
    Dialog m_dialog;
    QPointer<QWidget> m_dialogParent;
    QPointer<QLineEdit> m_box;
    QMetaObject::Connection m_boxConnection;
};

// Whether a character ends a word as the user types (a blank or a punctuation mark).
bool endsWord(QChar c);

} // namespace pastimo
