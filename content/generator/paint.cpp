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

// One box pass along every row, all four channels at once.
void boxRows(std::vector<std::uint32_t> &pixels, int width, int height, int radius)
{
    std::vector<std::uint32_t> row(width);
    const int window = 2 * radius + 1;
    for (int y = 0; y < height; ++y) {
        std::uint32_t *line = pixels.data() + size_t(y) * width;
        std::copy_n(line, width, row.data());
        int sum[4] = { 0, 0, 0, 0 };
        auto add = [&sum](std::uint32_t p, int sign) {
            for (int c = 0; c < 4; ++c)
                sum[c] += sign * int((p >> (8 * c)) & 0xff);
        };
        for (int k = -radius; k <= radius; ++k)
            add(row[std::clamp(k, 0, width - 1)], 1);
        for (int x = 0; x < width; ++x) {
            std::uint32_t out = 0;
            for (int c = 0; c < 4; ++c)
                out |= std::uint32_t((sum[c] + window / 2) / window) << (8 * c);
            line[x] = out;
            add(row[std::min(x + radius + 1, width - 1)], 1);
            add(row[std::max(x - radius, 0)], -1);
        }
    }
}

std::vector<std::uint32_t> transposed(
    const std::vector<std::uint32_t> &pixels, int width, int height)
{
    std::vector<std::uint32_t> out(pixels.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out[size_t(x) * height + y] = pixels[size_t(y) * width + x];
    return out;
}

// Blur at full size: three box passes along the rows, then along the columns.
void blurFull(QImage &image, int radius)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<std::uint32_t> pixels(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        std::copy_n(reinterpret_cast<const std::uint32_t *>(image.constScanLine(y)), w,
            pixels.data() + size_t(y) * w);
    for (int pass = 0; pass < 3; ++pass)
        boxRows(pixels, w, h, radius);
    pixels = transposed(pixels, w, h);
    for (int pass = 0; pass < 3; ++pass)
        boxRows(pixels, h, w, radius);
    pixels = transposed(pixels, h, w);
    for (int y = 0; y < h; ++y)
        std::copy_n(
            pixels.data() + size_t(y) * w, w, reinterpret_cast<std::uint32_t *>(image.scanLine(y)));
}

} // namespace

double noise1(double x, std::uint32_t seed)
{
    const double f = std::floor(x);
    const auto i = std::int64_t(f);
    return std::lerp(hash(i, 0, seed), hash(i + 1, 0, seed), fade(x - f));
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
    // Three box passes of half the radius each come close to a Gaussian.
    const int box = std::max(1, radius / 2);
    if (radius < 8) {
        blurFull(image, box);
        return;
    }
    // A wide blur loses nothing when done at a quarter of the size, and is much quicker.
    const QSize full = image.size();
    QImage small = image.scaled(full / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    blurFull(small, std::max(1, box / 4));
    image = small.scaled(full, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    blurFull(image, 2);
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
