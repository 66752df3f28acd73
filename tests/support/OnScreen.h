#pragma once

// What the screen shows of a window: what was last painted and flushed, not a fresh rendering.
// A test reads it while the program blocks (a wait, a sound) to see what the user sees then.

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace onscreen {

// The window as the screen shows it.
inline QImage onScreen(QWidget *window)
{
    return window->screen()->grabWindow(window->winId()).toImage();
}

// Where a control lies in its window's picture.
inline QRect areaOf(const QWidget *window, const QWidget *control)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

} // namespace onscreen

namespace onscreen {

// A window in sight, white, with a dark control on it that is not shown yet: a test shows the
// control and reads whether the screen shows it.
struct WindowWithNewControl
{
    QWidget window;
    QWidget *control = nullptr;

    explicit WindowWithNewControl(QPoint at)
    {
        window.setGeometry(QRect(at, QSize(240, 160)));
        fill(&window, Qt::white);
        control = new QWidget(&window);
        control->setGeometry(40, 40, 160, 80);
        fill(control, Qt::darkBlue);
        control->hide();
        window.show();
    }
    // What the screen shows where the control lies.
    QImage controlArea() { return onScreen(&window).copy(areaOf(&window, control)); }

private:
    static void fill(QWidget *widget, QColor color)
    {
        widget->setAutoFillBackground(true);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, color);
        widget->setPalette(palette);
    }
};

} // namespace onscreen
