// The cost table "Cost1.Fil" as a user may leave it (edited by hand, damaged, cut short, far too
// long): it reads as at most 105 prices, each cut to its width, in the order the file holds
// them, each with a cell of the chart; every price shows as some text; reading changes nothing.
//
// An input is the file.
#include "BirthYear.h"
#include "FuzzSupport.h"
#include "QuotedFile.h"

using namespace BirthYear;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::writeFile(QLatin1String(CostFileName), bytes);
    const QStringList fields = readCostFields();
    fuzz::check(fields.size() <= CostFields, "the chart has a cell for every price read");

    // The same fields, read one by one from the part of the bytes the layout holds.
    pastimo::QuotedFieldReader reader(bytes.left(CostFileBytes));
    for (qsizetype k = 0; k < fields.size(); ++k) {
        fuzz::check(fields[k].size() <= CostFieldWidth, "a price is cut to its width");
        fuzz::check(reader.readField(CostFieldWidth) == fields[k] && !reader.pastEnd(),
            "the prices are the file's fields in order");
        fuzz::check(costColumn(int(k)) >= 1 && costColumn(int(k)) <= CostItems
                && costRow(int(k)) >= 1 && costRow(int(k)) <= CostRows,
            "every price has its cell");
        fuzz::check(
            !currencyText(fields[k]).isNull() || fields[k].isNull(), "every price shows as a text");
    }
    fuzz::check(fields.size() == CostFields || reader.atEnd() || reader.readField().isEmpty(),
        "reading stops only at the end of the table or of the file");
    fuzz::check(
        fuzz::fileBytes(QDir(fuzz::programFolder()).filePath(QLatin1String(CostFileName))) == bytes,
        "reading leaves the file as it was");
    return 0;
}
