#include "synth.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace contentgen {

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// One component of a voice: frequency ratio to the note, level, and the time in which it fades
// to about a third (0: it holds as long as the note).
struct Partial
{
    double ratio;
    double level;
    double decay;
};

struct VoiceShape
{
    std::vector<Partial> partials;
    double attack; // seconds to full level
    double release; // seconds to silence after the note's length
    double fade = 0.0; // slow fade of the whole tone (0: none)
    double tremolo = 0.0; // depth of a 5.5 Hz level wobble
    double vibrato = 0.0; // depth of a 5 Hz pitch wobble, as a fraction of the pitch
    bool brightens = false; // upper partials grow with the level, as in a horn
    std::vector<double> detune { 1.0 }; // copies of the tone at these pitch factors
};

std::vector<Partial> harmonics(int count, double slope, double decay, double decaySlope)
{
    std::vector<Partial> list;
    for (int n = 1; n <= count; ++n) {
        const double d = decay > 0.0 ? decay / std::pow(n, decaySlope) : 0.0;
        list.push_back({ double(n), 1.0 / std::pow(n, slope), d });
    }
    return list;
}

VoiceShape shapeOf(Voice voice)
{
    switch (voice) {
    case Voice::Bell:
        return { { { 1.0, 1.0, 1.1 }, { 2.0, 0.32, 0.55 }, { 2.76, 0.2, 0.3 }, { 5.4, 0.06, 0.1 },
                     { 8.93, 0.025, 0.05 } },
            0.004, 0.25 };
    case Voice::Marimba:
        return { { { 1.0, 1.0, 0.33 }, { 4.0, 0.22, 0.05 }, { 10.0, 0.05, 0.015 } }, 0.003, 0.1 };
    case Voice::Soft:
        return { { { 1.0, 1.0, 0.0 }, { 2.0, 0.12, 0.0 }, { 3.0, 0.04, 0.0 } }, 0.025, 0.16, 1.6 };
    case Voice::Vibes:
        return { { { 1.0, 1.0, 1.4 }, { 4.0, 0.18, 0.1 }, { 10.0, 0.03, 0.03 } }, 0.004, 0.3, 0.0,
            0.28 };
    case Voice::Pluck:
        return { harmonics(10, 1.4, 0.6, 0.8), 0.002, 0.12 };
    case Voice::Brass: {
        VoiceShape s { harmonics(10, 1.0, 0.0, 0.0), 0.05, 0.1 };
        s.vibrato = 0.0035;
        s.brightens = true;
        return s;
    }
    case Voice::Pad: {
        VoiceShape s { { { 1.0, 1.0, 0.0 }, { 2.0, 0.15, 0.0 } }, 0.12, 0.3 };
        s.detune = { 0.997, 1.0, 1.003 };
        return s;
    }
    case Voice::Buzz: {
        VoiceShape s { harmonics(14, 1.3, 0.0, 0.0), 0.015, 0.09 };
        s.detune = { 0.996, 1.004 };
        return s;
    }
    case Voice::Bubble:
        return { { { 1.0, 1.0, 0.0 }, { 2.0, 0.08, 0.0 } }, 0.004, 0.04 };
    }
    return {};
}

// Smooth 0..1 ramp without a corner at either end.
double ease(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

void addNote(std::vector<double> &out, const Note &note)
{
    const VoiceShape shape = shapeOf(note.voice);
    const int first = int(std::lround(note.start * SampleRate));
    const int count = int(std::lround((note.length + shape.release) * SampleRate));
    if (out.size() < size_t(first + count))
        out.resize(first + count, 0.0);

    double norm = 0.0;
    for (const Partial &p : shape.partials)
        norm += p.level;
    norm *= double(shape.detune.size());

    // Each partial's fade, advanced by one constant factor per sample.
    std::vector<double> fadeStep;
    for (const Partial &p : shape.partials)
        fadeStep.push_back(p.decay > 0.0 ? std::exp(-1.0 / (p.decay * SampleRate)) : 1.0);
    const double toneStep = shape.fade > 0.0 ? std::exp(-1.0 / (shape.fade * SampleRate)) : 1.0;

    for (double detune : shape.detune) {
        double phase = 0.0;
        std::vector<double> partialLevel(shape.partials.size(), 1.0);
        double toneLevel = 1.0;
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / SampleRate;
            double freq = note.freq * detune;
            if (note.slideTo > 0.0)
                freq *= std::pow(note.slideTo / note.freq, std::min(t / note.length, 1.0));
            if (shape.vibrato > 0.0 && t > 0.18)
                freq *= 1.0 + shape.vibrato * ease((t - 0.18) / 0.2) * std::sin(TwoPi * 5.0 * t);
            phase += TwoPi * freq / SampleRate;

            double level = ease(t / shape.attack);
            if (t > note.length)
                level *= 1.0 - ease((t - note.length) / shape.release);
            level *= toneLevel;
            toneLevel *= toneStep;
            if (shape.tremolo > 0.0)
                level *= 1.0 - shape.tremolo * (0.5 - 0.5 * std::cos(TwoPi * 5.5 * t));

            double sample = 0.0;
            for (size_t k = 0; k < shape.partials.size(); ++k) {
                const Partial &p = shape.partials[k];
                double a = p.level * partialLevel[k];
                partialLevel[k] *= fadeStep[k];
                if (freq * p.ratio > 0.45 * SampleRate)
                    continue;
                if (shape.brightens && k > 0)
                    a *= std::pow(level, 0.3 * double(k));
                sample += a * std::sin(p.ratio * phase);
            }
            out[first + i] += note.gain * level * sample / norm;
        }
    }
}

