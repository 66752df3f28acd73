#pragma once

#include "Hangman.h"

// The tests' one way into the hangman window besides its controls and its game: a chosen word in
// place of the drawn one, a level whose words are all used, and where the figure's parts, the
// figure and the rope stand.
struct HangmanTestSeam
{
    // The word out becomes `word` (of the drawn word's length).
    static void replaceWord(Hangman *window, const QString &word)
    {
        window->m_logic.CurrentWord = word;
    }
    // Every level 1 word counts as used.
    static void useAllLevelOneWords(Hangman *window)
    {
        window->m_logic.UsedCount1 = window->m_logic.WordTotal1;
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
