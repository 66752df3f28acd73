/*
 * Keeps one table, for the whole process, from an integer key to an opener callable.
 * registerWindow fills it, isRegistered and open look keys up, and clear empties it.
 */
#include "ActivityRegistry.h"

#include <QHash>

namespace ActivityRegistry {

namespace {
QHash<int, Opener> &openers()
{
    static QHash<int, Opener> table;
    return table;
}
} // namespace

void registerWindow(int buttonIndex, Opener opener)
{
    // A second registration under the same index replaces the first.
    openers().insert(buttonIndex, std::move(opener));
}

bool isRegistered(int buttonIndex)
{
    return openers().contains(buttonIndex);
}

bool open(int buttonIndex)
{
    const auto it = openers().constFind(buttonIndex);
    if (it == openers().constEnd())
        return false;
    const Opener opener = it.value(); // the opener may register windows itself
    opener();
    return true;
}

void clear()
{
    openers().clear();
}

} // namespace ActivityRegistry
