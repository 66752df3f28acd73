#pragma once

#include <functional>

// The windows the main window and every top toolbar open, by ToolbarButtonIndex (2 to 17), and
// windows that no toolbar button opens, each by a key of its own above the toolbar's twenty
// (the About window's is ToolbarButtons::AboutWindow). Each activity or tool fills in its own
// opener at start-up; a button or menu item whose window is not registered is disabled.
namespace ActivityRegistry {

using Opener = std::function<void()>;

void registerWindow(int buttonIndex, Opener opener);
bool isRegistered(int buttonIndex);
// Runs the opener; returns false when nothing is registered for the index.
bool open(int buttonIndex);
void clear();

} // namespace ActivityRegistry
