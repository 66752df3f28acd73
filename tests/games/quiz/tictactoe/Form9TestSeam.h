#pragma once

#include "Form9.h"

// The tests' one way into the tic-tac-toe window besides its controls, its board and its
// choices: the option state its steps keep (level, Computer Selects, answer mode), and a
// square dealt the topic a test needs.
struct Form9TestSeam
{
    static qint16 questionLevel(const Form9 *window) { return window->QuestionLevel; }
    static qint16 computerSelectsLevel(const Form9 *window) { return window->ComputerSelectsLevel; }
    static qint16 answerMode(const Form9 *window) { return window->AnswerMode; }
    // The free square is dealt the topic (TicTacToeBoard::Bible ... AnythingGoes): the topics
    // are dealt again until it is.
    static void dealTopic(Form9 *window, int square, int topic)
    {
        const QString caption = TicTacToeBoard::topicCaption(topic);
        for (int deal = 0; deal < 1000 && window->m_logic.caption(square) != caption; ++deal)
            window->m_logic.dealTopics();
    }
};
