// The tic-tac-toe board: who starts, the deal of topics, lines through the last square taken,
// the cat game and the counters.
#include "Form9TestSeam.h"
#include "RandomTestSeam.h"
#include "TicTacToeBoard.h"

#include <QtTest>

namespace {

// The turn panel's captions and the squares' marks.
const QString XTurn = QStringLiteral("Player X Select A Topic");
const QString OTurn = QStringLiteral("Player O Select A Topic");
const QString XWins = QStringLiteral("Player X Wins This Game!");
const QString OWins = QStringLiteral("Player O Wins This Game!");
const QString CatWins = QStringLiteral("Sorry! The Cat Wins This Game!");

// Marks the squares of nine characters, X or O ("." leaves a square as it is), as the players
// take them: each is picked and taken by its player, whose turn it is made first.
void takeSquares(TicTacToeBoard &board, const QString &marks)
{
    for (int i = 0; i < 9; ++i) {
        const QChar c = marks.at(i);
        if (c == QLatin1Char('.'))
            continue;
        if ((c == QLatin1Char('X')) != (board.turnCaption() == XTurn))
            board.passTurn();
        board.pickSquare(i);
        board.takeSquare();
    }
}

} // namespace

class TestTicTacToeBoard : public QObject
{
    Q_OBJECT
private slots:
    // The first game starts with X; after an X win O starts; after an O win or a cat game X.
    void startingPlayer_data()
    {
        QTest::addColumn<QString>("lastGame"); // its marks; empty: no game before
        QTest::addColumn<int>("lastSquare");
        QTest::addColumn<QString>("lastTurnCaption");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first game") << QString() << 0 << QString() << XTurn;
        QTest::newRow("after X wins") << "XXXOO...." << 2 << XWins << OTurn;
        QTest::newRow("after O wins") << "OOOXX...X" << 2 << OWins << XTurn;
        QTest::newRow("after a cat game") << "XOXXOOOXX" << 8 << CatWins << XTurn;
    }
    void startingPlayer()
    {
        QFETCH(QString, lastGame);
        QFETCH(int, lastSquare);
        QFETCH(QString, lastTurnCaption);
        QFETCH(QString, expected);
        TicTacToeBoard board;
        if (!lastGame.isEmpty()) {
            board.start();
            takeSquares(board, lastGame);
            board.pickSquare(lastSquare);
            board.checkForWinner();
        }
        QCOMPARE(board.turnCaption(), lastTurnCaption);
        board.start();
        QCOMPARE(board.turnCaption(), expected);
        QCOMPARE(Form9TestSeam::moveCount(board), 0);
    }

    // Every deal gives each free square one of the five topics and no topic more than two
    // squares; taken squares keep their marks.
    void dealTopics()
    {
        RandomTestSeam::setState(7);
        TicTacToeBoard board;
        for (int round = 0; round < 300; ++round) {
            board.start();
            if (round % 2)
                takeSquares(board, QStringLiteral("X...O...X"));
            board.dealTopics();
            QMap<int, int> perTopic;
            for (int i = 0; i < 9; ++i) {
                if (board.isTaken(i))
                    continue;
                const int topic = TicTacToeBoard::topicOfCaption(board.caption(i));
                QVERIFY2(topic >= 1 && topic <= 5, qPrintable(board.caption(i)));
                ++perTopic[topic];
            }
            for (int count : std::as_const(perTopic))
                QVERIFY(count <= 2);
            if (round % 2) {
                QCOMPARE(board.caption(0), QStringLiteral("X"));
                QCOMPARE(board.caption(4), QStringLiteral("O"));
            }
        }
    }

    // Topic captions break into two lines with a carriage return, except TV-Show Biz.
    void topicCaptions()
    {
        QCOMPARE(TicTacToeBoard::topicCaption(1), QStringLiteral("Bible\rQuestions"));
        QCOMPARE(TicTacToeBoard::topicCaption(2), QStringLiteral("TV-Show Biz Questions"));
        QCOMPARE(TicTacToeBoard::topicCaption(5), QStringLiteral("Computer\rChooses"));
        QCOMPARE(TicTacToeBoard::topicOfCaption(QStringLiteral("History\rQuestions")), 3);
        QCOMPARE(TicTacToeBoard::topicOfCaption(QStringLiteral("X")), 0);
    }

