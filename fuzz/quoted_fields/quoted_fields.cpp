// The reader of quoted-field text files (word lists, questions, thoughts, year texts): any
// bytes read to the end in a bounded number of fields, and what was read writes back as a
// line that reads the same again.
#include "FuzzSupport.h"
#include "QuotedFile.h"

#include <QStringList>

using namespace pastimo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // Opened by bare name in any letter case, a file reads as its bytes.
    fuzz::writeFile(QStringLiteral("Words.Fil"), bytes);
    std::optional<QuotedFieldReader> opened = QuotedFieldReader::open(QStringLiteral("WORDS.FIL"));
    fuzz::check(opened.has_value(), "a file in the program folder opens by any letter case");

    QuotedFieldReader &reader = *opened;
    QStringList fields;
    // Every field takes at least one byte, so more fields than bytes means the reader is stuck.
    while (!reader.atEnd()) {
        fields << reader.readField();
        fuzz::check(fields.size() <= bytes.size(), "the reader moves on with every field");
    }
    // (Blanks after the last field are read as one more, empty field past the end.)
    reader.readField();
    fuzz::check(reader.pastEnd(), "reading at the end is reading past it");
    if (fields.isEmpty())
        return 0;

    // Written back as one line of quoted fields, the fields read back the same (a double
    // quote, which the format cannot hold, is written as an apostrophe).
    QuotedFieldReader again(quotedLine(fields));
    const QStringList back = again.readFields(int(fields.size()));
    for (qsizetype i = 0; i < fields.size(); ++i)
        fuzz::check(back[i] == QString(fields[i]).replace(QLatin1Char('"'), QLatin1Char('\'')),
            "a written field reads back the same");
    fuzz::check(again.atEnd() && !again.pastEnd(), "a written line holds just its fields");
    return 0;
}
