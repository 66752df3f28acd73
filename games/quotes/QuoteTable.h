#pragma once

#include <array>

// One quotation of the famous quotes activity: its words as "*word*word*...*" (each word keeps
// its punctuation), the number of words as decimal text, and whom it is credited to.
struct QuoteEntry
{
    const char *QuoteWords;
    const char *QuoteWordCount;
    const char *QuoteAttribution;
};

// The 42 built-in quotations, quote 1 first.
extern const std::array<QuoteEntry, 42> QuoteTable;
