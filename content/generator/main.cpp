// Makes the program's generated content at build time: the sound files, the background pictures,
// the word scrambler's panel pictures, the icon and the birth-year file "Bhday1.FIL".
// Usage: pastimo_contentgen <content folder> [<icon folder>]
// The icon folder receives the icon in the sizes the desktop needs ("Pastimo48.png" ...).

#include "birthyear.h"
#include "cardpictures.h"
#include "icon.h"
#include "panelpictures.h"
#include "pictures.h"
#include "sounds.h"
#include "thoughticon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <cstdio>

namespace {

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "pastimo_contentgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writeImage(const QString &path, const QImage &image, const char *format, int quality = -1)
{
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        std::fprintf(stderr, "pastimo_contentgen: cannot write %s: %s\n", qPrintable(path),
            qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

bool makeFolder(const QString &path)
{
    if (!QDir().mkpath(path)) {
        std::fprintf(stderr, "pastimo_contentgen: cannot create %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: pastimo_contentgen <content folder> [<icon folder>]\n");
        return 2;
    }
    const QDir content(args.at(1));
    if (!makeFolder(content.path()))
        return 1;

    bool ok = true;
    for (const contentgen::SoundFile &sound : contentgen::soundFiles()) {
        const auto signal = contentgen::render(sound.notes, sound.peak, sound.room);
        ok &= writeBytes(content.filePath(sound.name), contentgen::waveFile(signal));
    }
    for (int n = 1; n <= contentgen::PictureCount; ++n) {
        ok &= writeImage(content.filePath(QStringLiteral("WP%1.jpg").arg(n)),
            contentgen::backgroundPicture(n), "jpg", 85);
    }
    ok &= writeImage(
        content.filePath(QStringLiteral("Ap1.bmp")), contentgen::letterTilesPicture(), "bmp");
    ok &= writeImage(
        content.filePath(QStringLiteral("Hmm.bmp")), contentgen::thinkingFacePicture(), "bmp");
    for (int n = 1; n <= contentgen::CardPictureCount; ++n) {
        ok &= writeImage(content.filePath(QStringLiteral("MCard%1.png").arg(n)),
            contentgen::cardPicture(n), "png");
    }
    ok &= writeImage(
        content.filePath(QStringLiteral("MNotice.png")), contentgen::matchNoticePicture(), "png");
    ok &= writeImage(
        content.filePath(QStringLiteral("Pastimo.png")), contentgen::programIcon(256), "png");
    ok &= writeImage(
        content.filePath(QStringLiteral("2.ico")), contentgen::humorousThoughtsIcon(32), "ico");

    {
        // The birth-year texts, from their readable source.
        QFile source(QStringLiteral(PASTIMO_BIRTHYEAR_SOURCE));
        QString error;
        const QByteArray records = source.open(QIODevice::ReadOnly)
            ? contentgen::birthyearFile(source.readAll(), &error)
            : QByteArray();
        if (records.isEmpty()) {
            std::fprintf(stderr, "pastimo_contentgen: %s: %s\n", PASTIMO_BIRTHYEAR_SOURCE,
                qPrintable(error.isEmpty() ? source.errorString() : error));
            ok = false;
        } else {
            ok &= writeBytes(content.filePath(QStringLiteral("Bhday1.FIL")), records);
        }
    }

    if (args.size() == 3) {
        const QDir icons(args.at(2));
        ok &= makeFolder(icons.path());
        for (int size : { 48, 64, 128, 256 }) {
            ok &= writeImage(icons.filePath(QStringLiteral("Pastimo%1.png").arg(size)),
                contentgen::programIcon(size), "png");
        }
    }
    return ok ? 0 : 1;
}
