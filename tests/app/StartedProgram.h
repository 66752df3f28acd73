#pragma once

// The whole program started in a test as main() starts it, in the test's own program folder:
// the content files installed, every window registered, the main window loaded and shown.
// Ending it closes every window and forgets the registrations, for the next start.

#include "ActivityRegistry.h"
#include "BackupMenu.h"
#include "FakeHost.h"
#include "ProgramFolder.h"
#include "Registrations.h"
#include "SingleInstance.h"
#include "Startfrm.h"
#include "WindowSteps.h"

#include <QString>

class StartedProgram
{
public:
    StartedProgram()
    {
        pastimo::ProgramFolder::installContent(qEnvironmentVariable("PASTIMO_CONTENT_DIR"));
        registerActivityWindows();
        main = Startfrm::instance();
        main->loadAndShow();
        settle();
    }
    ~StartedProgram()
    {
        pastimo::destroyAllInstances();
        ActivityRegistry::clear();
        BackupMenu::clearUtility();
    }
    StartedProgram(const StartedProgram &) = delete;
    StartedProgram &operator=(const StartedProgram &) = delete;

    TestEnvironment env;
    Startfrm *main = nullptr;
};
