#pragma once

// A small crossword for the tests, laid out at either level's width:
//   C A T        CAT across and COW down from cell 0 (number 1)
//   O * O        TOE down from cell 2 (number 2)
//   W O E        WOE across from the third row's first cell (number 3)
#include "CrosswordGame.h"

#include <QList>
#include <QString>

inline void writeFixturePuzzle(int level, int number, CrosswordTables &t)
{
    const int columns = level == 1 ? 18 : 13;
    QString pattern(columns * 8, QLatin1Char('*'));
    for (int i : { 1, columns, columns + 2, 2 * columns + 1, 2 * columns + 2 })
        pattern[i] = QLatin1Char(' ');
    for (int i : { 0, 2, 2 * columns })
        pattern[i] = QLatin1Char('1');
    t.DownClueNumber[0] = pattern;
    t.DownClueNumber[1] = QStringLiteral("  1");
    t.DownClueAnswer[1] = QStringLiteral("COW");
    t.DownClueText[1] = QStringLiteral("DAIRY ANIMAL");
    t.DownStartCell[1] = QStringLiteral("0");
    t.DownClueNumber[2] = QStringLiteral("  2");
    t.DownClueAnswer[2] = QStringLiteral("TOE");
    t.DownClueText[2] = QStringLiteral("FOOT DIGIT");
    t.DownStartCell[2] = QStringLiteral("2");
    t.DownClueNumber[3] = QStringLiteral("End");
    t.AcrossClueNumber[1] = QStringLiteral("  1");
    t.AcrossClueAnswer[1] = QStringLiteral("CAT");
    t.AcrossClueText[1] = QStringLiteral("FELINE PET %1").arg(number);
    t.AcrossStartCell[1] = QStringLiteral("0");
    t.AcrossClueNumber[2] = QStringLiteral("  3");
    t.AcrossClueAnswer[2] = QStringLiteral("WOE");
    t.AcrossClueText[2] = QStringLiteral("SORROW");
    t.AcrossStartCell[2] = QString::number(2 * columns);
    t.AcrossClueNumber[3] = QStringLiteral("End");
}

// A Level 2 puzzle that fills both clue tables: 29 Down words ("End" in Down slot 29 + 1 = 30)
// and 19 Across words ("End" in Across slot 20), all of two letters and none crossing another.
// Down words stand in rows 0-1 (columns 0 to 17) and rows 3-4 (columns 0 to 10); Across words
// in rows 3 and 4 (columns 12-13, 15-16), row 5 (columns 0-1, 3-4, 6-7) and rows 6 and 7
// (columns 0-1, 3-4, ..., 15-16). Numbers 1 to 29 are the Down words, 30 to 48 the Across words.
struct FullTablesWord
{
    int start;
    bool across;
};

inline QList<FullTablesWord> fullTablesWords()
{
    QList<FullTablesWord> words;
    for (int col = 0; col < 18; ++col)
        words.append({ col, false });
    for (int col = 0; col <= 10; ++col)
        words.append({ 3 * 18 + col, false });
    for (int row : { 3, 4 })
        for (int col : { 12, 15 })
            words.append({ row * 18 + col, true });
    for (int col : { 0, 3, 6 })
        words.append({ 5 * 18 + col, true });
    for (int row : { 6, 7 })
        for (int col = 0; col <= 15; col += 3)
            words.append({ row * 18 + col, true });
    return words; // in cell order, so the k-th word has number k
}

inline QString fullTablesAnswer(int number)
{
    return QString(QLatin1Char(char('A' + number % 26)))
        + QLatin1Char(char('A' + (number * 7) % 26));
}

inline void writeFullTablesPuzzle(int, int, CrosswordTables &t)
{
    QString pattern(18 * 8, QLatin1Char('*'));
    int down = 0;
    int across = 0;
    const QList<FullTablesWord> words = fullTablesWords();
    for (int k = 0; k < words.size(); ++k) {
        const FullTablesWord &w = words[k];
        const int number = k + 1;
        pattern[w.start] = QLatin1Char('1');
        pattern[w.start + (w.across ? 1 : 18)] = QLatin1Char(' ');
        const QString numberText
            = number < 10 ? QStringLiteral("  %1").arg(number) : QString::number(number);
        const QString text
            = (w.across ? QStringLiteral("ACROSS WORD ") : QStringLiteral("DOWN WORD "))
            + QString::number(number);
        if (w.across) {
            ++across;
            t.AcrossClueNumber[across] = numberText;
            t.AcrossClueAnswer[across] = fullTablesAnswer(number);
            t.AcrossClueText[across] = text;
            t.AcrossStartCell[across] = QString::number(w.start);
        } else {
            ++down;
            t.DownClueNumber[down] = numberText;
            t.DownClueAnswer[down] = fullTablesAnswer(number);
            t.DownClueText[down] = text;
            t.DownStartCell[down] = QString::number(w.start);
        }
    }
    t.DownClueNumber[0] = pattern;
    t.DownClueNumber[down + 1] = QStringLiteral("End");
    t.AcrossClueNumber[across + 1] = QStringLiteral("End");
}
