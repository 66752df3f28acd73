#pragma once

#include <QString>
#include <QStringList>

#include <array>

// One question prepared for showing: its four answers split and shuffled into the answer
// slots A to D, its type applied to the question text for the answer mode, and the judgement
// of a chosen slot.
class AnswerChoices
{
public:
    static constexpr QChar CR = QChar(13);

    enum AnswerMode { MultipleChoice = 0, NoChoices = 1 };

    // Type codes after preparing: a question that cannot be asked without its choices (type 1
    // in mode None), a type-4 question, and anything else; the window sets JudgedCode once the
    // players have judged a question themselves.
    static constexpr int SkipQuestionCode = 1000;
    static constexpr int JudgedCode = 500;
    static constexpr int TypeFourCode = 4;

    // The four answers of an answers field: the texts between the first five "*".
    static QStringList splitAnswers(const QString &answersField);

    // Splits, shuffles and applies the type digit of the question.
    void build(const QString &questionField, const QString &answersField, int answerMode);

    QString questionText; // as shown
    QString correctAnswer;
    std::array<QString, 4> choices; // the answers in slots A, B, C, D
    int correctChoice = 0; // the slot (0 = A) that holds the correct answer
    int typeCode = 0;

    // A chosen slot is right only when it is the slot of the correct answer.
    bool isCorrect(int slot) const { return slot == correctChoice; }
    // The caption of an answer panel: "A - " and the answer.
    QString slotCaption(int slot) const;
};
