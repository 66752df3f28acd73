#pragma once

#include <QString>

namespace pastimo {

// Plays wave data through ALSA and returns only when it has been heard to its end.
class SoundPlayer
{
public:
    // Plays the file; returns false when it cannot be read. With no audio device nothing is
    // heard and the call still succeeds.
    static bool playBlocking(const QString &path);
};

} // namespace pastimo
