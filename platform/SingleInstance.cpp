#include "SingleInstance.h"

#include <QHash>

namespace pastimo {

namespace {

QHash<void *, std::function<void()>> &resets()
{
    static QHash<void *, std::function<void()>> all;
    return all;
}

} // namespace

void registerInstanceReset(void *key, std::function<void()> reset)
{
    resets().insert(key, std::move(reset));
}

void forgetInstanceReset(void *key)
{
    resets().remove(key);
}

void destroyAllInstances()
{
    // A window's destructor may drop another window: take them one at a time.
    while (!resets().isEmpty()) {
        const auto it = resets().begin();
        const std::function<void()> reset = it.value();
        resets().erase(it);
        reset();
    }
}

int showModal(QDialog *window, const std::function<void()> &load)
{
    if (load)
        load();
    return window->exec();
}

} // namespace pastimo
