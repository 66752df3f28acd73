/*
 * Runs a spelling check over a window's line edits through a SpellChecker, whose signals the
 * constructor routes to this class's handlers. RunSpellingCheck walks the entries one by one and
 * keeps the index in m_entry, so the handlers select, replace or trim text in the entry being
 * checked. Each entry's input limit is widened for its check and restored afterwards. The
 * end-of-check handler can move m_entry: to the entry count on a cancel, which stops the loop, or
 * to -1 after an autocorrect change, which the loop's increment turns into a restart at entry 0.
 * SpellChangeCount is reset for each run and picks the closing message.
 */
#include "SpellingCheck.h"

#include "AutoCorrect.h"
#include "AutoCorrectList.h"
#include "Controls.h"
#include "Host.h"

#include <QApplication>
#include <QLineEdit>

#include <algorithm>

using namespace pastimo;

SpellingCheck::SpellingCheck(SpellChecker *checker, Config config, QObject *parent)
    : QObject(parent)
    , m_checker(checker)
    , m_config(std::move(config))
{
    m_checker->setDialogParent(m_config.dialogParent);
    connect(m_checker, &SpellChecker::badWord, this, &SpellingCheck::ShowMisspelledWord);
    connect(m_checker, &SpellChecker::changed, this, &SpellingCheck::ApplySpellingChange);
    connect(m_checker, &SpellChecker::checkEnded, this, &SpellingCheck::EndSpellingCheck);
    connect(m_checker, &SpellChecker::helpRequested, this, &SpellingCheck::ShowSpellingHelp);
    connect(
        m_checker, &SpellChecker::autoCorrectChanged, this, &SpellingCheck::NoteAutoCorrectChange);
}

QLineEdit *SpellingCheck::entry(int index) const
{
    // Out-of-range indexes, such as -1 or the entry count left after a run or a cancel, give null,
    // so the handlers then do nothing.
    return index >= 0 && index < m_config.entries.size() ? m_config.entries[index] : nullptr;
}

void SpellingCheck::LoadAutoCorrectList()
{
    for (const AutoCorrectPair &p : AutoCorrectList)
        m_checker->addAutoCorrect(
            QString::fromLatin1(p.misspelling), QString::fromLatin1(p.correction));
}

void SpellingCheck::AttachSpellChecker(int index)
{
    if (QLineEdit *box = entry(index))
        m_checker->attach(box);
}

bool SpellingCheck::DictionaryAvailable(SpellChecker *checker, QWidget *dialogParent)
{
    if (checker->engine().isAvailable())
        return true;
    host().messageBox({ MsgIcon::Exclamation, MsgButtons::OKOnly, 1,
                          QStringLiteral("Spelling Check"), QString::fromLatin1(NoDictionary) },
        dialogParent);
    return false;
}

void SpellingCheck::RunSpellingCheck()
{
    if (!DictionaryAvailable(m_checker, m_config.dialogParent))
        return;
    if (m_config.setStatusText)
        m_config.setStatusText(QStringLiteral("Spelling Check"));
    SpellChangeCount = 0;
    const int count = int(m_config.entries.size());
    for (m_entry = 0; m_entry < count; ++m_entry) {
        // The index is copied because the checker's events may move m_entry during checkText,
        // while the trim and limit restore below still belong to this box.
        const int checked = m_entry;
        if (checked > 0)
            if (QLineEdit *previous = entry(checked - 1))
                previous->setSelection(0, 0);
        // With the limit 45, a 30-letter entry keeps 45 letters; a stored 50-letter entry keeps
        // 50, so a correction that grows it to 53 is cut back to 50.
        QLineEdit *box = entry(checked);
        // A stored text longer than the typing limit keeps its length: only what corrections
        // add past the limit is cut again.
        m_keepLength = std::max<int>(m_config.lengthLimit, int(box->text().size()));
        // The box's own input limit is saved and raised to at least checkLimit, so a correction
        // that lengthens the text is not refused; it is restored only after the trim.
        const int ownLimit = inputLimit(box);
        setInputLimit(box, std::max(m_config.checkLimit, ownLimit));
        m_checker->setText(QString());
        m_checker->setText(box->text());
        m_checker->checkText();
        // The checked box keeps to its limit again, whatever the events did to the run.
        if (box->text().size() > m_keepLength)
            box->setText(box->text().left(m_keepLength));
        setInputLimit(box, ownLimit);
    }
    // After a normal end or a cancel, the count marks that no entry is being checked.
    m_entry = count;
    if (QLineEdit *first = entry(0))
        first->setFocus();
    host().messageBox(
        { MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Spelling Check"),
            QString::fromLatin1(SpellChangeCount == 0 ? NothingChanged : SomethingChanged) },
        m_config.dialogParent);
    if (m_config.showCaption)
        m_config.showCaption();
    for (QLineEdit *box : m_config.entries) {
        // Position 1, or 0 for an empty entry, so the cursor never passes the end of the text.
        box->setCursorPosition(std::min<int>(1, int(box->text().size())));
        box->deselect();
    }
}