    // The line through the last square taken, then the diagonals, decide; the first complete
    // line in that order is the one shown; the ninth square that completes a line is a win.
    void winnerLines_data()
    {
        QTest::addColumn<QString>("marks");
        QTest::addColumn<int>("lastSquare");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QList<int>>("line");
        using O = TicTacToeBoard::Outcome;
        QTest::newRow("column by its bottom square")
            << "X..X..X.." << 6 << 3 << int(O::WinX) << QList<int> { 0, 3, 6 };
        QTest::newRow("column by its middle square")
            << ".O..O..O." << 4 << 3 << int(O::WinO) << QList<int> { 1, 4, 7 };
        QTest::newRow("row") << "...XXX..." << 5 << 3 << int(O::WinX) << QList<int> { 3, 4, 5 };
        QTest::newRow("diagonal through a corner")
            << "O...O...O" << 8 << 3 << int(O::WinO) << QList<int> { 0, 4, 8 };
        QTest::newRow("other diagonal by its centre")
            << "..X.X.X.." << 4 << 3 << int(O::WinX) << QList<int> { 2, 4, 6 };
        QTest::newRow("column before row when both complete")
            << "XXX..X..X" << 2 << 5 << int(O::WinX) << QList<int> { 2, 5, 8 };
        QTest::newRow("ninth square completes a line")
            << "XXOOXOXOO" << 8 << 9 << int(O::WinO) << QList<int> { 2, 5, 8 };
        QTest::newRow("ninth square, no line: cat")
            << "XOXXOOOXX" << 8 << 9 << int(O::Cat) << QList<int> { -1, -1, -1 };
        QTest::newRow("no line yet")
            << "XO.X.O..." << 3 << 4 << int(O::None) << QList<int> { -1, -1, -1 };
        QTest::newRow("a line elsewhere than the last square's row and column")
            << "OOO.X.X.." << 6 << 5 << int(O::None) << QList<int> { -1, -1, -1 };
    }
    void winnerLines()
    {
        QFETCH(QString, marks);
        QFETCH(int, lastSquare);
        QFETCH(int, moves);
        QFETCH(int, outcome);
        QFETCH(QList<int>, line);
        TicTacToeBoard board;
        board.start();
        takeSquares(board, marks);
        QCOMPARE(Form9TestSeam::moveCount(board), moves);
        board.pickSquare(lastSquare);
        const TicTacToeBoard::CheckResult result = board.checkForWinner();
        QCOMPARE(int(result.outcome), outcome);
        QCOMPARE(QList<int>(result.line.begin(), result.line.end()), line);
    }

    // Taking a square marks it for the player on turn, counts the move and passes the turn; a
    // wrong answer only passes it; results count across games.
    void turnsAndCounters()
    {
        RandomTestSeam::setState(3);
        TicTacToeBoard board;
        board.start();
        QCOMPARE(board.turnCaption(), XTurn);
        board.pickSquare(4);
        board.takeSquare();
        QCOMPARE(board.caption(4), QStringLiteral("X"));
        QCOMPARE(Form9TestSeam::moveCount(board), 1);
        QCOMPARE(board.turnCaption(), OTurn);
        board.passTurn();
        QCOMPARE(board.turnCaption(), XTurn);

        takeSquares(board, QStringLiteral("XXX......"));
        board.pickSquare(1);
        board.checkForWinner();
        QCOMPARE(board.turnCaption(), XWins);
        board.start();
        QCOMPARE(board.turnCaption(), OTurn);
        takeSquares(board, QStringLiteral("XOXXOOOXX"));
        QCOMPARE(Form9TestSeam::moveCount(board), 9);
        board.pickSquare(0);
        board.checkForWinner();
        QCOMPARE(board.turnCaption(), CatWins);
        QCOMPARE(board.winCount(0), 1);
        QCOMPARE(board.winCount(1), 0);
        QCOMPARE(board.winCount(2), 1);
    }
};

QTEST_GUILESS_MAIN(TestTicTacToeBoard)
#include "tst_tictactoeboard.moc"
