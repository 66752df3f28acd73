#pragma once

#include "Form6.h"
#include "QuotedFile.h"

// The tests' one way into the word scrambler window and its game besides the controls: the
// game as it stands with its level lists, cycles and counters, a word file read from bytes,
// the View Panels value that the game's steps read, the countdown clock, which a test moves a
// tick at a time instead of waiting on the real clock, and the step that loads the panel
// picture the shared work string names.
struct Form6TestSeam
{
    // --- The game ------------------------------------------------------------------------------
    // The window's game; only the window's steps change it.
    static const ScramblerGame &game(const Form6 *window) { return window->m_logic; }
    // Reads a word file's bytes into the level lists, as loading reads the file.
    static void readWords(ScramblerGame &game, const QByteArray &bytes)
    {
        pastimo::QuotedFieldReader reader(bytes);
        game.ReadWords(reader);
    }
    // The words of level L are levelList(game)[L - 1]; each slot has its used flag.
    static const auto &levelList(const ScramblerGame &game) { return game.ScramblerLevelList; }
    static const auto &usedFlags(const ScramblerGame &game) { return game.UsedFlags; }
    static const auto &levelWordCount(const ScramblerGame &game) { return game.LevelWordCount; }
    static const auto &levelUsedCount(const ScramblerGame &game) { return game.LevelUsedCount; }
    static qint16 currentUsedCount(const ScramblerGame &game) { return game.CurrentUsedCount; }
    static qint16 newWordAllowed(const ScramblerGame &game) { return game.NewWordAllowed; }
    static qint16 typedLength(const ScramblerGame &game) { return game.TypedLength; }
    static qint16 secondsLeft(const ScramblerGame &game) { return game.SecondsLeft; }

    // --- The window ----------------------------------------------------------------------------
    static qint16 panelsHidden(const Form6 *window) { return window->PanelsHidden; }
    static void tick(Form6 *window) { window->Timer1_Timer(); }
    static void LoadPanelPicture(Form6 *window) { window->LoadPanelPicture(); }
};
