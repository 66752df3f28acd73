#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The matching game's rules without any widget: the deck and the deal, turns with their match
// and miss, the exchange of a missed pair's faces, the players' order, scores, tries and
// accuracy, the end of a game and the rows of the performance report. The matching game
// window holds one and shows what it decides.
class MatchingGame
{
public:
    static constexpr int ArraySize = 61; // positions 0 to 60
    static constexpr int MaxCards = 36;
    static constexpr qint16 MatchedMark = 9; // CardMatched of a matched card

    // CardSource
    enum Source : qint16 { FamilySource = 1, ComputerSource = 2, PictureSource = 3 };
    // ExchangeMode
    enum Exchange : qint16 { ExchangeNone = 1, ExchangeSometimes = 2, ExchangeAlways = 3 };

    int pairCount() const { return Level == 1 ? 10 : 18; }
    int cardCount() const { return 2 * pairCount(); }
    // The back of card i: "&A" to "&Z" for 0 to 25, then "&1" to "&9" and "&0".
    static QString cardBackCaption(int position);

    // Clears the whole game state (the window's load and unload).
    void ResetMatchState();
    // The window opens at a level (its MatchLevel): the game state cleared, one player, no
    // exchange, the computer's word lists.
    void openAtLevel(qint16 matchLevel);
    // The option setters' state: players 1 to 4, exchange 1 to 3, source 1 to 3 (index + 1).
    void setPlayerCount(int index) { MatchPlayerCount = qint16(index + 1); }
    void setExchangeMode(int index) { ExchangeMode = qint16(index + 1); }
    void setWordSource(int index) { CardSource = qint16(index + 1); }

    // A new game: the scoreboard's state, the faces from the chosen source (family names 1 to
    // pairCount() as read from the file, a word list, or pictures) and the deal. Every random
    // draw follows Int(n * Rnd + 1), reseeded from the clock.
    void start(const QStringList &familyNames);

    // --- Turns ----------------------------------------------------------------------------
    enum class Click {
        NoGame, // no game is being played: nothing happens
        Refused, // the card already turned in this turn, or a matched card
        FirstCard, // the first card of a turn is up
        Match,
        Miss
    };
    // A card turned by the player: the turn's record, and what the card decides.
    Click cardClick(int position);
    // A match: both cards are gone, the player scores (one player: a try) and turns again.
    // Returns true when it was the game's last pair.
    bool recordMatch();
    // A miss: the turn ends; one player counts a try.
    void recordMiss();
    // Whether a missed pair's faces are exchanged: always, never, or one time in four.
    bool decideExchange();
    void exchangeFaces();
    void turnBackCards();
    // The next player, unless the one who matched turns again.
    void passTurn();

    // --- Scores -----------------------------------------------------------------------------
    // The live accuracy of one player as the scoreboard shows it now, kept as the game's
    // accuracy; -1 (and the accuracy kept as it was) while it is not shown (several players,
    // no try yet).
    int measureAccuracy();
    // The result of several players: "Player 2 Wins", "It's a Tie", "There's a Tie".
    QString resultText() const;
    // The end of a one-player game: its accuracy, and its report row while attempts are below
    // 50. Returns the accuracy.
    int finishSinglePlayerGame();
    // The rows of the performance report, from row 1 to the first empty one.
    QList<QStringList> reportRows() const;

    // --- The status line --------------------------------------------------------------------
    // The colour (a QBColor number) the status line is drawn in. The turns set it as they
    // decide; the window's own moments set it through these.
    qint16 statusColorCode() const { return StatusColorCode; }
    void scoreboardCleared() { StatusColorCode = 1; } // "Start"
    void matchShown() { StatusColorCode = 1; } // "A Match"
    void facesExchanging() { StatusColorCode = 0; } // "Exchanging"
    void selectAwaited() { StatusColorCode = 1; } // "Select"

    // --- What the window shows --------------------------------------------------------------
    qint16 level() const { return Level; }
    qint16 cardSource() const { return CardSource; }
    const std::array<QString, ArraySize> &pairWords() const { return PairWords; }
    const std::array<QString, ArraySize> &cardFaces() const { return CardFaces; }
    qint16 picturesDealt() const { return PicturesDealt; }
    qint16 matchPlayerCount() const { return MatchPlayerCount; }
    qint16 matchCurrentPlayer() const { return MatchCurrentPlayer; }
    const std::array<qint16, 5> &matchScores() const { return MatchScores; }
    const std::array<qint16, 2> &turnCards() const { return TurnCards; }
    const std::array<qint16, 2> &turnPictures() const { return TurnPictures; }
    const std::array<QString, ArraySize> &turnedFaces() const { return TurnedFaces; }
    qint16 samePlayerAgain() const { return SamePlayerAgain; }
    qint16 exchangeMode() const { return ExchangeMode; }
    bool gameInProgress() const { return GameInProgress; }

private:
    // The tests' one way in besides the game's operations: the readers below of state the window
    // does not show.
    friend struct Form3TestSeam;
    const std::array<qint16, ArraySize> &cardMatched() const { return CardMatched; }
    qint16 turnStep() const { return TurnStep; }

    static constexpr qint16 NoCard = 99; // FirstCardIndex while no card is turned
    static constexpr int PictureCount = 50;
    static constexpr int ReportRowLimit = 50; // rows are kept for attempts 1 to 49

    // Steps of the start, in the order start() runs them.
    void resetScoreboard();
    void PickWordList();
    void pickPictures();
    void buildPairWords(const QStringList &familyNames);
    void dealCards();
    // The faces between the "*" of a deck text.
    static QStringList splitDeckText(const QString &text);

    // The live accuracy of one player, or -1 while it is not shown.
    int liveAccuracy() const;
    // "  85%" for accuracies below 100, " 100%" otherwise.
    static QString accuracyText(int percent);

    qint16 Level = 0; // the MatchLevel the window was opened with
    qint16 CardSource = 0;
    QString DeckSourceText;
    std::array<QString, ArraySize> PairWords;
    std::array<QString, ArraySize> CardFaces;
    std::array<qint16, ArraySize> CardMatched {};
    qint16 PicturesDealt = 0;
    qint16 MatchPlayerCount = 0;
    qint16 MatchCurrentPlayer = 0;
    std::array<qint16, 5> MatchScores {};
    qint16 TurnStep = 0;
    qint16 FirstCardIndex = 0;
    std::array<qint16, 2> TurnCards {};
    std::array<qint16, 2> TurnPictures {};
    // The face of each turned card as it was when turned; a match compares these.
    std::array<QString, ArraySize> TurnedFaces;
    qint16 SamePlayerAgain = 0;
    qint16 PairsFound = 0;
    qint16 StatusColorCode = 0;
    qint16 AccuracyPercent = 0;
    qint16 AttemptNumber = 0;
    qint16 ExchangeMode = 0;
    std::array<std::array<QString, 4>, ArraySize> ReportRows;
    // Between Start and the last pair of the game.
    bool GameInProgress = false;
};
