#include "Pictures.h"

#include "FileAccess.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include <memory>

namespace pastimo {

namespace {

// A picture file's bytes in memory with a reader over them, made as loading by file name makes
// one: the format the file's extension names when that reader takes the bytes, else the format
// the bytes show. There is no reader when the file cannot be read or goes on past the bound
// (its beginning would show as a half-drawn picture).
class PictureReader
{
public:
    explicit PictureReader(const QString &path)
    {
        const FileContent file = readFile(path, PictureReadLimit);
        if (!file.wasRead() || file.cut())
            return;
        m_bytes = file.bytes;
        m_buffer.setBuffer(&m_bytes);
        m_buffer.open(QIODevice::ReadOnly);
        m_reader = std::make_unique<QImageReader>(
            &m_buffer, QFileInfo(path).suffix().toLower().toLatin1());
        if (m_reader->canRead())
            return;
        m_buffer.seek(0);
        m_reader = std::make_unique<QImageReader>(&m_buffer);
    }
    QImageReader *reader() const { return m_reader.get(); }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    std::unique_ptr<QImageReader> m_reader;
};

} // namespace

QPixmap readPicture(const QString &path)
{
    const PictureReader picture(path);
    return picture.reader() ? QPixmap::fromImageReader(picture.reader()) : QPixmap();
}

QIcon readIcon(const QString &path)
{
    const PictureReader picture(path);
    QImageReader *const reader = picture.reader();
    QIcon icon;
    if (!reader)
        return icon;
    QImage image;
    // An ".ico" file is walked image by image, one a size; other formats give their images one
    // read after another.
    if (reader->format() == "ico") {
        for (bool more = reader->jumpToImage(0); more; more = reader->jumpToNextImage()) {
            if (reader->read(&image))
                icon.addPixmap(QPixmap::fromImage(image));
        }
    } else {
        while (reader->read(&image))
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace pastimo
