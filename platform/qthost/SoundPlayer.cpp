/*
 * Turns wave files (read through libsndfile) and a tone made here into interleaved 16-bit samples,
 * and plays them. Every sound goes through play, which hands it to a test's listener when one is
 * set, otherwise to ALSA's default device. playOnAlsa opens the device, sets its format, writes
 * until every frame is taken, then drains, so a call returns only after the sound has ended.
 */
#include "SoundPlayer.h"

#include "FileAccess.h"

#include <QFile>
#include <alsa/asoundlib.h>
#include <sndfile.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace pastimo {

namespace {

// ALSA reports a missing sound card on stderr; the program has nothing to say about that.
void quietAlsa(const char *, int, const char *, int, const char *, ...) { }

// Lets a unique_ptr close the file through sf_close on every return from readWave.
struct SndFileCloser
{
    void operator()(SNDFILE *f) const { sf_close(f); }
};

// The listener a test put in ALSA's place, if any.
std::function<void(const WaveData &)> &output()
{
    // A function-local static, so it starts empty (ALSA) and every call shares the one setOutput
    // left.
    static std::function<void(const WaveData &)> current;
    return current;
}

// The beep: 880 Hz for 160 ms at a third of full scale, faded in and out over 8 ms.
constexpr int BeepRate = 44100;
constexpr double BeepFrequency = 880.0;
constexpr double BeepSeconds = 0.16;
constexpr double BeepFadeSeconds = 0.008;
constexpr double BeepLevel = 0.33;

} // namespace

std::optional<WaveData> SoundPlayer::readWave(const QString &path)
{
    // Only a regular file is opened: a named pipe in its place would stop the program.
    if (!isRegularFile(path))
        return std::nullopt;
    SF_INFO info {};
    std::unique_ptr<SNDFILE, SndFileCloser> file(
        sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
    // A negative frame count is refused before it is multiplied into a buffer size.
    if (!file || info.channels < 1 || info.samplerate < 1 || info.frames < 0)
        return std::nullopt;
    WaveData wave;
    wave.channels = info.channels;
    wave.sampleRate = info.samplerate;
    // Room for every frame of every channel: 1000 stereo frames take 2000 samples.
    wave.samples.resize(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    const sf_count_t frames = sf_readf_short(file.get(), wave.samples.data(), info.frames);
    // Cut to the frames actually read; a negative count from a read error leaves no samples, which
    // play then ignores.
    wave.samples.resize(static_cast<size_t>(qMax<sf_count_t>(frames, 0)) * info.channels);
    return wave;
}

WaveData SoundPlayer::beepTone()
{
    WaveData wave;
    wave.sampleRate = BeepRate;
    // 44100 × 0.16 gives 7056 samples, and the fade takes 352 of them.
    const int count = int(BeepRate * BeepSeconds);
    const int fade = int(BeepRate * BeepFadeSeconds);
    wave.samples.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        // The level rises from 0 over the first 352 samples and falls back to 0 at the last
        // sample, so both ends start and stop at silence.
        const double edge = std::min({ 1.0, double(i) / fade, double(count - 1 - i) / fade });
        const double value = std::sin(2.0 * std::numbers::pi * BeepFrequency * i / BeepRate);
        // The peak comes to about 10813 of the 32767 a 16-bit sample can hold.
        wave.samples[size_t(i)] = qint16(std::lround(value * edge * BeepLevel * 32767.0));
    }
    return wave;
}

bool SoundPlayer::playBlocking(const QString &path)
{
    const std::optional<WaveData> wave = readWave(path);
    if (!wave)
        return false;
    play(*wave);
    return true;
}

void SoundPlayer::beep()
{
    play(beepTone());
}

void SoundPlayer::setOutput(Output listener)
{
    output() = std::move(listener);
}

void SoundPlayer::play(const WaveData &wave)
{
    if (wave.samples.empty())
        return;
    // A listener set by a test takes every sound, and then ALSA is never opened.
    if (output())
        output()(wave);
    else
        playOnAlsa(wave);
}

bool SoundPlayer::playOnAlsa(const WaveData &wave, const char *device)
{
    if (wave.channels < 1 || wave.sampleRate < 1 || wave.frames() < 1)
        return false;
    // Set before the device is opened, so a missing card's messages are silenced too.
    snd_lib_error_set_handler(quietAlsa);
    snd_pcm_t *pcm = nullptr;
    if (snd_pcm_open(&pcm, device, SND_PCM_STREAM_PLAYBACK, 0) < 0)
        return false;
    bool played = false;
    // Resampling is allowed (the 1), and latency is 200000 microseconds, a fifth of a second.
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
            static_cast<unsigned>(wave.channels), static_cast<unsigned>(wave.sampleRate), 1, 200000)
        == 0) {
        const qint16 *p = wave.samples.data();
        auto left = static_cast<snd_pcm_uframes_t>(wave.frames());
        while (left > 0) {
            snd_pcm_sframes_t n = snd_pcm_writei(pcm, p, left);
            // An underrun or suspend is recovered quietly; when recovery fails too, writing stops.
            if (n < 0)
                n = snd_pcm_recover(pcm, static_cast<int>(n), 1);
            if (n < 0)
                break;
            // n counts frames, so the pointer moves on by n times the channels in samples.
            p += n * wave.channels;
            left -= static_cast<snd_pcm_uframes_t>(n);
        }
        // True only when every frame was taken; the device is drained even after a failed write.
        played = left == 0;
        snd_pcm_drain(pcm);
    }
    snd_pcm_close(pcm);
    return played;
}

} // namespace pastimo
