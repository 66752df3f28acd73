// The content that ships: every sound and picture the program opens by name is there and usable,
// and the files kept in the source tree keep their line ends.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QtEndian>
#include <QtTest>

namespace {

QDir contentDir()
{
    return QDir(qEnvironmentVariable("PASTIMO_CONTENT_DIR"));
}

QStringList soundNames()
{
    QStringList names { QStringLiteral("Default.wa1") };
    for (int n = 1; n <= 8; ++n)
        names << QStringLiteral("Start%1.wa1").arg(n);
    for (int n = 1; n <= 11; ++n)
        names << QStringLiteral("GEnd%1.wa1").arg(n);
    names << contentDir().entryList({ QStringLiteral("*.wav") }, QDir::Files, QDir::Name);
    return names;
}

quint16 u16(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 u32(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

} // namespace

class TestContent : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("PASTIMO_CONTENT_DIR"), "PASTIMO_CONTENT_DIR not set");
        QVERIFY2(contentDir().exists(), qPrintable(contentDir().path()));
    }

    // The sound settings offer the user a handful of ".wav" files, each name short enough for
    // the 18 characters a sound setting can hold.
    void answerSoundsToChooseFrom()
    {
        const QStringList waves
            = contentDir().entryList({ QStringLiteral("*.wav") }, QDir::Files, QDir::Name);
        QVERIFY2(waves.size() >= 5, qPrintable(waves.join(' ')));
        for (const QString &name : waves)
            QVERIFY2(name.size() <= 18, qPrintable(name));
    }

    // Every sound is a plain PCM wave that starts and ends in silence, is heard and not clipped.
    void soundsArePlayableWaves_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : soundNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void soundsArePlayableWaves()
    {
        QFETCH(QString, name);
        QFile file(contentDir().filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        const QByteArray b = file.readAll();
        QVERIFY(b.size() > 44);
        QCOMPARE(b.left(4), QByteArray("RIFF"));
        QCOMPARE(u32(b, 4), quint32(b.size() - 8));
        QCOMPARE(b.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u16(b, 20), quint16(1)); // PCM
        QCOMPARE(u16(b, 22), quint16(1)); // mono
        const quint32 rate = u32(b, 24);
        QVERIFY(rate == 22050 || rate == 44100);
        QCOMPARE(u16(b, 34), quint16(16));
        QCOMPARE(b.mid(36, 4), QByteArray("data"));
        const quint32 bytes = u32(b, 40);
        QCOMPARE(bytes, quint32(b.size() - 44));

        const int count = int(bytes / 2);
        const double seconds = double(count) / rate;
        QVERIFY2(seconds > 0.3 && seconds < 2.0, qPrintable(QString::number(seconds)));
        int peak = 0;
        for (int i = 0; i < count; ++i)
            peak = std::max(peak, std::abs(int(qint16(u16(b, 44 + 2 * i)))));
        QVERIFY2(peak > 3000 && peak < 32000, qPrintable(QString::number(peak)));
        QVERIFY(std::abs(qint16(u16(b, 44))) < 200);
        QVERIFY(std::abs(qint16(u16(b, 44 + 2 * (count - 1)))) < 200);
    }

    // The background pictures WP1 to WP16 load at full size and are all different; the default
    // one of the About window is among them.
    void backgroundPictures()
    {
        QSet<QByteArray> seen;
        for (int n = 1; n <= 16; ++n) {
            const QString name = QStringLiteral("WP%1.jpg").arg(n);
            const QImage image(contentDir().filePath(name));
            QVERIFY2(!image.isNull(), qPrintable(name));
            QCOMPARE(image.size(), QSize(1024, 768));
            const QImage thumb = image.scaled(16, 12).convertToFormat(QImage::Format_RGB32);
            const QByteArray key(
                reinterpret_cast<const char *>(thumb.constBits()), thumb.sizeInBytes());
            QVERIFY2(!seen.contains(key), qPrintable(name + " repeats another picture"));
            seen.insert(key);
        }
    }

    // The files kept in the program folder have the line ends they ship with, in any checkout:
    // the data files CR LF throughout (the readers and the byte-for-byte saves rely on it), the
    // help pages LF.
    void lineEndsAsShipped_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList kept = contentDir().entryList(
            { QStringLiteral("*.fil"), QStringLiteral("*.htm") }, QDir::Files, QDir::Name);
        QVERIFY(kept.size() > 20);
        for (const QString &name : kept)
            QTest::newRow(qPrintable(name)) << name;
    }
    void lineEndsAsShipped()
    {
        QFETCH(QString, name);
        QFile file(contentDir().filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const qsizetype lineFeeds = bytes.count('\n');
        if (name.endsWith(QLatin1String(".htm"))) {
            QVERIFY(lineFeeds > 0);
            QCOMPARE(bytes.count('\r'), 0);
        } else {
            QCOMPARE(bytes.count("\r\n"), lineFeeds);
            QCOMPARE(bytes.count('\r'), lineFeeds);
        }
    }

    // The program icon is a square picture with a transparent surround.
    void programIcon()
    {
        const QImage icon(contentDir().filePath(QStringLiteral("Pastimo.png")));
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), QSize(256, 256));
        QVERIFY(icon.hasAlphaChannel());
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(128, 128)), 255);
    }
};

QTEST_MAIN(TestContent)
#include "tst_content.moc"
