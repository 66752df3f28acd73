#pragma once

#include "Form9.h"
#include "QuotedFile.h"

// The tests' one way into the tic-tac-toe window besides its controls: the board as it stands,
// the question on show with its answer choices, the option state its steps keep (level,
// Computer Selects, answer mode), a square dealt the topic a test needs; and the question
// bank's files read from bytes, with its levels as they stand.
struct Form9TestSeam
{
    // The board and the question; only the window's steps change them.
    static const TicTacToeBoard &game(const Form9 *window) { return window->m_logic; }
    // The squares taken since the board started.
    static int moveCount(const TicTacToeBoard &board) { return board.MoveCount; }
    static const AnswerChoices &choices(const Form9 *window) { return window->Choices; }
    static qint16 questionLevel(const Form9 *window) { return window->QuestionLevel; }
    static qint16 computerSelectsLevel(const Form9 *window) { return window->ComputerSelectsLevel; }
    static qint16 answerMode(const Form9 *window) { return window->AnswerMode; }
    // The free square is dealt the topic (TicTacToeBoard::Bible ... AnythingGoes): the window
    // deals the topics again, and shows them, until it is.
    static void dealTopic(Form9 *window, int square, int topic)
    {
        const QString caption = TicTacToeBoard::topicCaption(topic);
        for (int deal = 0; deal < 1000 && window->m_logic.caption(square) != caption; ++deal)
            window->DealTopics();
    }

    // --- The question bank ---------------------------------------------------------------------
    // The file of a topic and the most questions each of its levels holds.
    static QString fileName(int topic) { return QuestionBank::fileName(topic); }
    static int capacity(int topic, int level) { return QuestionBank::capacity(topic, level); }
    // Reads a topic's file from its bytes, as loading reads the file.
    static QuestionBank::LoadStatus load(QuestionBank &bank, int topic, const QByteArray &bytes)
    {
        pastimo::QuotedFieldReader reader(bytes);
        return bank.read(topic, reader);
    }
    // A level's questions as read, and how many of them have been shown since it last started
    // over.
    static const QList<QuestionBank::Question> &questions(
        const QuestionBank &bank, int topic, int level)
    {
        return bank.level(topic, level).questions;
    }
    static int askedCount(const QuestionBank &bank, int topic, int level)
    {
        return bank.level(topic, level).askedCount;
    }
};
