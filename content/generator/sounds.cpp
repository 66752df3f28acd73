#include "sounds.h"

namespace contentgen {

namespace {

// Note names as semitones from A4, so that the motifs read like music.
enum Semitone : int {
    C3 = -21,
    C4 = -9,
    E4 = -5,
    F4 = -4,
    G4 = -2,
    Ab4 = -1,
    A4 = 0,
    B4 = 2,
    C5 = 3,
    Cs5 = 4,
    D5 = 5,
    Eb5 = 6,
    E5 = 7,
    F5 = 8,
    Fs5 = 9,
    G5 = 10,
    Gs5 = 11,
    Ab5 = 11,
    A5 = 12,
    B5 = 14,
    C6 = 15,
    Cs6 = 16,
    D6 = 17,
    Eb6 = 18,
    E6 = 19,
    G6 = 22,
    A6 = 24,
    C7 = 27,
};

Note note(double start, int tone, double length, Voice voice, double gain = 1.0)
{
    return { start, pitch(tone), length, voice, gain };
}

// Notes one after another, each `step` seconds after the last; the last one rings for `last`.
void run(std::vector<Note> &notes, Voice voice, std::initializer_list<int> tones, double start,
    double step, double length, double last, double gain = 1.0)
{
    size_t i = 0;
    for (int tone : tones) {
        const bool final = ++i == tones.size();
        notes.push_back(note(start, tone, final ? last : length, voice, gain));
        start += step;
    }
}

// Notes sounding together.
void chord(std::vector<Note> &notes, Voice voice, std::initializer_list<int> tones, double start,
    double length, double gain = 1.0)
{
    for (int tone : tones)
        notes.push_back(note(start, tone, length, voice, gain));
}

std::vector<SoundFile> welcomeSounds()
{
    std::vector<SoundFile> list(8);
    // Bell arpeggio up a C major chord.
    run(list[0].notes, Voice::Bell, { C5, E5, G5, C6 }, 0.0, 0.1, 0.35, 0.35);
    // Marimba climbing a pentatonic scale, landing on an octave.
    run(list[1].notes, Voice::Marimba, { G4, A4, C5, D5, E5 }, 0.0, 0.07, 0.2, 0.2);
    list[1].notes.push_back(note(0.35, G5, 0.35, Voice::Marimba));
    list[1].notes.push_back(note(0.35, G4, 0.35, Voice::Marimba, 0.4));
    // Three soft chords rising to C major with a bell on top.
    chord(list[2].notes, Voice::Pad, { F4, A4, C5 }, 0.0, 0.18, 0.7);
    chord(list[2].notes, Voice::Pad, { G4, B4, D5 }, 0.18, 0.18, 0.7);
    chord(list[2].notes, Voice::Pad, { C5, E5, G5 }, 0.36, 0.3, 0.7);
    list[2].notes.push_back(note(0.36, C6, 0.3, Voice::Bell, 0.8));
    // Rising fifths on bells over a soft low D.
    run(list[3].notes, Voice::Bell, { D5, A5, D6 }, 0.0, 0.15, 0.4, 0.35);
    list[3].notes.push_back(note(0.0, D5 - 12, 0.55, Voice::Soft, 0.45));
    // A soft A major arpeggio opening into a vibraphone chord.
    run(list[4].notes, Voice::Soft, { A4, Cs5, E5 }, 0.0, 0.1, 0.16, 0.16, 0.8);
    chord(list[4].notes, Voice::Vibes, { E5, A5, Cs6 }, 0.3, 0.35);
    // A harp run up the C major scale.
    run(list[5].notes, Voice::Pluck, { C5, D5, E5, F5, G5, A5, B5, C6 }, 0.0, 0.055, 0.3, 0.35);
    // Vibraphone climbing an E major chord.
    run(list[6].notes, Voice::Vibes, { E5, Gs5, B5, E6 }, 0.0, 0.12, 0.35, 0.3);
    // A quick sparkle of high bells over a soft C major chord.
    run(list[7].notes, Voice::Bell, { C6, D6, E6, G6, A6, C7 }, 0.05, 0.045, 0.2, 0.35, 0.7);
    chord(list[7].notes, Voice::Pad, { C4, E4, G4, C5 }, 0.0, 0.45, 0.4);
    for (int i = 0; i < 8; ++i)
        list[i].name = QStringLiteral("Start%1.wa1").arg(i + 1);
    return list;
}

std::vector<SoundFile> goodbyeSounds()
{
    std::vector<SoundFile> list(11);
    // Bells falling down a C major chord.
    run(list[0].notes, Voice::Bell, { C6, G5, E5, C5 }, 0.0, 0.12, 0.35, 0.35);
    // Marimba stepping down a pentatonic scale onto a low octave.
    run(list[1].notes, Voice::Marimba, { E6, D6, C6, A5 }, 0.0, 0.08, 0.2, 0.2);
    chord(list[1].notes, Voice::Marimba, { C5, G5 }, 0.32, 0.35);
    // A soft falling fifth, "bye-bye", doubled by a quiet bell.
    run(list[2].notes, Voice::Soft, { G5, C5 }, 0.0, 0.28, 0.22, 0.3);
    run(list[2].notes, Voice::Bell, { G5, C5 }, 0.0, 0.28, 0.3, 0.3, 0.35);
    list[2].peak = 0.5;
    // A harp falling down an F major chord.
    run(list[3].notes, Voice::Pluck, { F5 + 12, C6, A5, F5 }, 0.0, 0.1, 0.35, 0.4);
    // A soft tone running down the C major scale.
    run(list[4].notes, Voice::Soft, { C6, B5, A5, G5, F5, E5, D5, C5 }, 0.0, 0.06, 0.08, 0.3, 0.9);
    // Three soft chords settling down to a low C major.
    chord(list[5].notes, Voice::Pad, { C5, E5, G5 }, 0.0, 0.2, 0.7);
    chord(list[5].notes, Voice::Pad, { G4, B4, D5 }, 0.2, 0.2, 0.7);
    chord(list[5].notes, Voice::Pad, { C4, E4, G4 }, 0.4, 0.3, 0.7);
    // A clock-tower phrase that ends on a low bell.
    run(list[6].notes, Voice::Bell, { E5, C5, D5, G4 }, 0.0, 0.16, 0.3, 0.3);
    // Vibraphone falling down a D major chord.
    run(list[7].notes, Voice::Vibes, { D6, A5, Fs5, D5 }, 0.0, 0.11, 0.3, 0.35);
    // Two falling pairs on marimba with a soft echo below.
    run(list[8].notes, Voice::Marimba, { A5, F5 }, 0.0, 0.12, 0.2, 0.2);
    run(list[8].notes, Voice::Marimba, { G5, C5 }, 0.3, 0.14, 0.2, 0.35);
    list[8].notes.push_back(note(0.44, C4, 0.3, Voice::Soft, 0.4));
    // A tone sliding down an octave onto a soft bell.
    list[9].notes.push_back({ 0.0, pitch(C6), 0.35, Voice::Bubble, 0.7, pitch(C5) });
    list[9].notes.push_back(note(0.36, C5, 0.35, Voice::Bell, 0.9));
    list[9].peak = 0.48;
    // Bells falling through A flat major, settling on a warm chord.
    run(list[10].notes, Voice::Bell, { Eb6, C6, Ab5, Eb5 }, 0.0, 0.08, 0.3, 0.3, 0.8);
    chord(list[10].notes, Voice::Pad, { Ab4 - 12, Eb5 - 12, Ab4 }, 0.3, 0.3, 0.6);
    for (int i = 0; i < 11; ++i)
        list[i].name = QStringLiteral("GEnd%1.wa1").arg(i + 1);
    return list;
}

// The answer sounds a user can choose in the sound settings.
std::vector<SoundFile> answerSounds()
{
    std::vector<SoundFile> list(6);
    list[0].name = QStringLiteral("Chime.wav");
    run(list[0].notes, Voice::Bell, { G5, C6, E6 }, 0.0, 0.06, 0.45, 0.45);

    list[1].name = QStringLiteral("Ding.wav");
    list[1].notes.push_back(note(0.0, A5, 0.5, Voice::Bell));
    list[1].notes.push_back(note(0.0, A4, 0.4, Voice::Soft, 0.25));
    list[1].peak = 0.5;

    list[2].name = QStringLiteral("Fanfare.wav");
    run(list[2].notes, Voice::Brass, { G4, C5, E5 }, 0.0, 0.1, 0.08, 0.08);
    chord(list[2].notes, Voice::Brass, { C5, E5, G5 }, 0.3, 0.45);

    list[3].name = QStringLiteral("Bloop.wav");
    list[3].notes.push_back({ 0.0, 300.0, 0.12, Voice::Bubble, 1.0, 700.0 });
    list[3].peak = 0.5;
    list[3].room = 0.1;

    list[4].name = QStringLiteral("Buzzer.wav");
    list[4].notes.push_back({ 0.0, pitch(C3), 0.4, Voice::Buzz, 1.0, pitch(C3) * 0.95 });
    list[4].peak = 0.45;
    list[4].room = 0.08;

    list[5].name = QStringLiteral("Tada.wav");
    list[5].notes.push_back(note(0.0, B4, 0.06, Voice::Brass, 0.7));
    chord(list[5].notes, Voice::Brass, { C5, E5, G5 }, 0.1, 0.55);
    list[5].notes.push_back(note(0.1, C6, 0.5, Voice::Bell, 0.5));
    return list;
}

} // namespace

std::vector<SoundFile> soundFiles()
{
    std::vector<SoundFile> all = welcomeSounds();
    for (SoundFile &s : goodbyeSounds())
        all.push_back(std::move(s));

    SoundFile fallback;
    fallback.name = QStringLiteral("Default.wa1");
    run(fallback.notes, Voice::Bell, { E5, C5 }, 0.0, 0.22, 0.3, 0.4);
    all.push_back(std::move(fallback));

    for (SoundFile &s : answerSounds())
        all.push_back(std::move(s));
    return all;
}

} // namespace contentgen
