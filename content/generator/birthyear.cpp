#include "birthyear.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace contentgen {

namespace {

constexpr int FirstYear = 1900;
constexpr int LastYear = 2025;
constexpr int TextLength = 500;
constexpr int RecordLength = 1100;

// A text in Windows-1252: the printable ASCII and Latin-1 characters are the same bytes.
bool toWindows1252(const QString &text, QByteArray *bytes)
{
    bytes->clear();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0xFF))
            bytes->append(char(u));
        else
            return false;
    }
    return true;
}

} // namespace

QByteArray birthyearFile(const QByteArray &source, QString *error)
{
    struct Texts
    {
        QString serious;
        QString lighter;
    };
    QList<Texts> years(LastYear - FirstYear + 1);
    int year = 0;
    const QStringList lines = QString::fromUtf8(source).split(QLatin1Char('\n'));
    static const QRegularExpression yearLine(QStringLiteral("^\\d{4}$"));
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (yearLine.match(line).hasMatch()) {
            year = line.toInt();
            if (year < FirstYear || year > LastYear) {
                *error
                    = QStringLiteral("line %1: year %2 is outside 1900..2025").arg(n + 1).arg(year);
                return {};
            }
            continue;
        }
        const bool serious = line.startsWith(QLatin1String("S "));
        if (year == 0 || !(serious || line.startsWith(QLatin1String("L ")))) {
            *error = QStringLiteral("line %1: expected a year, \"S \" or \"L \"").arg(n + 1);
            return {};
        }
        Texts &t = years[year - FirstYear];
        (serious ? t.serious : t.lighter) = line.mid(2).trimmed();
    }

    QByteArray file;
    for (int i = 0; i < years.size(); ++i) {
        for (const QString *text : { &years[i].serious, &years[i].lighter }) {
            QByteArray bytes;
            if (text->isEmpty() || !toWindows1252(*text, &bytes) || bytes.size() > TextLength) {
                *error = QStringLiteral("%1: a text is missing, too long or not Windows-1252")
                             .arg(FirstYear + i);
                return {};
            }
            file += bytes + QByteArray(TextLength - bytes.size(), ' ');
        }
        file += QByteArray(RecordLength - 2 * TextLength, '\0');
    }
    return file;
}

} // namespace contentgen
