#include "Registrations.h"

#include "About1.h"
#include "ActivityRegistry.h"
#include "Backup1.h"
#include "BackupMenu.h"
#include "Bday.h"
#include "Calendar.h"
#include "DateF.h"
#include "Form10.h"
#include "Form12.h"
#include "Form2.h"
#include "Form25.h"
#include "Form3.h"
#include "Form44.h"
#include "Form6.h"
#include "Form9.h"
#include "Hangman.h"
#include "ToDo1.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"
#include "Zcalandar1.h"

void registerActivityWindows()
{
    // Each activity or tool adds its window here as it is built: a chrome window its row and the
    // top-toolbar buttons that open it, a modal tool window its showModal.
    registerChromeWindow<Form25>({ ToolbarButtons::CrosswordPuzzles });
    registerChromeWindow<Form6>({ ToolbarButtons::WordScrambler });
    registerChromeWindow<Hangman>({ ToolbarButtons::HangmanGame });
    registerChromeWindow<Form44>({ ToolbarButtons::FamousQuotes });
    registerChromeWindow<Form9>({ ToolbarButtons::KnowledgeTicTacToe });
    registerChromeWindow<Form3>({ ToolbarButtons::MatchingGame1, ToolbarButtons::MatchingGame2 });
    registerChromeWindow<Zcalandar1>({ ToolbarButtons::DailyPlanner });
    registerChromeWindow<Calendar>({ ToolbarButtons::CalendarMaker });
    registerChromeWindow<ToDo1>({ ToolbarButtons::ToDoList });
    registerChromeWindow<Form10>(
        { ToolbarButtons::GeneralThoughts, ToolbarButtons::HumorousThoughts });
    registerChromeWindow<DateF>({ ToolbarButtons::DateFunction });
    registerChromeWindow<Bday>({ ToolbarButtons::BirthyearInformation });
    ActivityRegistry::registerWindow(ToolbarButtons::FamilyNamesEntry, [] { Form12::showModal(); });
    ActivityRegistry::registerWindow(ToolbarButtons::SoundInformation, [] { Form2::showModal(); });
    ActivityRegistry::registerWindow(ToolbarButtons::AboutWindow, [] { About1::showModal(); });
    // The organizer windows' Utilities menus open the backup utility.
    BackupMenu::registerUtility([] { Backup1::showModal(); });
}
