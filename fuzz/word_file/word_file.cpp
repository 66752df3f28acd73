// The word scrambler's word file "WscOtxt.Fil" as a user may leave it (edited by hand, damaged,
// cut short, far too long): it reads as six level lists, each within its slotCount and holding only
// playable words with their help texts, as its bytes do; reading changes nothing.
//
// An input is the file.
#include "FileAccess.h"
#include "FuzzSupport.h"
// The word scrambler's tests reach the game's level lists through its one testing seam.
#include "../../tests/games/wordgames/scrambler/Form6TestSeam.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString name = QStringLiteral("WscOtxt.Fil");
    fuzz::writeFile(name, bytes);

    ScramblerGame game;
    fuzz::check(game.ReadWordFile(), "a file that is there is read");
    ScramblerGame fromBytes;
    Form6TestSeam::readWords(fromBytes, bytes);
    fuzz::check(fuzz::fileBytes(QDir(fuzz::programFolder()).filePath(name)) == bytes,
        "reading leaves the file as it was");
    for (int level = 1; level <= 6; ++level) {
        // Slots of a level's list: 42 in level 3, 40 in the others.
        const int slotCount = level == 3 ? 42 : 40;
        const QList<ScramblerWordEntry> &list = Form6TestSeam::levelList(game)[level - 1];
        fuzz::check(list.size() <= slotCount, "a level fits its slotCount");
        fuzz::check(Form6TestSeam::levelWordCount(game)[level - 1] == list.size()
                && Form6TestSeam::usedFlags(game)[level - 1].size() == slotCount
                && Form6TestSeam::levelUsedCount(game)[level - 1] == 0,
            "a level's counts match its list, nothing used yet");
        fuzz::check(Form6TestSeam::levelWordCount(fromBytes)[level - 1] == list.size(),
            "a level reads as its bytes do");
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString &word = list[i].ScramblerWord;
            // 1 to 30 characters, at least two of them different.
            fuzz::check(
                !word.isEmpty() && word.size() <= 30 && word.count(word.front()) < word.size(),
                "every word can be played");
            fuzz::check(list[i].ScramblerHelpText.size() <= pastimo::FreeTextWidth,
                "a help text is cut to its width");
            fuzz::check(Form6TestSeam::levelList(fromBytes)[level - 1][i].ScramblerWord == word,
                "a word reads as its bytes give it");
        }
    }
    return 0;
}
