#pragma once

#include "Form44.h"

#include <QStringList>

// The tests' one way into the famous quotes window besides its controls: the game as it stands,
// the activity clock, which a test moves a tick at a time instead of waiting on the real clock,
// a quote of the test's own words in place of one of the table's, and the game's state that the
// window does not read.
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

    // The game's state that only the tests read.
    static qint16 quoteNumber(const QuotesGame &game) { return game.quoteNumber(); }
    static qint16 quotesShownCount(const QuotesGame &game) { return game.quotesShownCount(); }
    static const std::array<QString, 101> &boxText(const QuotesGame &game)
    {
        return game.boxText();
    }
    static qint16 boxCount(const QuotesGame &game) { return game.boxCount(); }
    static qint16 entryBoxCount(const QuotesGame &game) { return game.entryBoxCount(); }
    static qint16 wordLengthOption(const QuotesGame &game) { return game.wordLengthOption(); }
    static qint16 placeMode(const QuotesGame &game) { return game.placeMode(); }
    static qint16 moveCount(const QuotesGame &game) { return game.moveCount(); }
    static qint16 currentEntryBox(const QuotesGame &game) { return game.currentEntryBox(); }
    static qint16 wrongCount(const QuotesGame &game) { return game.wrongCount(); }
    static qint16 reportCount(const QuotesGame &game) { return game.reportCount(); }
};
