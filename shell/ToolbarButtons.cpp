#include "ToolbarButtons.h"

#include "ActivityRegistry.h"
#include "AppSettings.h"
#include "ToolbarIcons.h"

#include <QAction>

namespace ToolbarButtons {

QString toolTip(int index)
{
    static const char *const tips[Count] = { "Main Menu", "Crossword Puzzles", "Famous Quotes",
        "Hangman", "Knowledge Tic-Tac-Toe", "Matching Game 1", "Matching Game 2", "Word Scrambler",
        "Birthyear Information", "General Thoughts", "Humorous Thoughts", "Daily Planner",
        "To Do List", "Date Function", "Calendar Maker", "Family Names Entry", "Sound Information",
        "Web Site", "Help", "Exit" };
    return index >= 1 && index <= Count ? QString::fromLatin1(tips[index - 1]) : QString();
}

QList<pastimo::Toolbar::ButtonDef> definitions()
{
    QList<pastimo::Toolbar::ButtonDef> defs;
    for (int i = 1; i <= Count; ++i)
        defs.append({ i, toolTip(i), ToolbarIcons::icon(i) });
    return defs;
}

bool isAvailable(int index)
{
    if (index >= CrosswordPuzzles && index <= SoundInformation)
        return ActivityRegistry::isRegistered(index);
    return index >= MainMenu && index <= Count;
}

void setButtonEnabled(pastimo::Toolbar &toolbar, int index, bool enabled)
{
    if (QAction *button = toolbar.button(index))
        button->setEnabled(enabled && isAvailable(index));
}

void saveLayout(const pastimo::Toolbar &toolbar)
{
    toolbar.saveLayout(
        QLatin1String(AppSettings::AppKey), QLatin1String(Section), QLatin1String(Value));
}

void restoreLayout(pastimo::Toolbar &toolbar)
{
    toolbar.restoreLayout(
        QLatin1String(AppSettings::AppKey), QLatin1String(Section), QLatin1String(Value));
}

} // namespace ToolbarButtons
