// The word scrambler's word file "WscOtxt.Fil" as a user may leave it (edited by hand, damaged,
// cut short, far too long): it reads as six level lists, each within its slots and holding only
// playable words with their help texts, as its bytes do; reading changes nothing.
//
// An input is the file.
#include "FileAccess.h"
#include "FuzzSupport.h"
#include "ScramblerGame.h"

#include "QuotedFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString name = QLatin1String(ScramblerGame::WordFileName);
    fuzz::writeFile(name, bytes);

    ScramblerGame game;
    fuzz::check(game.ReadWordFile(), "a file that is there is read");
    ScramblerGame fromBytes;
    pastimo::QuotedFieldReader reader(bytes);
    fromBytes.ReadWords(reader);
    fuzz::check(fuzz::fileBytes(QDir(fuzz::programFolder()).filePath(name)) == bytes,
        "reading leaves the file as it was");
    for (int level = 1; level <= ScramblerGame::LevelCount; ++level) {
        const QList<ScramblerWordEntry> &list = game.scramblerLevelList()[level - 1];
        fuzz::check(list.size() <= ScramblerGame::slotCount(level), "a level fits its slots");
        fuzz::check(game.levelWordCount()[level - 1] == list.size()
                && game.usedFlags()[level - 1].size() == ScramblerGame::slotCount(level)
                && game.levelUsedCount()[level - 1] == 0,
            "a level's counts match its list, nothing used yet");
        fuzz::check(
            fromBytes.levelWordCount()[level - 1] == list.size(), "a level reads as its bytes do");
        for (qsizetype i = 0; i < list.size(); ++i) {
            fuzz::check(
                ScramblerGame::isPlayableWord(list[i].ScramblerWord), "every word can be played");
            fuzz::check(list[i].ScramblerHelpText.size() <= pastimo::FreeTextWidth,
                "a help text is cut to its width");
            fuzz::check(
                fromBytes.scramblerLevelList()[level - 1][i].ScramblerWord == list[i].ScramblerWord,
                "a word reads as its bytes give it");
        }
    }
    return 0;
}
