#pragma once

#include "Hangman.h"

// The tests' one way into the hangman window and its game besides the controls: the game as it
// stands with its lists, cycles and counters, a chosen word in place of the drawn one, a level
// whose words are all used, and where the figure's parts, the figure and the rope stand.
struct HangmanTestSeam
{
    // --- The game ------------------------------------------------------------------------------
    // The window's game; only the window's steps change it.
    static const HangmanGame &game(const Hangman *window) { return window->m_logic; }
    // One level's list and cycle (1..5), as it stands.
    static auto level(const HangmanGame &game, int n) { return game.level(n); }
    // The level's picker: a word of the level not given out in its cycle; true when the cycle
    // began again (the "Word Usage" notice is due).
    static bool pickLevelWord(HangmanGame &game, int n) { return game.PickLevelWord(n); }
    static qint16 wordLevel(const HangmanGame &game) { return game.WordLevel; }
    static qint16 hangmanDisplayOrder(const HangmanGame &game) { return game.HangmanDisplayOrder; }
    static qint16 missStepCounter(const HangmanGame &game) { return game.MissStepCounter; }
    static qint16 wrongGuessCount(const HangmanGame &game) { return game.WrongGuessCount; }
    static qint16 foundFlag(const HangmanGame &game) { return game.FoundFlag; }
    static bool wordOpen(const HangmanGame &game) { return game.wordOpen(); }

    // --- The window ----------------------------------------------------------------------------
    // The word out becomes `word`, a word of level 1 (the level of the word drawn): level 1
    // words are drawn until it comes out, which it does within two cycles.
    static void replaceWord(Hangman *window, const QString &word)
    {
        HangmanGame &game = window->m_logic;
        const int draws = 2 * game.level(1).total;
        for (int i = 0; i < draws && game.currentWord() != word; ++i)
            game.PickLevel1Word();
    }
    // Every level 1 word is given out, so the next request starts the level's cycle again.
    static void useAllLevelOneWords(Hangman *window)
    {
        HangmanGame &game = window->m_logic;
        while (game.level(1).usedCount != game.level(1).total)
            game.PickLevel1Word();
    }
    // The shapes of a figure part (1..9).
    static QList<HangmanShape *> partShapes(const Hangman *window, int part)
    {
        return window->partShapes(part);
    }
    // The figure panel's place, in twips inside the figure area.
    static QPoint figurePosition(const Hangman *window) { return window->figurePosition(); }
    // The rope's end, in twips below the top of its strip.
    static int ropeEnd(const Hangman *window) { return window->ropeEnd(); }
};
