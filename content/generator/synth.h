// A small additive synthesiser for the program's chimes and jingles.
#pragma once

#include <QByteArray>
#include <vector>

namespace contentgen {

inline constexpr int SampleRate = 44100;

// The tone colour a note is played with.
enum class Voice {
    Bell, // glockenspiel-like partials with a long ring
    Marimba, // woody strike, short ring
    Soft, // rounded sine tone with a gentle swell
    Vibes, // bell tone with a slow tremolo
    Pluck, // harp-like plucked string
    Brass, // warm horn tone that brightens as it swells
    Pad, // slow, detuned chord tone
    Buzz, // mellow low buzz
    Bubble, // sine that slides in pitch
};

// One note of a motif; times in seconds, pitch in hertz.
struct Note
{
    double start;
    double freq;
    double length;
    Voice voice;
    double gain = 1.0;
    double slideTo = 0.0; // end pitch of a slide; 0 keeps the pitch
};

// Frequency of a note given as semitones from A4 (440 Hz).
double pitch(int semitonesFromA4);

// Mixes the notes into a mono signal, adds a little room echo, normalises it to the given peak
// and fades both ends so that no click is heard.
std::vector<double> render(const std::vector<Note> &notes, double peak = 0.6, double room = 0.18);

// The signal as a RIFF/WAVE file: PCM, 16-bit, mono, SampleRate.
QByteArray waveFile(const std::vector<double> &signal);

} // namespace contentgen
