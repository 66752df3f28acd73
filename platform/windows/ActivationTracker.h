#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace pastimo {

// A window of the program with an activation step. The step runs when the window becomes the
// program's active window coming from another of the program's own windows (its first showing,
// the close of one of our modal windows) — not when a message box or input box closes and not
// when the user comes back from another program.
class ActivatableWindow
{
public:
    ActivatableWindow();
    virtual ~ActivatableWindow() = default;
    virtual void Form_Activate() = 0;
    // Forgets that this window was the active one, so that its next activation runs the step
    // (used when the window is unloaded and loaded again).
    void resetActivation();
};

// Watches window activation application-wide and runs activation steps by the rule above.
class ActivationTracker : public QObject
{
public:
    static ActivationTracker &instance();
    // The window that was last active among the program's own windows.
    QWidget *lastOwnWindow() const { return m_last; }
    // Runs the rule for a window becoming active (also used by tests on platforms that do not
    // activate windows by themselves). While a showing or hiding waits for the window manager,
    // the rule is run once the wait has ended (WindowManagerWait.h).
    void windowActivated(QWidget *window);
    void forget(QWidget *window);

    // Marks a plain window (a splash window) as one of the program's own.
    static void markOwn(QWidget *window);
    static bool isOwn(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ActivationTracker();
    // Whether an activation the platform reports for a window is a late one: the program has
    // made another of its windows active since, and that window is still shown.
    bool isLate(const QWidget *window) const;
    void platformActivated(QWidget *window);
    void activate(QWidget *window);
    QPointer<QWidget> m_last;
    // The window that was the last active one before m_last.
    QPointer<QWidget> m_previous;
};

} // namespace pastimo
