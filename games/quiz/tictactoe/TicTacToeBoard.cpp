#include "TicTacToeBoard.h"

#include "Random.h"

namespace {

bool lineComplete(const std::array<QString, TicTacToeBoard::SquareCount> &s, int a, int b, int c)
{
    const QString &first = s[a];
    return (first == TicTacToeBoard::MarkX || first == TicTacToeBoard::MarkO) && s[b] == first
        && s[c] == first;
}

} // namespace

QString TicTacToeBoard::topicCaption(int topic)
{
    switch (topic) {
    case Bible:
        return QStringLiteral("Bible") + CR + QStringLiteral("Questions");
    case ShowBiz:
        return QStringLiteral("TV-Show Biz Questions");
    case History:
        return QStringLiteral("History") + CR + QStringLiteral("Questions");
    case AnythingGoes:
        return QStringLiteral("Anything") + CR + QStringLiteral("Goes");
    case Computer:
        return QStringLiteral("Computer") + CR + QStringLiteral("Chooses");
    default:
        return {};
    }
}

int TicTacToeBoard::topicOfCaption(const QString &caption)
{
    for (int topic = Bible; topic <= Computer; ++topic) {
        if (caption == topicCaption(topic))
            return topic;
    }
    return NoTopic;
}

TicTacToeBoard::TicTacToeBoard()
{
    resetToDesign();
}

void TicTacToeBoard::resetToDesign()
{
    m_squares = { QStringLiteral("QUESTION"), QStringLiteral("TOPICS"), QStringLiteral("WILL"),
        QString(), QString(), QString(), QStringLiteral("APPEAR"), QStringLiteral("IN THESE"),
        QStringLiteral("PANELS") };
    m_turn.clear();
    MoveCount = 0;
    CurrentSquare = 0;
}

void TicTacToeBoard::start()
{
    for (QString &square : m_squares)
        square.clear();
    // The loser of the last game, or X after a cat game or in the first game, begins.
    m_turn = m_turn.left(8) == QLatin1String("Player X") ? PlayerOTurn : PlayerXTurn;
    dealTopics();
    MoveCount = 0;
}

void TicTacToeBoard::dealTopics()
{
    std::array<int, 6> count {};
    for (int square = 0; square < SquareCount; ++square) {
        if (isTaken(square))
            continue;
        int topic = 0;
        do
            topic = pastimo::RandomInt(5);
        while (count[topic] >= 2);
        ++count[topic];
        m_squares[square] = topicCaption(topic);
    }
}

void TicTacToeBoard::takeSquare()
{
    ++MoveCount;
    if (currentPlayerIsX()) {
        m_squares.at(CurrentSquare) = MarkX;
        m_turn = PlayerOTurn;
    } else {
        m_squares.at(CurrentSquare) = MarkO;
        m_turn = PlayerXTurn;
    }
}

void TicTacToeBoard::passTurn()
{
    m_turn = currentPlayerIsX() ? PlayerOTurn : PlayerXTurn;
}

TicTacToeBoard::CheckResult TicTacToeBoard::checkForWinner()
{
    const int column = CurrentSquare % 3;
    const int row = 3 * (CurrentSquare / 3);
    const std::array<std::array<int, 3>, 4> lines { { { column, column + 3, column + 6 },
        { row, row + 1, row + 2 }, { 0, 4, 8 }, { 2, 4, 6 } } };
    CheckResult result;
    for (const auto &line : lines) {
        if (!lineComplete(m_squares, line[0], line[1], line[2]))
            continue;
        result.line = line;
        if (m_squares[line[0]] == MarkX) {
            result.outcome = Outcome::WinX;
            m_turn = PlayerXWins;
            ++m_wins[0];
        } else {
            result.outcome = Outcome::WinO;
            m_turn = PlayerOWins;
            ++m_wins[1];
        }
        return result;
    }
    if (MoveCount >= SquareCount) {
        result.outcome = Outcome::Cat;
        m_turn = CatWins;
        ++m_wins[2];
    }
    return result;
}

bool TicTacToeBoard::isTaken(int square) const
{
    return m_squares.at(square) == MarkX || m_squares.at(square) == MarkO;
}
