#pragma once

#include "Backup1.h"

// The tests' one way into the backup window besides its controls: its activation step (the
// window is shown without the platform activating it), the folder list moved to a folder as the
// user opens it, and the main button's step where the button is off (a test of the step's own
// refusal).
struct Backup1TestSeam
{
    static void Form_Activate(Backup1 *window) { window->Form_Activate(); }
    static void setDir1Path(Backup1 *window, const QString &path) { window->setDir1Path(path); }
    static void StartBackupOrRestore(Backup1 *window) { window->StartBackupOrRestore(); }
};
