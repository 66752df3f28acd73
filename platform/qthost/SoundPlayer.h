#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

struct SoundPlayerTestSeam;

namespace pastimo {

// Sound ready for the output: interleaved 16-bit samples.
struct WaveData
{
    int channels = 1;
    int sampleRate = 0;
    std::vector<qint16> samples;

    qint64 frames() const { return channels > 0 ? qint64(samples.size()) / channels : 0; }
};

// Plays the program's sounds through ALSA and returns only when they have been heard to the
// end: wave files, and the beep, a short tone made here (the desktop's own bell is silent on
// most Linux desktops). With no audio device nothing is heard and nothing fails.
class SoundPlayer
{
public:
    // Plays the file; returns false when it cannot be read as wave data.
    static bool playBlocking(const QString &path);
    // Plays the beep tone.
    static void beep();

private:
    // The tests put a listener in the output's place and play on devices of their choosing.
    friend struct ::SoundPlayerTestSeam;

    // The wave data of a file; no value when it cannot be read.
    static std::optional<WaveData> readWave(const QString &path);
    // The beep: a short tone with soft edges, so it does not click.
    static WaveData beepTone();

    // Where every sound goes: ALSA's default device, unless a test has put a listener here
    // (an empty function puts ALSA back).
    using Output = std::function<void(const WaveData &)>;
    static void setOutput(Output output);
    // Plays wave data on an ALSA device, blocking until it has been played; false when nothing
    // was heard (no such device, or it took no sound), which is no failure of the caller's.
    static bool playOnAlsa(const WaveData &wave, const char *device = "default");

    static void play(const WaveData &wave);
};

} // namespace pastimo
