/*
 * Turns a question field and an answers field into what the quiz window shows: splitAnswers cuts
 * out four answers, and build shuffles them into slots A to D, remembers where the first, correct
 * one went, and rewrites the question text by its leading type digit.
 */
#include "AnswerChoices.h"

#include "Random.h"

QStringList AnswerChoices::splitAnswers(const QString &answersField)
{
    QStringList answers;
    qsizetype p = 0;
    for (int k = 0; k < 4; ++k) {
        const qsizetype star = answersField.indexOf(QLatin1Char('*'), p);
        if (star < 0) {
            answers << QString();
            p = answersField.size();
            continue;
        }
        // Each answer runs from one "*" to the next, so "*a*b*c*d*" gives a, b, c, d; where a "*"
        // is missing the answer is empty.
        p = star + 1;
        const qsizetype next = answersField.indexOf(QLatin1Char('*'), p);
        answers << (next < 0 ? QString() : answersField.mid(p, next - p));
    }
    return answers;
}

void AnswerChoices::build(const QString &questionField, const QString &answersField, int answerMode)
{
    const QStringList answers = splitAnswers(answersField);
    correctAnswer = answers[0];
    std::array<bool, 4> used {};
    for (int k = 0; k < 4; ++k) {
        int slot = 0;
        // Draws slots 0 to 3 until a free one turns up, so each slot gets exactly one answer.
        do
            slot = pastimo::RandomInt(4) - 1;
        while (used[slot]);
        used[slot] = true;
        choices[slot] = answers[k];
        if (k == 0)
            correctChoice = slot;
    }

    questionText = questionField;
    const QChar first = questionField.isEmpty() ? QChar() : questionField.at(0);
    const int type
        = first >= QLatin1Char('1') && first <= QLatin1Char('9') ? first.digitValue() : 0;
    typeCode = type;
    const QString rest = questionField.mid(1);
    // Without choices, type 1 is skipped, types 2 and 4 list the four slots after a line break,
    // type 3 adds slot A's answer, and other digits stay in the text.
    if (answerMode == MultipleChoice) {
        if (type >= 1)
            questionText = rest;
    } else if (type == 1) {
        typeCode = SkipQuestionCode;
    } else if (type == 2 || type == 4) {
        questionText = rest + CR + choices[0] + QStringLiteral(", ") + choices[1]
            + QStringLiteral(", ") + choices[2] + QStringLiteral(", ") + choices[3];
    } else if (type == 3) {
        questionText = rest + CR + choices[0];
    }
    // Only the skip code and type 4 survive as type codes; every other type becomes 0.
    if (typeCode != SkipQuestionCode && typeCode != TypeFourCode)
        typeCode = 0;
}

QString AnswerChoices::slotCaption(int slot) const
{
    static const char *const Letters[] = { "A - ", "B - ", "C - ", "D - " };
    return QLatin1String(Letters[slot]) + choices.at(slot);
}
