#pragma once

// The word scrambler tests' one fixture: word files written record by record as the file's
// layout says, and games read from them.

#include "Form6TestSeam.h"
#include "QuotedFile.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace scramblerfixture {

// The help text the fixture gives a word.
inline QString helpFor(const QString &word)
{
    return QStringLiteral("Help for ") + word.toLower();
}

// One record as the file holds it: the word and its help text, quoted, on one line.
inline QByteArray record(const QString &word, const QString &help)
{
    return pastimo::quotedLine({ word, help });
}
inline QByteArray record(const QString &word)
{
    return record(word, helpFor(word));
}

// The record that closes each of the first five sections.
inline QByteArray sectionEnd()
{
    return record(QStringLiteral("END"), QStringLiteral("End of level"));
}

// A word file of the given words per level (levels 1 to 6; fewer lists leave the last
// sections out); each of the first five sections is closed by its "END" record.
inline QByteArray wordFileOf(const QList<QStringList> &levels)
{
    QByteArray bytes;
    for (int level = 1; level <= levels.size(); ++level) {
        for (const QString &word : levels[level - 1])
            bytes += record(word);
        if (level < 6)
            bytes += sectionEnd();
    }
    return bytes;
}

// Word i (1-based) of a level in a file made by counts: "W1X1", "W1X2", ...
inline QString wordFor(int level, int i)
{
    return QStringLiteral("W%1X%2").arg(level).arg(i);
}

// A word file with the given number of words in each level, named by wordFor.
inline QByteArray wordFile(const QList<int> &counts)
{
    QList<QStringList> levels;
    for (int level = 1; level <= counts.size(); ++level) {
        QStringList words;
        for (int i = 1; i <= counts[level - 1]; ++i)
            words << wordFor(level, i);
        levels << words;
    }
    return wordFileOf(levels);
}

// A game that has read the bytes as its word file, nothing else done.
inline ScramblerGame readGame(const QByteArray &bytes)
{
    ScramblerGame game;
    Form6TestSeam::readWords(game, bytes);
    return game;
}

// A game over the bytes as the window's loading leaves it: the options set (players, timer
// off, level 1, the player option), the round at its start.
inline ScramblerGame gameOver(const QByteArray &bytes, int players = 1, int playerOption = 0)
{
    ScramblerGame game;
    game.ClearGameState();
    Form6TestSeam::readWords(game, bytes);
    game.SetPlayers(players - 1);
    game.SetTimerOption(0);
    game.SetLevel(0);
    game.SetPlayerOption(playerOption);
    game.StartRoundState();
    game.SetLevel(0);
    return game;
}

} // namespace scramblerfixture
