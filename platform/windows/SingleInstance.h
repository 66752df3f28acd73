#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

namespace pastimo {

// Every single instance made so far can be dropped at once (tests start each case afresh).
void registerInstanceReset(void *key, std::function<void()> reset);
void forgetInstanceReset(void *key);
void destroyAllInstances();

// One instance per window type, created on first use and kept; closing a window hides it and
// its fields outlive the closing. A window derives from it and lets it build the window:
//
//   class Form25 : public ChromeWindow, public pastimo::SingleInstance<Form25>
//   {
//       friend class pastimo::SingleInstance<Form25>;
//       Form25(); // private: only instance() makes it
//   };
//
// Tests drop the window with destroyInstance() (or every window with destroyAllInstances()).
template <class Window> class SingleInstance
{
public:
    static Window *instance()
    {
        if (!s_instance) {
            s_instance = new Window;
            registerInstanceReset(&s_instance, [] { destroyInstance(); });
        }
        return s_instance;
    }
    // Whether the window has been made (and not dropped since).
    static bool hasInstance() { return !s_instance.isNull(); }
    static void destroyInstance()
    {
        forgetInstanceReset(&s_instance);
        delete s_instance.data();
        s_instance = nullptr;
    }

private:
    static inline QPointer<Window> s_instance;
};

// Shows a modal tool window of the program: its load step (Form_Load, when it has one), then
// it runs until it is closed. Returns the dialog's result. The window is laid out, sized and
// placed (where it has no place of its own, as Qt places a dialog) before its native window is
// made, so the X server makes and maps it whole.
int showModal(QDialog *window, const std::function<void()> &load = {});

// The same for a single-instance tool window: `pastimo::showModal<Form2>()`.
template <class Window> int showModal()
{
    Window *window = Window::instance();
    if constexpr (requires { window->Form_Load(); })
        return showModal(window, [window] { window->Form_Load(); });
    else
        return showModal(window);
}

// A dialog without a parent widget belongs to the window that is active when it opens: the
// window manager keeps it above that window and minimizes the two together, so a minimized
// modal dialog never leaves its blocked owner on the screen without it. The native window is
// made for that, once the dialog is laid out, sized and placed.
void setOwnerWindow(QDialog *window);

} // namespace pastimo
