/*
 * Holds one matching game in fixed arrays indexed by card position and runs it in steps for the
 * window. start() resets the scoreboard, fills DeckSourceText from a word list or picture numbers,
 * turns it into PairWords 1 to pairCount() and deals two copies of each into CardFaces. A turn is
 * two cardClick calls, then recordMatch or recordMiss (a miss may also go through decideExchange
 * and exchangeFaces), then passTurn. CardMatched serves as scratch marks during the start and
 * afterwards marks matched cards with MatchedMark.
 */
#include "MatchingGame.h"

#include "MatchingWordLists.h"
#include "Random.h"
#include "TextConversion.h"

#include <cmath>

using namespace pastimo;

QString MatchingGame::cardBackCaption(int position)
{
    // Example: position 2 gives "&C"; 26 gives "&1", 34 "&9" and 35, the last Level 2 card, "&0".
    if (position <= 25)
        return QLatin1Char('&') + QChar(char16_t(65 + position));
    return QLatin1Char('&') + QString::number((position - 25) % 10);
}

void MatchingGame::ResetMatchState()
{
    DeckSourceText.clear();
    PairWords.fill(QString());
    CardFaces.fill(QString());
    CardMatched.fill(0);
    TurnCards.fill(0);
    TurnPictures.fill(0);
    TurnedFaces.fill(QString());
    MatchScores.fill(0);
    for (auto &row : ReportRows)
        row.fill(QString());
    PicturesDealt = StatusColorCode = AttemptNumber = SamePlayerAgain = PairsFound = 0;
    TurnStep = FirstCardIndex = MatchPlayerCount = MatchCurrentPlayer = 0;
    ExchangeMode = CardSource = AccuracyPercent = 0;
    GameInProgress = false;
}

void MatchingGame::openAtLevel(qint16 matchLevel)
{
    ResetMatchState();
    Level = matchLevel;
    MatchPlayerCount = 1;
    MatchCurrentPlayer = 1;
    ExchangeMode = ExchangeNone;
    PairsFound = 0;
    CardSource = ComputerSource;
}

// ---------------------------------------------------------------------------------------------
// Start

void MatchingGame::start(const QStringList &familyNames)
{
    PairsFound = 0;
    resetScoreboard();
    // The family source takes its faces from familyNames instead; the picture source also picks a
    // word list here, and pickPictures then replaces it.
    if (CardSource != FamilySource)
        PickWordList();
    PicturesDealt = 0;
    if (CardSource == PictureSource)
        pickPictures();
    buildPairWords(familyNames);
    dealCards();
    TurnStep = 0;
    MatchCurrentPlayer = 1;
    GameInProgress = true;
}

void MatchingGame::resetScoreboard()
{
    Randomize();
    // Only a one-player game counts attempts; AttemptNumber picks the report row that
    // finishSinglePlayerGame fills.
    if (MatchPlayerCount == 1)
        ++AttemptNumber;
    FirstCardIndex = NoCard;
    SamePlayerAgain = 0;
    StatusColorCode = 1;
    for (int i = 0; i < cardCount(); ++i)
        CardMatched[i] = 0;
    MatchScores.fill(0);
    CardFaces.fill(QString());
}

void MatchingGame::PickWordList()
{
    // RandomInt(9) is 1 to 9, so the index runs 0 to 8 over the nine lists.
    DeckSourceText = QString::fromLatin1(MatchingWordLists::Lists[RandomInt(9) - 1]);
}

void MatchingGame::pickPictures()
{
    DeckSourceText = QStringLiteral("*");
    for (int chosen = 0; chosen < pairCount(); ++chosen) {
        int n;
        // Draws picture numbers 1 to 50 without repeats, with CardMatched marking the numbers
        // taken, building a text such as "*7*42*3*"; the marks are cleared afterwards.
        do
            n = RandomInt(PictureCount);
        while (CardMatched[n] == 1);
        CardMatched[n] = 1;
        DeckSourceText += QString::number(n) + QLatin1Char('*');
    }
    CardMatched.fill(0);
    PicturesDealt = 1;
}

QStringList MatchingGame::splitDeckText(const QString &text)
{
    QStringList items = text.split(QLatin1Char('*'));
    // The text begins and ends with "*": the pieces before the first and after the last are
    // not faces.
    if (!items.isEmpty())
        items.removeFirst();
    if (!items.isEmpty())
        items.removeLast();
    return items;
}

void MatchingGame::buildPairWords(const QStringList &familyNames)
{
    const QStringList faces
        = CardSource == FamilySource ? familyNames : splitDeckText(DeckSourceText);
    // PairWords is used from index 1; with fewer faces than pairCount(), value() leaves the
    // remaining pair words empty.
    for (int k = 1; k <= pairCount(); ++k)
        PairWords[k] = faces.value(k - 1);
}

void MatchingGame::dealCards()
{
    const int cards = cardCount();
    Randomize();
    CardMatched.fill(0);
    for (int k = 1; k <= pairCount(); ++k) {
        for (int copy = 0; copy < 2; ++copy) {
            int p;
            // RandomInt(cards) gives 1 to cards; cards maps to 0, so positions 0 to cards - 1 are
            // drawn, retrying taken ones until each pair word sits on two free positions.
            do {
                p = RandomInt(cards);
                if (p == cards)
                    p = 0;
            } while (CardMatched[p] == 1);
            CardMatched[p] = 1;
            CardFaces[p] = PairWords[k];
        }
    }
    // Clears the marks and pair words through index cards, so CardMatched later holds only match
    // marks and PairWords is free for the back captions of turned cards.
    for (int i = 0; i <= cards; ++i) {
        CardMatched[i] = 0;
        PairWords[i].clear();
    }
}

