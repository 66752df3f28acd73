#include "Random.h"

#include "Clock.h"

#include <QTime>
#include <cstring>

namespace pastimo {

namespace {

// The runtime's generator: state * 0x43FD43FD + 0xC39EC3, kept to 24 bits.
constexpr quint32 StateMask = 0xFFFFFF;
quint32 rndState = RandomState::StartState;

// splitmix64's finaliser: every bit of the input moves about half the bits of the output.
quint64 mix64(quint64 z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

quint32 RandomState::get()
{
    return rndState;
}

void RandomState::set(quint32 state)
{
    rndState = state & StateMask;
}

float Rnd()
{
    rndState = (rndState * 0x43FD43FDu + 0xC39EC3u) & StateMask;
    return float(rndState) / 16777216.0f;
}

void Randomize(double seed)
{
    quint64 bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    // The seed alone would restart the generator, and clock readings at nearly the same
    // fraction of a second (a draw right after a wait that ends as the second changes) would
    // start it on sequences whose first draws repeat a pattern. Mixed with the whole running
    // state, a seed moves the sequence on: the next one depends on both.
    const quint64 mixed = mix64(bits ^ mix64(quint64(rndState) + 0x9E3779B97F4A7C15ull));
    rndState = quint32(mixed ^ (mixed >> 24) ^ (mixed >> 48)) & StateMask;
}

void Randomize()
{
    // The runtime seeds from the seconds since midnight, as a single-precision number.
    const QTime t = clock().now().time();
    const float timer = float(t.msecsSinceStartOfDay()) / 1000.0f;
    Randomize(double(timer));
}

int RandomInt(int n)
{
    return int(float(n) * Rnd() + 1.0f);
}

} // namespace pastimo
