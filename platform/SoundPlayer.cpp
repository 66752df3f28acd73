#include "SoundPlayer.h"

#include <QFile>
#include <alsa/asoundlib.h>
#include <sndfile.h>
#include <vector>

namespace pastimo {

namespace {

// ALSA reports a missing sound card on stderr; the program has nothing to say about that.
void quietAlsa(const char *, int, const char *, int, const char *, ...) { }

struct SndFileCloser
{
    void operator()(SNDFILE *f) const { sf_close(f); }
};

} // namespace

bool SoundPlayer::playBlocking(const QString &path)
{
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> file(
            sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
    if (!file || info.channels < 1 || info.samplerate < 1)
        return false;

    std::vector<short> samples(static_cast<size_t>(info.frames) * info.channels);
    const sf_count_t frames = sf_readf_short(file.get(), samples.data(), info.frames);
    if (frames <= 0)
        return true;

    snd_lib_error_set_handler(quietAlsa);
    snd_pcm_t *pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0)
        return true;
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
                           static_cast<unsigned>(info.channels), static_cast<unsigned>(info.samplerate),
                           1, 200000)
        == 0) {
        const short *p = samples.data();
        snd_pcm_uframes_t left = static_cast<snd_pcm_uframes_t>(frames);
        while (left > 0) {
            snd_pcm_sframes_t n = snd_pcm_writei(pcm, p, left);
            if (n < 0)
                n = snd_pcm_recover(pcm, static_cast<int>(n), 1);
            if (n < 0)
                break;
            p += n * info.channels;
            left -= static_cast<snd_pcm_uframes_t>(n);
        }
        snd_pcm_drain(pcm);
    }
    snd_pcm_close(pcm);
    return true;
}

} // namespace pastimo
