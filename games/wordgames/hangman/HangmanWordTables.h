#pragma once

// The built-in hangman word lists, one for each word level, in their stored order. Every word
// is upper case, A to Z, 4 to 12 letters long. Level 1 holds DATA and RAKE twice, and level 2
// holds the four-letter POST (which level 1 also holds): every entry counts in its level.
namespace HangmanWords {

inline constexpr int Level1Count = 174;
inline constexpr int Level2Count = 164;
inline constexpr int Level3Count = 146;
inline constexpr int Level4Count = 148;
inline constexpr int Level5Count = 148;

extern const char *const Level1[Level1Count];
extern const char *const Level2[Level2Count];
extern const char *const Level3[Level3Count];
extern const char *const Level4[Level4Count];
extern const char *const Level5[Level5Count];

} // namespace HangmanWords
