#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace pastimo {

// Holds a window's painting while a step runs that would otherwise paint it part by part: a
// window's first showing, whose activation lets events run between its steps, and the main
// window's hand-over to the activity window that takes its place. The window is painted once,
// when the step is over: at release() or when the hold goes out of scope. A modal window that
// shows meanwhile (a message, a question) ends the hold at once, so that it comes up over the
// window painted, not over an empty frame. A window whose painting is off already is left as
// it is.
class PaintingHold : public QObject
{
public:
    explicit PaintingHold(QWidget *window);
    ~PaintingHold() override;
    PaintingHold(const PaintingHold &) = delete;
    PaintingHold &operator=(const PaintingHold &) = delete;

    // Ends the hold now; the window paints again.
    void release();
    bool holding() const { return m_holding; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    bool m_holding = false;
};

} // namespace pastimo
