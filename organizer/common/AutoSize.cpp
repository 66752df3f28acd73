#include "AutoSize.h"

#include "PrintDocument.h"

#include <QString>
#include <cmath>

namespace AutoSize {

double stepSize(double start, double pageWidth, const std::function<double(double)> &width,
    const std::function<void()> &between)
{
    double size = std::clamp(start, MinSize, MaxSize);
    const auto step = [&](double delta) {
        const double next = std::clamp(size + delta, MinSize, MaxSize);
        if (next == size)
            return false;
        size = next;
        if (between)
            between();
        return true;
    };
    for (int pass = 1; pass <= 2; ++pass) {
        double t = width(size);
        if (pageWidth <= t) {
            while (pageWidth < t) {
                if (!step(-1))
                    break;
                t = width(size);
            }
            break;
        }
        while (pageWidth > t) {
            if (!step(+1))
                break;
            t = width(size);
        }
    }
    return size;
}

int fit(pastimo::PrintDocument &document, int letters, const std::function<void()> &between)
{
    document.setMarginLeft(0);
    document.setMarginTop(0);
    document.setMarginRight(0);
    document.setMarginBottom(0);
    const QString line(letters, QLatin1Char('n'));
    const double size = stepSize(
        document.fontSize(), document.pageWidth(),
        [&](double s) {
            document.setFontSize(s);
            return document.textWidth(line);
        },
        between);
    document.setFontSize(size);
    return int(std::floor(float(size)));
}

} // namespace AutoSize
