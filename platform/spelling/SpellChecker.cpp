/*
 * Checks a text for misspellings and corrects words as the user types. checkText walks the text
 * with the word pattern, passes over words ignored for all or known to the engine, applies
 * change-all replacements without asking, and otherwise records the questioned word's place, emits
 * badWord and asks the dialog (or the tests' answerer) before acting on the answer. Replacements
 * edit m_text in place, and the search resumes just after the new text. Autocorrect entries are a
 * list matched without regard to case, applied by boxEdited in the attached box.
 */
#include "SpellChecker.h"

#include "SpellCheckDialog.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace pastimo {

namespace {

// A word: letters with apostrophes inside ("don't"), never starting or ending with one.
const QRegularExpression &wordPattern()
{
    // The apostrophe may be the typewriter one or U+2019; a trailing one is not part of the word.
    static const QRegularExpression pattern(QStringLiteral("\\p{L}+(?:['\\x{2019}]\\p{L}+)*"));
    return pattern;
}

} // namespace

bool endsWord(QChar c)
{
    // Apostrophes do not end a word, so typing "don't" does not trigger autocorrect at the
    // apostrophe.
    return c.isSpace() || (c.isPunct() && c != QLatin1Char('\'') && c != QChar(0x2019));
}

SpellChecker::SpellChecker(std::unique_ptr<SpellingEngine> engine, QObject *parent)
    : QObject(parent)
    , m_engine(std::move(engine))
{
}

SpellChecker::~SpellChecker() = default;

void SpellChecker::addAutoCorrect(const QString &misspelling, const QString &correction)
{
    // A case-insensitive match replaces the correction but keeps the entry's place and its first
    // spelling.
    for (auto &entry : m_autoCorrect) {
        if (entry.first.compare(misspelling, Qt::CaseInsensitive) == 0) {
            entry.second = correction;
            return;
        }
    }
    m_autoCorrect.append({ misspelling, correction });
}

QString SpellChecker::autoCorrectMisspelling(int index) const
{
    return index >= 0 && index < m_autoCorrect.size() ? m_autoCorrect[index].first.toUpper()
                                                      : QString();
}

QString SpellChecker::autoCorrectCorrection(int index) const
{
    return index >= 0 && index < m_autoCorrect.size() ? m_autoCorrect[index].second : QString();
}

QString SpellChecker::autoCorrectFor(const QString &word) const
{
    for (const auto &entry : m_autoCorrect)
        if (entry.first.compare(word, Qt::CaseInsensitive) == 0)
            return entry.second;
    return {};
}

SpellAnswer SpellChecker::askDialog(const SpellQuestion &question)
{
    // A dialog function set by the tests answers in place of the real window.
    if (m_dialog)
        return m_dialog(question);
    SpellCheckDialog dialog(m_dialogParent);
    connect(&dialog, &SpellCheckDialog::helpRequested, this, &SpellChecker::helpRequested);
    return dialog.ask(question, *m_engine);
}

void SpellChecker::replaceWord(int start, int length, const QString &replacement)
{
    m_text.replace(start, length, replacement);
    ++m_changes;
    emit changed();
}

void SpellChecker::checkText()
{
    m_changes = 0;
    bool cancelled = false;
    int from = 0;
    while (!cancelled) {
        const QRegularExpressionMatch match = wordPattern().match(m_text, from);
        if (!match.hasMatch())
            break;
        const int start = int(match.capturedStart());
        const QString word = match.captured();
        from = int(match.capturedEnd());
        // Ignore-all and change-all are keyed in lower case, so "Teh" and "teh" share one answer.
        const QString key = word.toLower();
        if (m_ignoreAll.contains(key) || m_engine->isCorrect(word))
            continue;
        if (m_changeAll.contains(key)) {
            const QString replacement = m_changeAll.value(key);
            replaceWord(start, int(word.size()), replacement);
            // The search resumes after the replacement, so the new text is never checked again.
            from = start + int(replacement.size());
            continue;
        }
        // The place is set before badWord so a handler can select the word in the text.
        m_badStart = start;
        m_badLength = int(word.size());
        emit badWord();
        const SpellQuestion question { m_text, start, int(word.size()), word,
            m_engine->suggestions(word) };
        const SpellAnswer answer = askDialog(question);
        switch (answer.action) {
        case SpellAnswer::Ignore:
            break;
        case SpellAnswer::IgnoreAll:
            m_ignoreAll.insert(key);
            break;
        case SpellAnswer::ChangeAll:
            m_changeAll.insert(key, answer.replacement);
            // Change All also changes this occurrence, just as Change does.
            Q_FALLTHROUGH();
        case SpellAnswer::Change:
            // An answer equal to the word leaves the text and the change count untouched.
            if (answer.replacement != word) {
                replaceWord(start, int(word.size()), answer.replacement);
                from = start + int(answer.replacement.size());
            }
            break;
        case SpellAnswer::Add:
            m_engine->addWord(word);
            break;
        case SpellAnswer::AutoCorrect:
            addAutoCorrect(word, answer.replacement);
            emit autoCorrectChanged(1);
            if (answer.replacement != word) {
                replaceWord(start, int(word.size()), answer.replacement);
                from = start + int(answer.replacement.size());
            }
            break;
        case SpellAnswer::Cancel:
            // Cancel leaves every change already made in the text.
            cancelled = true;
            break;
        }
    }
    emit checkEnded(cancelled);
}

void SpellChecker::attach(QLineEdit *box)
{
    if (m_box == box)
        return;
    // The old box's connection goes first so only one box is ever corrected.
    disconnect(m_boxConnection);
    m_box = box;
    if (box)
        m_boxConnection = connect(
            box, &QLineEdit::textEdited, this, [this](const QString &text) { boxEdited(text); });
}

void SpellChecker::boxEdited(const QString &text)
{
    if (!m_box)
        return;
    const int cursor = m_box->cursorPosition();
    // Runs only when the character just typed ends a word and at least one character precedes it.
    if (cursor < 2 || cursor > text.size() || !endsWord(text.at(cursor - 1)))
        return;
    int begin = cursor - 1;
    while (begin > 0 && !endsWord(text.at(begin - 1)))
        --begin;
    if (begin > 0 && !text.at(begin - 1).isSpace())
        return; // a word right after a punctuation mark is left as it is
    const QString word = text.mid(begin, cursor - 1 - begin);
    if (word.isEmpty())
        return;
    QString correction = autoCorrectFor(word);
    if (correction.isEmpty() || correction == word)
        return;
    if (word.at(0).isUpper())
        correction[0] = correction.at(0).toUpper();
    QString corrected = text;
    corrected.replace(begin, word.size(), correction);
    // setText does not emit textEdited, so this correction does not run boxEdited again.
    m_box->setText(corrected);
    // The cursor shifts by the length difference: "dont " corrected to "don't " moves it from 5 to
    // 6.
    m_box->setCursorPosition(
        std::min(int(corrected.size()), cursor + int(correction.size() - word.size())));
}

} // namespace pastimo
