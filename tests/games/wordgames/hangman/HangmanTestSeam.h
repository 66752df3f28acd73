#pragma once

#include "Hangman.h"

// The tests' one way into the hangman window besides its controls: the game as it stands, a
// chosen word in place of the drawn one, a level whose words are all used, and where the
// figure's parts, the figure and the rope stand.
struct HangmanTestSeam
{
    // The game; only the window's steps change it.
    static const HangmanGame &game(const Hangman *window) { return window->m_logic; }
    // The word out becomes `word`, a word of level 1 (the level of the word drawn): level 1
    // words are drawn until it comes out, which it does within two cycles.
    static void replaceWord(Hangman *window, const QString &word)
    {
        const int draws = 2 * window->m_logic.level(1).total;
        for (int i = 0; i < draws && window->m_logic.currentWord() != word; ++i)
            window->m_logic.PickLevel1Word();
    }
    // Every level 1 word is given out, so the next request starts the level's cycle again.
    static void useAllLevelOneWords(Hangman *window)
    {
        const HangmanGame::LevelView level1 = window->m_logic.level(1);
        while (level1.usedCount != level1.total)
            window->m_logic.PickLevel1Word();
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
