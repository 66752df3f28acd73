// A question file as a user may leave it (edited by hand, damaged, cut short, far too long): it
// loads as its bytes do, or is refused with no question kept; a loaded topic holds each level's
// questions within the level's room and an askable one in each; picks of a level show every
// askable question once before any repeats; reading changes nothing.
//
// An input is the file of one topic (chosen by the input's length).
#include "FileAccess.h"
#include "FuzzSupport.h"
#include "QuestionBank.h"
// The question bank's tests read files from bytes and the levels through the quiz window's
// one testing seam.
#include "../../tests/games/quiz/tictactoe/Form9TestSeam.h"
// The generator's state is set through the tests' seam, so every input plays fixed draws.
#include "../../tests/support/RandomTestSeam.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const int topic = int(size % QuestionBank::TopicCount) + 1;
    const QString name = Form9TestSeam::fileName(topic);
    fuzz::writeFile(name, bytes);

    QuestionBank bank;
    const QuestionBank::LoadStatus status = bank.load(topic);
    QuestionBank fromBytes;
    fuzz::check(
        Form9TestSeam::load(fromBytes, topic, bytes) == status, "a file loads as its bytes do");
    fuzz::check(status != QuestionBank::LoadStatus::Missing, "a file that is there is not missing");
    fuzz::check(fuzz::fileBytes(QDir(fuzz::programFolder()).filePath(name)) == bytes,
        "reading leaves the file as it was");
    for (int level = 1; level <= QuestionBank::LevelCount; ++level) {
        const QList<QuestionBank::Question> &questions
            = Form9TestSeam::questions(bank, topic, level);
        if (status != QuestionBank::LoadStatus::Ok) {
            fuzz::check(questions.isEmpty(), "a refused file keeps no question");
            continue;
        }
        fuzz::check(questions.size() <= Form9TestSeam::capacity(topic, level),
            "a level holds no more than its room");
        fuzz::check(questions.size() == Form9TestSeam::questions(fromBytes, topic, level).size(),
            "a level loads as its bytes do");
        int askable = 0;
        for (const QuestionBank::Question &q : questions) {
            fuzz::check(q.question.size() <= pastimo::FreeTextWidth
                    && q.answers.size() <= pastimo::FreeTextWidth,
                "a field is cut to its width");
            askable += q.askable() ? 1 : 0;
        }
        fuzz::check(askable > 0, "a loaded level has a question to ask");
        // One round of picks shows each askable question once.
        RandomTestSeam::setState(quint32(size) + quint32(level));
        QSet<QString> shown;
        for (int i = 0; i < askable; ++i) {
            const QuestionBank::Pick pick = bank.pick(topic, level);
            fuzz::check(pick.question.askable(), "a pick can be asked");
            fuzz::check(!pick.levelStartedOver, "the level starts over only when all were shown");
            shown.insert(pick.question.question + QChar(0) + pick.question.answers);
        }
        fuzz::check(bank.pick(topic, level).levelStartedOver || shown.size() < askable,
            "after every question was shown the level starts over");
    }
    return 0;
}
