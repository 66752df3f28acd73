// The readers of settings records: text, integer and typed records decoded from any bytes,
// as records of their own length and from settings files of any content and length.
#include "FuzzSupport.h"
#include "SettingsFiles.h"

using namespace SettingsFiles;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // A text record as the settings files hold it: what decodes writes back as the same bytes.
    const QByteArray record = bytes.left(SettingsRecordLength);
    const QString text = decodeText(record);
    fuzz::check(text.size() <= SettingsRecordLength - 2, "a text fits its record");
    if (!text.isEmpty())
        fuzz::check(encodeText(text) == record.left(2 + text.size()), "a text record round-trips");
    // A typed record of "Tamsel3.Fil": a colour number or a text of up to 6 characters.
    const QVariant typed = decodeTyped(bytes.left(ShortRecordLength));
    if (typed.isValid())
        fuzz::check(decodeTyped(encodeTyped(typed)) == typed, "a typed record round-trips");
    // Decoding never reads past what it is given, whatever length that is.
    decodeText(bytes);
    decodeTyped(bytes);

    // The same bytes as whole settings files, read record by record as the program does.
    fuzz::writeFile(QString::fromLatin1(SWR2), bytes);
    fuzz::writeFile(QString::fromLatin1(Tamsel3), bytes);
    const QStringList texts = readTexts(SWR2, { 1, 3, 4, 6, 14 });
    fuzz::check(texts.size() == 5, "one text for each record asked for");
    for (const QString &t : texts)
        fuzz::check(t.size() <= SettingsRecordLength - 2, "a record's text fits its record");
    readInteger(CalendarMonthsShown);
    readTyped(BackgroundRecord);
    return 0;
}
