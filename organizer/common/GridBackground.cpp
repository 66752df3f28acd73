#include "GridBackground.h"

#include "Colors.h"
#include "TextConversion.h"

namespace GridBackground {

std::optional<int> pictureNumber(const QString &setting)
{
    const QString s = setting.trimmed();
    if (!s.startsWith(QLatin1String("WP"), Qt::CaseInsensitive))
        return std::nullopt;
    const QString digits = s.mid(2);
    bool ok = false;
    const int n = digits.toInt(&ok);
    if (!ok || digits.isEmpty() || !digits.at(0).isDigit() || n < 1 || n > PictureCount)
        return std::nullopt;
    return n;
}

QString pictureSetting(int number)
{
    return QStringLiteral("WP%1").arg(number);
}

QString pictureFile(int number)
{
    return pictureSetting(number) + QStringLiteral(".jpg");
}

Decoded decode(const QString &recordText)
{
    const QString g = pastimo::RTrim(recordText);
    Decoded d;
    if (const std::optional<int> n = pictureNumber(g)) {
        d.kind = Decoded::Picture;
        d.picture = *n;
    } else if (g == QLatin1String(DefaultText)) {
        d.kind = Decoded::DefaultColor;
    } else if (pastimo::isColorNumber(g)) {
        d.kind = Decoded::Color;
        d.color = g.trimmed().toLongLong();
    }
    return d;
}

} // namespace GridBackground
