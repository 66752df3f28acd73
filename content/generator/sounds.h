// The program's sound files: welcome and goodbye motifs, the default chime and the answer sounds.
#pragma once

#include "synth.h"

#include <QString>
#include <vector>

namespace contentgen {

struct SoundFile
{
    QString name;
    std::vector<Note> notes;
    double peak = 0.6;
    double room = 0.18;
};

// Every sound file the program ships, in a fixed order.
std::vector<SoundFile> soundFiles();

} // namespace contentgen
