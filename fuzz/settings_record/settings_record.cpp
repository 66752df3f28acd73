// The readers of settings records: typed records decoded from any bytes, and text and
// typed records read from settings files of any content and length (the text record itself is
// fuzzed by text_record).
#include "FuzzSupport.h"
#include "SettingsFiles.h"

using namespace SettingsFiles;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // A typed record of "Tamsel3.Fil": a colour number or a text of up to 6 characters.
    const QVariant typed = decodeTyped(bytes.left(ShortRecordLength));
    if (typed.isValid())
        fuzz::check(decodeTyped(encodeTyped(typed)) == typed, "a typed record round-trips");
    // Decoding never reads past what it is given, whatever length that is.
    decodeTyped(bytes);

    // The same bytes as whole settings files, read record by record as the program does.
    fuzz::writeFile(QString::fromLatin1(SWR2), bytes);
    fuzz::writeFile(QString::fromLatin1(Tamsel3), bytes);
    const QStringList texts = readTexts(SWR2, { 1, 3, 4, 6, 14 });
    fuzz::check(texts.size() == 5, "one text for each record asked for");
    for (const QString &t : texts)
        fuzz::check(t.size() <= SettingsRecordLength - 2, "a record's text fits its record");
    readTyped(BackgroundRecord);
    return 0;
}
