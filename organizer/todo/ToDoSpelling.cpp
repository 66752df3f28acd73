/*
 * Runs a spelling check row by row over the configured grid through callbacks. RunSpellingCheck
 * loads each row's item into the checker and checks it. Meanwhile the checker's signals, connected
 * in the constructor, call back here to show the row, write corrections and note autocorrect
 * changes. m_row tells those handlers which row is under check; outside a run it is 0, and then
 * ApplySpellingChange and the autocorrect step do nothing. When a check ends after the autocorrect
 * entries changed, the list is applied to the later rows and the loop starts over.
 */
#include "ToDoSpelling.h"

#include "AutoCorrect.h"
#include "AutoCorrectList.h"
#include "Host.h"
#include "SpellingCheck.h"

using namespace pastimo;

ToDoSpelling::ToDoSpelling(SpellChecker *checker, Config config, QObject *parent)
    : QObject(parent)
    , m_checker(checker)
    , m_config(std::move(config))
{
    m_checker->setDialogParent(m_config.dialogParent);
    connect(m_checker, &SpellChecker::badWord, this, &ToDoSpelling::ShowMisspelledWord);
    connect(m_checker, &SpellChecker::changed, this, &ToDoSpelling::ApplySpellingChange);
    connect(m_checker, &SpellChecker::checkEnded, this, &ToDoSpelling::EndSpellingCheck);
    connect(
        m_checker, &SpellChecker::autoCorrectChanged, this, &ToDoSpelling::NoteAutoCorrectChange);
}

void ToDoSpelling::LoadAutoCorrectList()
{
    for (const AutoCorrectPair &p : AutoCorrectList)
        m_checker->addAutoCorrect(
            QString::fromLatin1(p.misspelling), QString::fromLatin1(p.correction));
}

void ToDoSpelling::AttachSpellChecker(QLineEdit *box)
{
    m_checker->attach(box);
}

void ToDoSpelling::RunSpellingCheck()
{
    // Without a dictionary the run does not start and no counter is reset.
    if (!SpellingCheck::DictionaryAvailable(m_checker, m_config.dialogParent))
        return;
    if (m_config.setStatusText)
        m_config.setStatusText(QStringLiteral("Spelling Check"));
    SpellChangeCount = 0;
    m_cancelled = false;
    m_restart = false;
    for (m_row = 1; m_row <= m_config.rows; ++m_row) {
        const int r = m_row;
        RowCorrected = 0;
        ItemBeforeCheck = m_config.item(r);
        m_checker->setText(QString());
        m_checker->setText(ItemBeforeCheck);
        m_checker->checkText();
        const QString checked = m_config.item(r);
        // The item is read back after its check and cut to lengthLimit, because a correction can
        // make it longer. E.g. a 24-character item whose word gets a longer replacement becomes 26
        // characters and is cut to 25.
        if (checked.size() > m_config.lengthLimit)
            m_config.setItem(r, checked.left(m_config.lengthLimit));
        // RowCorrected is reset for each row and set to 99 by ApplySpellingChange, so rowCorrected
        // gets the item as it stood before this row's check.
        if (RowCorrected == 99 && m_config.rowCorrected)
            m_config.rowCorrected(r, ItemBeforeCheck);
        if (m_config.rowDone)
            m_config.rowDone(r);
        // Cancel is looked at only after the row's cut and callbacks, so the current row is still
        // finished.
        if (m_cancelled)
            break;
        if (m_restart) {
            m_restart = false;
            // The loop's increment then brings m_row to 1.
            m_row = 0; // on again from row 1
        }
    }
    // Back to 0, so checker signals after the run write into no row.
    m_row = 0;
    host().messageBox(
        { MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Spelling Check"),
            QString::fromLatin1(SpellChangeCount == 0 ? SpellingCheck::NothingChanged
                                                      : SpellingCheck::SomethingChanged) },
        m_config.dialogParent);
    if (m_config.showCaption)
        m_config.showCaption();
}

void ToDoSpelling::ShowMisspelledWord()
{
    if (m_config.showRow && m_row > 0)
        m_config.showRow(m_row);
    // Every word asked about counts, so the closing message reports a change even when each word
    // was left as it was.
    ++SpellChangeCount;
}

void ToDoSpelling::ApplySpellingChange()
{
    // A change signal with no change counted, or one outside a run, writes nothing.
    if (m_checker->changeCount() <= 0 || m_row <= 0)
        return;
    m_config.setItem(m_row, m_checker->text());
    RowCorrected = 99;
    ++SpellChangeCount;
    if (m_config.markDirty)
        m_config.markDirty();
}

void ToDoSpelling::EndSpellingCheck(bool cancelled)
{
    // Cancel ends the run, whatever else the check changed; autocorrect entries added in it
    // are applied at the end of a row of the next run.
    if (cancelled) {
        m_cancelled = true;
        return;
    }
    // Only after the user changed the autocorrect entries during this row's check: the list is
    // applied to the rows after m_row, and the run restarts from row 1.
    if (AutoCorrectChanged == 1 && m_row > 0) {
        applyAutoCorrectList();
        AutoCorrectChanged = 0;
        m_restart = true;
    }
}

void ToDoSpelling::NoteAutoCorrectChange(int value)
{
    if (value == 1)
        AutoCorrectChanged = 1;
}

void ToDoSpelling::applyAutoCorrectList()
{
    const QList<QPair<QString, QString>> pairs = SpellingCheck::ReadAutoCorrectPairs(m_checker);
    QStringList items;
    for (int r = 1; r <= m_config.rows; ++r)
        items << m_config.item(r);
    // Index r - 1 holds row r: the rows after the current one are corrected.
    AutoCorrect::ApplyAutoCorrectList(items, m_row - 1, pairs, m_config.lengthLimit);
    bool changed = false;
    // Only rows after the current one are compared, and only changed ones are written, so
    // markDirty is called only for a real change.
    for (int r = m_row + 1; r <= m_config.rows; ++r) {
        if (items[r - 1] != m_config.item(r)) {
            m_config.setItem(r, items[r - 1]);
            changed = true;
        }
    }
    if (changed && m_config.markDirty)
        m_config.markDirty();
}
