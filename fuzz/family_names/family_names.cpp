// The family names "FNames.Fil" as a user may leave it (damaged, cut short, far too long): it
// reads as eighteen names, each as its record alone gives it and never longer than a record
// holds; the matching game offers names exactly when the first is there; reading changes
// nothing; names saved read back as they were saved.
//
// An input is the file.
#include "FamilyNamesFile.h"
#include "FuzzSupport.h"

using namespace FamilyNamesFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::writeFile(QLatin1String(FileName), bytes);
    pastimo::ReadOutcome found = pastimo::ReadOutcome::Missing;
    const QStringList names = readNames(NameCount, &found);
    fuzz::check(found == pastimo::ReadOutcome::Read, "a file that is there is read");
    fuzz::check(names.size() == NameCount, "there are eighteen names");
    for (int n = 1; n <= NameCount; ++n) {
        fuzz::check(names[n - 1].size() <= RecordLength - 2, "a name fits its record");
        fuzz::check(readName(n) == names[n - 1], "a name reads the same on its own");
    }
    fuzz::check(hasNames() == !names[0].isEmpty(), "names are offered when the first is there");
    fuzz::check(
        fuzz::fileBytes(QDir(fuzz::programFolder()).filePath(QLatin1String(FileName))) == bytes,
        "reading leaves the file as it was");

    // The window's names are at most eight characters: what it saves reads back the same.
    QStringList saved;
    for (const QString &name : names)
        saved << name.left(MaxNameLength);
    fuzz::check(writeNames(saved), "the names can be saved");
    fuzz::check(readNames() == saved, "saved names read back as they were saved");
    return 0;
}
