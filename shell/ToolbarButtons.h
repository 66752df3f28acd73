#pragma once

#include "Toolbar.h"

// The 20 buttons of every top toolbar, by ToolbarButtonIndex, and where their layout is kept.
namespace ToolbarButtons {

enum Index {
    MainMenu = 1,
    CrosswordPuzzles,
    FamousQuotes,
    HangmanGame,
    KnowledgeTicTacToe,
    MatchingGame1,
    MatchingGame2,
    WordScrambler,
    BirthyearInformation,
    GeneralThoughts,
    HumorousThoughts,
    DailyPlanner,
    ToDoList,
    DateFunction,
    CalendarMaker,
    FamilyNamesEntry,
    SoundInformation,
    WebSite,
    Help,
    Exit,
    Count = Exit
};

// The registry key of the About window, which has no toolbar button of its own.
inline constexpr int AboutWindow = 100;

// Where a top toolbar's layout is kept in the per-user settings (AppSettings::AppKey).
inline constexpr const char *Section = "User1";
inline constexpr const char *Value = "Toolbar1";

// The designed buttons: tool-tip texts and pictures.
QList<pastimo::Toolbar::ButtonDef> definitions();
QString toolTip(int index);

// Whether a button has something to do: buttons 2 to 17 only when their window is registered
// (ActivityRegistry); the others always.
bool isAvailable(int index);
// Enables a button of a top toolbar (the main window's or a chrome window's) when `enabled` and
// the button is available; a button whose window is not there is always disabled.
void setButtonEnabled(pastimo::Toolbar &toolbar, int index, bool enabled);

// Saves and restores a toolbar's layout under the program's names.
void saveLayout(const pastimo::Toolbar &toolbar);
void restoreLayout(pastimo::Toolbar &toolbar);

} // namespace ToolbarButtons
