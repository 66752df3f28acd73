#include "FailingWrites.h"

#include <QFile>
#include <QFileDevice>

using namespace pastimo;

FailingDevice::FailingDevice(QIODevice *target, qint64 capacity)
    : m_target(target)
    , m_capacity(capacity)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 FailingDevice::readData(char *, qint64)
{
    return -1;
}

qint64 FailingDevice::writeData(const char *data, qint64 size)
{
    const qint64 room = qMax<qint64>(0, m_capacity - m_written);
    if (room == 0 || !m_target) {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
    const qint64 passed = m_target->write(data, qMin(size, room));
    if (passed < 0)
        return -1;
    m_written += passed;
    return passed;
}

FailingWrites::FailingWrites(qint64 afterBytes)
    : m_afterBytes(afterBytes)
{
    setSaveFilter(this);
}

FailingWrites::FailingWrites(Stage stage)
    : m_stage(stage)
{
    setSaveFilter(this);
}

FailingWrites::~FailingWrites()
{
    setSaveFilter(nullptr);
}

bool FailingWrites::allowOpen()
{
    ++m_attempts;
    return m_afterBytes >= 0 || m_stage != AtOpen;
}

std::unique_ptr<QIODevice> FailingWrites::wrap(QIODevice *saveFile)
{
    if (m_afterBytes < 0)
        return nullptr;
    return std::make_unique<FailingDevice>(saveFile, m_afterBytes);
}

bool FailingWrites::allowCommit()
{
    return m_afterBytes >= 0 || m_stage != AtCommit;
}

ReadOnlyFolder::ReadOnlyFolder(const QString &path)
    : m_path(path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Can this process still create a file there?
    QFile probe(path + QStringLiteral("/.write-probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        m_seam = std::make_unique<FailingWrites>(FailingWrites::AtOpen);
    }
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    m_seam.reset();
    QFile::setPermissions(
        m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
