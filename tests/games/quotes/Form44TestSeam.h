#pragma once

#include "Form44.h"

#include <QStringList>

// The tests' one way into the famous quotes window besides its controls: the game as it stands,
// the activity clock, which a test moves a tick at a time instead of waiting on the real clock,
// and a quote of the test's own words in place of one of the table's.
struct Form44TestSeam
{
    // The game; only the window's steps change it.
    static const QuotesGame &game(const Form44 *window) { return window->m_logic; }
    static void tick(Form44 *window) { window->Timer1_Timer(); }
    // Quote `number` of a loaded table reads the given words until the table is loaded again.
    static void useQuote(QuotesGame &game, int number, const QStringList &words)
    {
        game.QuoteWordsList[number]
            = QLatin1Char('*') + words.join(QLatin1Char('*')) + QLatin1Char('*');
        game.QuoteWordCountList[number] = QString::number(words.size());
    }
};
