#pragma once

#include "Random.h"

// The tests' one way into the random generator besides drawing and re-seeding: its running
// state, set to play a fixed sequence (a re-seed moves on from whatever state it finds, so a
// fixed seed alone fixes nothing).
struct RandomTestSeam
{
    // The state the program starts with; every test environment starts from it.
    static constexpr quint32 StartState = pastimo::RandomState::StartState;
    static void setState(quint32 state) { pastimo::RandomState::set(state); }
    static quint32 state() { return pastimo::RandomState::get(); }
};
