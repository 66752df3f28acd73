#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <cstdlib>

// A window's control (or menu command) found by its objectName, as a user finds it by what it
// is; a misspelled name ends the test with the name it looked for.
template <class Control> Control *control(const QWidget *window, const QString &name)
{
    Control *found = window->findChild<Control *>(name);
    if (!found)
        qFatal("%s has no control named %s", qPrintable(window->objectName()), qPrintable(name));
    return found;
}
