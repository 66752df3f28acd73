#pragma once

#include <QtGlobal>

struct RandomTestSeam;

namespace pastimo {

// The runtime's random numbers: Rnd gives 0 <= r < 1 in single precision, the next step of a
// 24-bit generator. Randomize re-seeds from the clock (or from a number): the seed is mixed
// with the whole running state, so a re-seed moves the sequence on from where it was, and
// draws made at any steady rhythm, each right after a re-seed, are as good as independent
// even when the clock reads nearly the same fraction of a second every time.
float Rnd();
void Randomize();
void Randomize(double seed);
// Int(n * Rnd + 1), computed in single precision: 1 to n.
int RandomInt(int n);

// The generator's running state. The program never sets it: only the tests do, through
// RandomTestSeam (tests/support), to play a fixed sequence.
class RandomState
{
public:
    // The state the program starts with.
    static constexpr quint32 StartState = 0x50000;

private:
    friend struct ::RandomTestSeam;
    static quint32 get();
    static void set(quint32 state);
};

} // namespace pastimo
