#pragma once

#include <QString>

#include <cmath>

// Small measures the famous quotes rules share.
namespace QuotesHelpers {

// Whole twips from a single-precision value, halves to the even number, as the runtime stores it.
inline int twips(double value)
{
    return int(std::nearbyint(float(value)));
}

// The length of a text without its leading blanks.
inline int ansiLength(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return int(text.size()) - i;
}

} // namespace QuotesHelpers
