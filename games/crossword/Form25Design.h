#pragma once

// What the crossword window's construction and its steps share: captions, texts and the
// designed colours, and the placing of controls by twips.

#include "Colors.h"
#include "CrosswordGame.h"
#include "Twips.h"

#include <QString>
#include <QWidget>

namespace Form25Design {

inline constexpr int Across = CrosswordGame::Across;
inline constexpr int Down = CrosswordGame::Down;
inline constexpr int CellCount = CrosswordGame::CellCount;
inline constexpr int AcrossSlots = CrosswordGame::AcrossSlots;
inline constexpr int DownSlots = CrosswordGame::DownSlots;

inline const QString Caption = QStringLiteral("Crossword Puzzles");
inline const QString StartCaption = QStringLiteral("&Start");
inline const QString NextCaption = QStringLiteral("&Next");
inline const QString WordHelpOptionCaption = QStringLiteral("&Word Help Op");
inline const QString WordHelpCaption = QStringLiteral("&Word Help");
inline const QString InformationPanel = QStringLiteral("Information Panel");
inline const QString NoticeKind = QStringLiteral("Puzzles for this Subject and Level");
inline const QString WordHelpText1 = QStringLiteral(
    "This Option gives you the ability to view the correct word, if you give up and want to "
    "see the answer for the currently selected clue.");
inline const QString WordHelpText2 = QStringLiteral(
    "To provide some challenge to this activity, there is a limit on the number of times the "
    "Word Help can be used within a puzzle.  The default is set at 3 times when you enter "
    "this activity, but you can select from 0 to 6 times:");

// Pixels between the colon of the shown clue and the word-entry button.
inline constexpr int EntryGap = 7;

// The panels' designed colour, which the load step copies from the Puzzle Level frame.
inline constexpr qint64 DesignPanelColor = 0xE0C8A8;

inline QColor color(qint64 number)
{
    return pastimo::colorFromNumber(number);
}

// Places a control by twips, relative to its container.
inline void place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(pastimo::twipsRect(left, top, width, height));
}

} // namespace Form25Design
