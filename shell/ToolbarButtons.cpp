#include "ToolbarButtons.h"

#include <QApplication>
#include <QStyle>

namespace ToolbarButtons {

QString toolTip(int index)
{
    static const char *const tips[Count] = {
            "Main Menu",         "Crossword Puzzles",  "Famous Quotes",  "Hangman",
            "Knowledge Tic-Tac-Toe", "Matching Game 1", "Matching Game 2", "Word Scrambler",
            "Birthyear Information", "General Thoughts", "Humorous Thoughts", "Daily Planner",
            "To Do List",        "Date Function",      "Calendar Maker", "Family Names Entry",
            "Sound Information", "Web Site",           "Help",           "Exit"};
    return index >= 1 && index <= Count ? QString::fromLatin1(tips[index - 1]) : QString();
}

QList<pastimo::Toolbar::ButtonDef> definitions()
{
    QList<pastimo::Toolbar::ButtonDef> defs;
    for (int i = 1; i <= Count; ++i)
        defs.append({i, toolTip(i), QIcon(QStringLiteral(":/toolbar/%1.png").arg(i))});
    return defs;
}

void saveLayout(const pastimo::Toolbar &toolbar)
{
    toolbar.saveLayout(QLatin1String(AppKey), QLatin1String(Section), QLatin1String(Value));
}

void restoreLayout(pastimo::Toolbar &toolbar)
{
    toolbar.restoreLayout(QLatin1String(AppKey), QLatin1String(Section), QLatin1String(Value));
}

} // namespace ToolbarButtons
