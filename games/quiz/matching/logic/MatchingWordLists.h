#pragma once

// The matching game's built-in word lists: each a text of 18 upper-case words, every word
// preceded, and the last also followed, by "*".
namespace MatchingWordLists {

inline constexpr int Count = 9;
extern const char *const Lists[Count];

} // namespace MatchingWordLists
