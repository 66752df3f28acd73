#include "DiceGame.h"

#include "Random.h"

void DiceGame::Roll()
{
    Face = qint16(pastimo::RandomInt(Sides));
    ++Rolls;
    Total += Face;
}

void DiceGame::Reset()
{
    *this = DiceGame();
}
