#include "paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace contentgen {

namespace {

double hash(std::int64_t i, std::int64_t j, std::uint32_t seed)
{
    std::uint32_t h
        = std::uint32_t(i) * 374761393u + std::uint32_t(j) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h) / 4294967295.0;
}

double fade(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

// One box pass along rows (step 1) or columns (step = row length), per channel.
void boxPass(std::vector<std::uint8_t> &data, int lines, int length, int lineStride,
    int pixelStride, int radius)
{
    std::vector<int> line(length);
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        for (int c = 0; c < 4; ++c) {
            std::uint8_t *base = data.data() + l * lineStride + c;
            for (int i = 0; i < length; ++i)
                line[i] = base[i * pixelStride];
            int sum = 0;
            for (int k = -radius; k <= radius; ++k)
                sum += line[std::clamp(k, 0, length - 1)];
            for (int i = 0; i < length; ++i) {
                base[i * pixelStride] = std::uint8_t((sum + window / 2) / window);
                sum += line[std::min(i + radius + 1, length - 1)];
                sum -= line[std::max(i - radius, 0)];
            }
        }
    }
}

} // namespace

double noise1(double x, std::uint32_t seed)
{
    const double f = std::floor(x);
    const auto i = std::int64_t(f);
    return std::lerp(hash(i, 0, seed), hash(i + 1, 0, seed), fade(x - f));
}

double noise2(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto i = std::int64_t(fx);
    const auto j = std::int64_t(fy);
    const double u = fade(x - fx);
    const double v = fade(y - fy);
    const double top = std::lerp(hash(i, j, seed), hash(i + 1, j, seed), u);
    const double bottom = std::lerp(hash(i, j + 1, seed), hash(i + 1, j + 1, seed), u);
    return std::lerp(top, bottom, v);
}

double fractal1(double x, std::uint32_t seed, int octaves)
{
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * noise1(x, seed + std::uint32_t(o) * 101u);
        total += weight;
        weight *= 0.5;
        x *= 2.0;
    }
    return sum / total;
}

double fractal2(double x, double y, std::uint32_t seed, int octaves)
{
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * noise2(x, y, seed + std::uint32_t(o) * 101u);
        total += weight;
        weight *= 0.5;
        x *= 2.0;
        y *= 2.0;
    }
    return sum / total;
}

double smoothstep(double edge0, double edge1, double x)
{
    return fade(std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0));
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(std::lerp(a.redF(), b.redF(), t)),
        float(std::lerp(a.greenF(), b.greenF(), t)), float(std::lerp(a.blueF(), b.blueF(), t)),
        float(std::lerp(a.alphaF(), b.alphaF(), t)));
}

void addStops(QGradient &gradient, std::initializer_list<QColor> colours)
{
    const int last = int(colours.size()) - 1;
    int i = 0;
    for (const QColor &c : colours)
        gradient.setColorAt(last > 0 ? double(i++) / last : 0.0, c);
}

void blur(QImage &image, int radius)
{
    if (radius < 1 || image.depth() != 32)
        return;
    const int w = image.width();
    const int h = image.height();
    std::vector<std::uint8_t> data(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        std::copy_n(image.constScanLine(y), w * 4, data.data() + size_t(y) * w * 4);
    // Three box passes of a third of the radius each approach a Gaussian.
    const int r = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(data, h, w, w * 4, 4, r);
        boxPass(data, w, h, 4, w * 4, r);
    }
    for (int y = 0; y < h; ++y)
        std::copy_n(data.data() + size_t(y) * w * 4, w * 4, image.scanLine(y));
}

void addGrain(QImage &image, int amount, std::uint32_t seed)
{
    Random random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int d = int(std::lround(random.range(-amount, amount)));
            const QRgb p = line[x];
            line[x] = qRgba(std::clamp(qRed(p) + d, 0, 255), std::clamp(qGreen(p) + d, 0, 255),
                std::clamp(qBlue(p) + d, 0, 255), qAlpha(p));
        }
    }
}

void addVignette(QImage &image, double strength)
{
    const double cx = image.width() / 2.0;
    const double cy = image.height() / 2.0;
    const double reach = std::hypot(cx, cy);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double d = std::hypot(x - cx, y - cy) / reach;
            const double k = 1.0 - strength * smoothstep(0.45, 1.0, d);
            const QRgb p = line[x];
            line[x] = qRgba(int(qRed(p) * k), int(qGreen(p) * k), int(qBlue(p) * k), qAlpha(p));
        }
    }
}

} // namespace contentgen