// A small Schroeder room: four damped feedback combs into two all-pass filters.
std::vector<double> roomEcho(const std::vector<double> &dry)
{
    const std::array<double, 4> combMs { 29.7, 37.1, 41.1, 43.7 };
    const std::array<double, 2> allPassMs { 5.0, 1.7 };
    std::vector<double> wet(dry.size(), 0.0);
    for (double ms : combMs) {
        const size_t delay = size_t(ms * SampleRate / 1000.0);
        std::vector<double> line(delay, 0.0);
        double damped = 0.0;
        for (size_t i = 0; i < dry.size(); ++i) {
            const double y = line[i % delay];
            damped = 0.7 * y + 0.3 * damped;
            line[i % delay] = dry[i] + 0.72 * damped;
            wet[i] += y / double(combMs.size());
        }
    }
    for (double ms : allPassMs) {
        const size_t delay = size_t(ms * SampleRate / 1000.0);
        std::vector<double> line(delay, 0.0);
        for (size_t i = 0; i < wet.size(); ++i) {
            const double buffered = line[i % delay];
            const double x = wet[i];
            const double y = -0.7 * x + buffered;
            line[i % delay] = x + 0.7 * y;
            wet[i] = y;
        }
    }
    return wet;
}

} // namespace

double pitch(int semitonesFromA4)
{
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

std::vector<double> render(const std::vector<Note> &notes, double peak, double room)
{
    std::vector<double> signal;
    for (const Note &note : notes)
        addNote(signal, note);

    if (room > 0.0) {
        signal.resize(signal.size() + size_t(0.3 * SampleRate), 0.0);
        const std::vector<double> wet = roomEcho(signal);
        for (size_t i = 0; i < signal.size(); ++i)
            signal[i] = (1.0 - room) * signal[i] + room * wet[i];
    }

    double loudest = 0.0;
    for (double s : signal)
        loudest = std::max(loudest, std::abs(s));
    if (loudest > 0.0) {
        for (double &s : signal)
            s *= peak / loudest;
    }

    // Fade the very start and the last 120 ms so the file begins and ends at silence.
    const size_t in = std::min(signal.size(), size_t(0.002 * SampleRate));
    for (size_t i = 0; i < in; ++i)
        signal[i] *= ease(double(i) / double(in));
    const size_t out = std::min(signal.size(), size_t(0.12 * SampleRate));
    for (size_t i = 0; i < out; ++i)
        signal[signal.size() - 1 - i] *= ease(double(i) / double(out));
    return signal;
}

QByteArray waveFile(const std::vector<double> &signal)
{
    const quint32 dataBytes = quint32(signal.size() * 2);
    QByteArray file;
    file.reserve(44 + int(dataBytes));
    auto put32 = [&file](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        file.append(b, 4);
    };
    auto put16 = [&file](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        file.append(b, 2);
    };
    file.append("RIFF", 4);
    put32(36 + dataBytes);
    file.append("WAVE", 4);
    file.append("fmt ", 4);
    put32(16); // size of the format block
    put16(1); // PCM
    put16(1); // mono
    put32(SampleRate);
    put32(SampleRate * 2); // bytes per second
    put16(2); // bytes per sample frame
    put16(16); // bits per sample
    file.append("data", 4);
    put32(dataBytes);
    for (double s : signal) {
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        put16(quint16(qint16(v)));
    }
    return file;
}

} // namespace contentgen
