#pragma once

// The built-in autocorrect list: misspellings (lower case) and their corrections, the same in
// every window that checks spelling. The spelling check hands it to the spelling checker at
// load (SpellingCheck::LoadAutoCorrectList).

#include <array>

struct AutoCorrectPair
{
    const char *misspelling;
    const char *correction;
};

inline constexpr int AutoCorrectCount = 242;

extern const std::array<AutoCorrectPair, AutoCorrectCount> AutoCorrectList;
