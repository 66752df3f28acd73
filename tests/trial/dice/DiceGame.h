#pragma once

#include <QtGlobal>

// The trial window's game: a die rolled again and again, with the rolls counted and summed.
class DiceGame
{
public:
    static constexpr qint16 NotRolled = 0; // Face before the first roll
    static constexpr int Sides = 6;

    qint16 Face = NotRolled;
    qint16 Rolls = 0;
    qint32 Total = 0;

    // Rolls the die: a face of 1 to 6, counted and added to the total.
    void Roll();
    // Back to no roll at all.
    void Reset();
};
