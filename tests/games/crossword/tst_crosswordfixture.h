#pragma once

// A small crossword for the tests, laid out at either level's width:
//   C A T        CAT across and COW down from cell 0 (number 1)
//   O * O        TOE down from cell 2 (number 2)
//   W O E        WOE across from the third row's first cell (number 3)
#include "CrosswordGame.h"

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
