#include "FailingWrites.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

using namespace pastimo;

FailingDevice::FailingDevice(QIODevice *target, qint64 capacity, OpenMode mode, qint64 *used)
    : m_target(target)
    , m_capacity(capacity)
    , m_used(used)
{
    open(mode | QIODevice::Unbuffered);
}

qint64 FailingDevice::readData(char *data, qint64 maxSize)
{
    const qint64 room = qMax<qint64>(0, m_capacity - m_written);
    if (room == 0 || !m_target) {
        setErrorString(QStringLiteral("Input/output error"));
        return -1;
    }
    const qint64 got = m_target->read(data, qMin(maxSize, room));
    if (got > 0)
        m_written += got;
    return got;
}

qint64 FailingDevice::writeData(const char *data, qint64 size)
{
    // Writing nothing takes no room, as on a full disk.
    if (size == 0)
        return 0;
    const qint64 room = qMax<qint64>(0, m_capacity - m_written);
    if (room == 0 || !m_target) {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
    const qint64 passed = m_target->write(data, qMin(size, room));
    if (passed < 0)
        return -1;
    m_written += passed;
    if (m_used)
        *m_used += passed;
    return passed;
}

FailingWrites::FailingWrites(qint64 afterBytes, Room room)
    : m_afterBytes(afterBytes)
    , m_room(room)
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
    if (m_room == AcrossSaves)
        return std::make_unique<FailingDevice>(
            saveFile, m_afterBytes - m_used, QIODevice::WriteOnly, &m_used);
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

FailingReads::FailingReads(const QString &bareName, qint64 afterBytes)
    : m_name(bareName)
    , m_afterBytes(afterBytes)
{
    setReadFilter(this);
}

FailingReads::~FailingReads()
{
    setReadFilter(nullptr);
}

std::unique_ptr<QIODevice> FailingReads::wrap(const QString &path, QIODevice *file)
{
    if (!m_name.isEmpty() && QFileInfo(path).fileName().compare(m_name, Qt::CaseInsensitive) != 0)
        return nullptr;
    return std::make_unique<FailingDevice>(file, m_afterBytes, QIODevice::ReadOnly);
}

CountingReads::CountingReads()
{
    setReadFilter(this);
}

CountingReads::~CountingReads()
{
    setReadFilter(nullptr);
}

std::unique_ptr<QIODevice> CountingReads::wrap(const QString &, QIODevice *)
{
    ++reads;
    return nullptr;
}
