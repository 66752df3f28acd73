// Drawing helpers shared by the background pictures and the icon: a seeded random source,
// smooth noise, blur, grain and colour mixing.
#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <cstdint>
#include <random>

namespace contentgen {

// Seeded random numbers that come out the same on every machine.
class Random
{
public:
    explicit Random(std::uint32_t seed)
        : m_engine(seed)
    {
    }
    double next() { return double(m_engine()) / 4294967296.0; } // 0 <= x < 1
    double range(double low, double high) { return low + (high - low) * next(); }
    int below(int count) { return int(next() * count); }

private:
    std::mt19937 m_engine;
};

// Smooth value noise in 0..1.
double noise1(double x, std::uint32_t seed);
// Several octaves of noise added up, in 0..1.
double fractal1(double x, std::uint32_t seed, int octaves = 5);

double smoothstep(double edge0, double edge1, double x);
QColor mix(const QColor &a, const QColor &b, double t);

// A gradient through evenly spaced colours.
void addStops(QGradient &gradient, std::initializer_list<QColor> colours);

// Gaussian-like blur by three box passes; works on any 32-bit image format.
void blur(QImage &image, int radius);
// Fine monochrome noise that keeps smooth gradients from banding in JPEG.
void addGrain(QImage &image, int amount, std::uint32_t seed);
// Darkens the corners a little.
void addVignette(QImage &image, double strength);

} // namespace contentgen
