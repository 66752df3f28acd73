#include "QuestionBank.h"

#include "AnswerChoices.h"
#include "QuotedFile.h"
#include "Random.h"

#include <algorithm>
#include <optional>

namespace {

// The most questions a level holds, per topic (1 to 4) and level (1 to 4).
constexpr int Capacities[4][4] = {
    { 60, 59, 59, 60 }, // Bible
    { 37, 37, 37, 38 }, // TV-Show Biz
    { 44, 65, 45, 49 }, // History
    { 51, 51, 54, 52 }, // Anything Goes
};

const QString EndMarker = QStringLiteral("END");

} // namespace

bool QuestionBank::Question::askable() const
{
    if (question.isEmpty())
        return false;
    for (const QString &answer : AnswerChoices::splitAnswers(answers)) {
        if (answer.isEmpty())
            return false;
    }
    return true;
}

QString QuestionBank::fileName(int topic)
{
    switch (topic) {
    case 1:
        return QStringLiteral("NTSCTXT.Fil");
    case 2:
        return QStringLiteral("OTTXT.Fil");
    case 3:
        return QStringLiteral("HISTXT.FIL");
    case 4:
        return QStringLiteral("DCTXT2.Fil");
    default:
        return {};
    }
}

int QuestionBank::capacity(int topic, int level)
{
    return Capacities[topic - 1][level - 1];
}

QuestionBank::LoadStatus QuestionBank::load(int topic)
{
    // The file's layout: each level's questions and the three "END" pairs, two fields each.
    qint64 pairs = LevelCount - 1;
    for (int n = 1; n <= LevelCount; ++n)
        pairs += capacity(topic, n);
    std::optional<pastimo::QuotedFieldReader> reader = pastimo::QuotedFieldReader::open(
        fileName(topic), pastimo::quotedFieldBytes(2 * pairs, pastimo::FreeTextWidth));
    if (!reader) {
        m_topics[topic - 1] = {};
        return LoadStatus::Missing;
    }
    return read(topic, *reader);
}

QuestionBank::LoadStatus QuestionBank::read(int topic, pastimo::QuotedFieldReader &reader)
{
    std::array<Level, LevelCount> levels;
    bool damaged = false;
    for (int n = 1; n <= LevelCount && !damaged; ++n) {
        QList<Question> &questions = levels[n - 1].questions;
        if (n < LevelCount) {
            // Pairs up to the "END" pair; a file that ends first is cut short.
            for (;;) {
                const QStringList pair = reader.readFields(2, pastimo::FreeTextWidth);
                if (reader.pastEnd()) {
                    damaged = true;
                    break;
                }
                if (pair[0] == EndMarker)
                    break;
                questions.append({ pair[0], pair[1] });
            }
        } else {
            // One pair past the level's room is enough to tell the file is too long.
            while (!reader.atEnd() && questions.size() <= capacity(topic, n)) {
                const QStringList pair = reader.readFields(2, pastimo::FreeTextWidth);
                questions.append({ pair[0], pair[1] });
            }
            // Blank lines after the last pair are not questions.
            while (!questions.isEmpty() && questions.last().question.isEmpty()
                && questions.last().answers.isEmpty())
                questions.removeLast();
        }
        // The level's first entry must be there (levels 2 and 3 are checked by their answers
        // only), and the level must hold a question fit to ask.
        const bool firstThere = !questions.isEmpty() && !questions.first().answers.isEmpty()
            && (n == 2 || n == 3 || !questions.first().question.isEmpty());
        const bool anyAskable = std::any_of(
            questions.cbegin(), questions.cend(), [](const Question &q) { return q.askable(); });
        if (!firstThere || !anyAskable || questions.size() > capacity(topic, n))
            damaged = true;
    }
    if (damaged) {
        m_topics[topic - 1] = {};
        return LoadStatus::Damaged;
    }
    for (Level &l : levels)
        l.asked = QList<bool>(l.questions.size(), false);
    m_topics[topic - 1] = levels;
    return LoadStatus::Ok;
}

void QuestionBank::clear()
{
    m_topics = {};
}

bool QuestionBank::hasQuestionWithoutChoices(int topic, int n) const
{
    for (const Question &q : level(topic, n).questions) {
        if (q.askable() && !q.question.startsWith(QLatin1Char('1')))
            return true;
    }
    return false;
}

QuestionBank::Pick QuestionBank::pick(int topic, int n)
{
    Level &l = level(topic, n);
    Pick result;
    const int count = int(l.questions.size());
    if (count == 0)
        return result;
    // An entry that cannot be asked is drawn like any other and passed over: it counts as
    // shown, and the next draw takes another. The load made sure the level has one to ask.
    for (;;) {
        if (l.askedCount >= count) {
            l.asked.fill(false);
            l.askedCount = 0;
            result.levelStartedOver = true;
        }
        int r = 0;
        do
            r = pastimo::RandomInt(count) - 1;
        while (l.asked[r]);
        l.asked[r] = true;
        ++l.askedCount;
        if (l.questions[r].askable()) {
            result.question = l.questions[r];
            return result;
        }
    }
}

QuestionBank::Level &QuestionBank::level(int topic, int n)
{
    return m_topics.at(topic - 1).at(n - 1);
}

const QuestionBank::Level &QuestionBank::level(int topic, int n) const
{
    return m_topics.at(topic - 1).at(n - 1);
}
