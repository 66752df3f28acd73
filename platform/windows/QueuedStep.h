#pragma once

#include <QObject>

#include <functional>

namespace pastimo {

// A step run once from the event loop, after the events of this turn, however often it is asked
// for before it runs: a look at what has changed, once Qt has taken the changes in.
class QueuedStep
{
public:
    QueuedStep(QObject *context, std::function<void()> step)
        : m_context(context)
        , m_step(std::move(step))
    {
    }

    void ask()
    {
        if (m_queued)
            return;
        m_queued = true;
        QMetaObject::invokeMethod(
            m_context,
            [this] {
                m_queued = false;
                m_step();
            },
            Qt::QueuedConnection);
    }

private:
    QObject *m_context;
    std::function<void()> m_step;
    bool m_queued = false;
};

} // namespace pastimo
