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
#include "Zcalandar1.h"

void registerActivityWindows()
{
    // Each activity or tool adds its window here as it is built.
    ActivityRegistry::registerWindow(ToolbarButtons::SoundInformation, [] { Form2::showModal(); });
    ActivityRegistry::registerWindow(
        ToolbarButtons::CrosswordPuzzles, [] { Form25::instance()->Show(); });
    ActivityRegistry::registerWindow(
        ToolbarButtons::MatchingGame1, [] { Form3::instance()->Show(); });
    ActivityRegistry::registerWindow(
        ToolbarButtons::MatchingGame2, [] { Form3::instance()->Show(); });
    ActivityRegistry::registerWindow(ToolbarButtons::FamilyNamesEntry, [] { Form12::showModal(); });
    ActivityRegistry::registerWindow(
        ToolbarButtons::WordScrambler, [] { Form6::instance()->Show(); });
    ActivityRegistry::registerWindow(
        ToolbarButtons::KnowledgeTicTacToe, [] { Form9::instance()->Show(); });
    ActivityRegistry::registerWindow(ToolbarButtons::Hangman, [] { Hangman::instance()->Show(); });
    ActivityRegistry::registerWindow(
        ToolbarButtons::FamousQuotes, [] { Form44::instance()->Show(); });
    ActivityRegistry::registerWindow(
        ToolbarButtons::DateFunction, [] { DateF::instance()->Show(); });
    ActivityRegistry::registerWindow(
        ToolbarButtons::BirthyearInformation, [] { Bday::instance()->Show(); });
    ActivityRegistry::registerWindow(
        ToolbarButtons::GeneralThoughts, [] { Form10::instance()->Show(); });
    ActivityRegistry::registerWindow(
        ToolbarButtons::HumorousThoughts, [] { Form10::instance()->Show(); });
    ActivityRegistry::registerWindow(
        ToolbarButtons::CalendarMaker, [] { Calendar::instance()->Show(); });
    ActivityRegistry::registerWindow(
        ToolbarButtons::DailyPlanner, [] { Zcalandar1::instance()->Show(); });
    ActivityRegistry::registerWindow(ToolbarButtons::ToDoList, [] { ToDo1::instance()->Show(); });
    ActivityRegistry::registerWindow(ToolbarButtons::AboutWindow, [] { About1::showModal(); });
    // The organizer windows' Utilities menus open the backup utility.
    BackupMenu::ShowUtility = [] { Backup1::showModal(); };
}