// ---------------------------------------------------------------------------------------------
// Turns

MatchingGame::Click MatchingGame::cardClick(int c)
{
    if (!GameInProgress || c < 0 || c >= cardCount())
        return Click::NoGame;
    if (c == FirstCardIndex || CardMatched[c] == MatchedMark) {
        StatusColorCode = 1;
        return Click::Refused;
    }
    if (TurnStep == 0)
        StatusColorCode = 5;
    TurnCards[TurnStep] = qint16(c);
    PairWords[c] = cardBackCaption(c);
    TurnedFaces[c] = CardFaces[c];
    if (PicturesDealt == 1)
        TurnPictures[TurnStep] = qint16(CardFaces[c].toInt());
    FirstCardIndex = qint16(c);
    // On the second card TurnStep stays 1 until recordMatch or recordMiss sets it back to 0; the
    // comparison uses TurnedFaces, the faces as they were turned.
    if (TurnStep == 1)
        return TurnedFaces[TurnCards[0]] == TurnedFaces[TurnCards[1]] ? Click::Match : Click::Miss;
    TurnStep = 1;
    return Click::FirstCard;
}

bool MatchingGame::recordMatch()
{
    StatusColorCode = 1;
    for (qint16 c : TurnCards)
        CardMatched[c] = MatchedMark;
    TurnStep = 0;
    FirstCardIndex = NoCard;
    ++MatchScores[MatchCurrentPlayer - 1];
    ++PairsFound;
    if (PairsFound == pairCount()) {
        GameInProgress = false;
        StatusColorCode = 9;
        return true;
    }
    SamePlayerAgain = 1;
    return false;
}

void MatchingGame::recordMiss()
{
    StatusColorCode = 12;
    TurnStep = 0;
    FirstCardIndex = NoCard;
    if (MatchPlayerCount == 1)
        ++MatchScores[0];
    SamePlayerAgain = 0;
}

bool MatchingGame::decideExchange()
{
    int r = 0;
    if (ExchangeMode == ExchangeSometimes) {
        Randomize();
        // RandomInt(4) is 1 to 4 and only a 2 exchanges: one time in four.
        r = RandomInt(4);
    }
    return ExchangeMode == ExchangeAlways || (ExchangeMode == ExchangeSometimes && r == 2);
}

void MatchingGame::exchangeFaces()
{
    std::swap(CardFaces[TurnCards[0]], CardFaces[TurnCards[1]]);
}

void MatchingGame::turnBackCards()
{
    TurnCards.fill(0);
}

void MatchingGame::passTurn()
{
    // SamePlayerAgain is 1 after a match, so that player goes again; otherwise play moves on and
    // wraps from the last player to player 1.
    if (MatchPlayerCount > 1 && SamePlayerAgain == 0) {
        ++MatchCurrentPlayer;
        if (MatchCurrentPlayer > MatchPlayerCount)
            MatchCurrentPlayer = 1;
    }
}

// ---------------------------------------------------------------------------------------------
// Scores

namespace {

int percentOf(double part, double whole)
{
    // Rounds to the nearest percent: 10 pairs in 20 tries gives floor((0.5 + 0.005) * 100) = 50.
    return int(std::floor((part / whole + 0.005) * 100));
}

} // namespace

int MatchingGame::liveAccuracy() const
{
    const int tries = MatchScores[0];
    if (MatchPlayerCount != 1 || tries <= 0)
        return -1;
    const int pairs = pairCount();
    int a = percentOf(pairs, tries);
    // With fewer tries than pairs the ratio passes 100 and is inverted: 10 pairs in 8 tries gives
    // 125, then 8 of 10 gives 80.
    if (a > 100)
        a = percentOf(tries, pairs);
    return a;
}

int MatchingGame::measureAccuracy()
{
    const int accuracy = liveAccuracy();
    if (accuracy >= 0)
        AccuracyPercent = qint16(accuracy);
    return accuracy;
}

QString MatchingGame::resultText() const
{
    // A player wins with more pairs than every other player; otherwise it is a tie.
    for (int p = MatchPlayerCount; p >= 1; --p) {
        // Player p must beat every other player strictly, so scores 3, 5, 5 find no winner and
        // give a tie.
        bool greatest = true;
        for (int q = 1; q <= MatchPlayerCount; ++q)
            if (q != p && MatchScores[p - 1] <= MatchScores[q - 1])
                greatest = false;
        if (greatest)
            return QStringLiteral("Player %1 Wins").arg(p);
    }
    return MatchPlayerCount == 2 ? QStringLiteral("It's a Tie") : QStringLiteral("There's a Tie");
}

QString MatchingGame::accuracyText(int percent)
{
    return (percent < 100 ? QStringLiteral("  ") : QString()) + Str(percent) + QLatin1Char('%');
}

int MatchingGame::finishSinglePlayerGame()
{
    AccuracyPercent = qint16(percentOf(pairCount(), MatchScores[0]));
    // Row 0 is unused and attempts from 50 on get no row.
    if (AttemptNumber >= 1 && AttemptNumber < ReportRowLimit) {
        auto &row = ReportRows[AttemptNumber];
        row[1] = QString::number(AttemptNumber);
        row[2] = Str(MatchScores[0]);
        row[3] = accuracyText(AccuracyPercent);
    }
    return AccuracyPercent;
}

QList<QStringList> MatchingGame::reportRows() const
{
    QList<QStringList> rows;
    // Reading stops at the first row without an attempt number.
    for (int r = 1; r < ArraySize && !ReportRows[r][1].isEmpty(); ++r)
        rows.append({ ReportRows[r][1], ReportRows[r][2], ReportRows[r][3] });
    return rows;
}
