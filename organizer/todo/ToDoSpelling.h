#pragma once

// The spelling check of the to-do items: the item cell of every grid row from 1 to 500 goes
// through the spelling checker in turn (its own counter, so nothing else can make the run skip
// or repeat a row); an accepted correction goes into the cell, and the item is cut to 25
// characters after its check. When the user has changed the autocorrect entries during a
// check, the whole autocorrect list is applied to the rows still to come and the run starts
// again from row 1. Cancel ends the run after the current row.
//
//     ToDoSpelling::Config c;
//     c.item = [=](int r) { return cell(r, 1); };  c.setItem = ...;
//     c.showRow = ...;   c.rowCorrected = [=](int r, QString before) { ...name list... };
//     spelling = new ToDoSpelling(new SpellChecker(systemSpellingEngine(), this), c, this);
//     Form_Load:        spelling->LoadAutoCorrectList();
//     Text1_GotFocus:   spelling->AttachSpellChecker(Text1_0);
//     Command6_Click:   spelling->RunSpellingCheck();

#include "SpellChecker.h"

#include <QObject>
#include <functional>

struct ToDo1TestSeam;

class ToDoSpelling : public QObject
{
    Q_OBJECT
public:
    struct Config
    {
        int rows = 500;
        int lengthLimit = 25;
        std::function<QString(int row)> item;
        std::function<void(int row, const QString &text)> setItem;
        // The row whose item is being asked about (the window shows it picked).
        std::function<void(int row)> showRow;
        // After a row's check, when a correction was written into it.
        std::function<void(int row, const QString &before)> rowCorrected;
        // After each row's check.
        std::function<void(int row)> rowDone;
        std::function<void()> markDirty;
        std::function<void(const QString &)> setStatusText;
        std::function<void()> showCaption;
        QWidget *dialogParent = nullptr;
    };

    ToDoSpelling(pastimo::SpellChecker *checker, Config config, QObject *parent = nullptr);

    void LoadAutoCorrectList();
    void AttachSpellChecker(QLineEdit *box);
    void RunSpellingCheck();

    // The checker's events.
    void ShowMisspelledWord();
    void ApplySpellingChange();
    void EndSpellingCheck(bool cancelled);
    void NoteAutoCorrectChange(int value);

private:
    // The to-do list's tests put the check on a checker of their own, wired as the window
    // wires it.
    friend struct ::ToDo1TestSeam;

    void applyAutoCorrectList();

    // Words asked about and corrections made in the current run, counted together.
    qint16 SpellChangeCount = 0;
    qint16 AutoCorrectChanged = 0;
    // 99 after a correction was written into the row being checked.
    qint16 RowCorrected = 0;
    // The item of the row being checked as it was before its check.
    QString ItemBeforeCheck;

    pastimo::SpellChecker *m_checker;
    Config m_config;
    int m_row = 0;
    bool m_cancelled = false;
    bool m_restart = false;
};