void SpellingCheck::ShowMisspelledWord()
{
    if (QLineEdit *box = entry(m_entry))
        box->setSelection(m_checker->badWordStart(), m_checker->badWordLength());
}

void SpellingCheck::ApplySpellingChange()
{
    // Only an actual correction is copied back, marks the entries dirty and counts toward the
    // closing message.
    if (m_checker->changeCount() <= 0)
        return;
    if (QLineEdit *box = entry(m_entry))
        box->setText(m_checker->text());
    if (m_config.markDirty)
        m_config.markDirty();
    ++SpellChangeCount;
}

void SpellingCheck::EndSpellingCheck(bool cancelled)
{
    if (cancelled) {
        if (QLineEdit *box = entry(m_entry)) {
            if (box->text().size() > m_keepLength)
                box->setText(box->text().left(m_keepLength));
            box->setSelection(0, 0);
        }
        // The count makes the loop's increment pass the end, so the run stops after this entry.
        m_entry = int(m_config.entries.size());
    }
    // This runs after the cancel handling, so after a cancel ApplyAutoCorrectList sees the count
    // and rewrites no later entry; the -1 still restarts the loop.
    if (AutoCorrectChanged == 1) {
        ApplyAutoCorrectList();
        AutoCorrectChanged = 0;
        m_entry = -1; // the run starts over with the first entry
    }
}

void SpellingCheck::ShowSpellingHelp()
{
    host().showHelp(m_config.helpContext, m_config.dialogParent);
}

void SpellingCheck::NoteAutoCorrectChange(int value)
{
    if (value == 1)
        AutoCorrectChanged = 1;
}

QList<QPair<QString, QString>> SpellingCheck::ReadAutoCorrectPairs(SpellChecker *checker)
{
    const QString sentinel = QString::fromLatin1(AutoCorrect::Sentinel);
    // The sentinel pair is added so the user's last autocorrect entry is taken in, and pending
    // events are processed before the list is read.
    checker->addAutoCorrect(sentinel, sentinel);
    QApplication::processEvents();
    QList<QPair<QString, QString>> pairs;
    for (int i = 0; i < checker->autoCorrectCount(); ++i)
        pairs.append({ checker->autoCorrectMisspelling(i), checker->autoCorrectCorrection(i) });
    return pairs;
}

void SpellingCheck::ApplyAutoCorrectList()
{
    const QList<QPair<QString, QString>> pairs = ReadAutoCorrectPairs(m_checker);
    QStringList texts;
    for (QLineEdit *box : m_config.entries)
        texts << box->text();
    // The entry whose check just ended: after a cancel the run's end stands for it.
    const int current
        = m_entry >= int(m_config.entries.size()) ? int(m_config.entries.size()) : m_entry;
    AutoCorrect::ApplyAutoCorrectList(texts, current, pairs, m_config.lengthLimit);
    // Only entries after the current one are written, and only when their text differs; with 14
    // entries and entry 3 just checked, that is entries 4 to 13.
    for (int i = current + 1; i < m_config.entries.size(); ++i)
        if (m_config.entries[i]->text() != texts[i])
            m_config.entries[i]->setText(texts[i]);
}
