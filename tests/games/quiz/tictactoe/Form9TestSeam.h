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
    // The square shows the topic (TicTacToeBoard::Bible ... AnythingGoes).
    static void dealTopic(Form9 *window, int square, int topic)
    {
        window->m_logic.setCaption(square, TicTacToeBoard::topicCaption(topic));
    }
};
