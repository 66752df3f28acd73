#include "Registrations.h"

#include "ActivityRegistry.h"

void registerActivityWindows()
{
    // Each activity or tool adds its window here as it is built.
}
