// Pictures are read through the program's one file path: a picture file shows, and whatever
// stands in its place that is no readable picture (nothing, a folder, a named pipe, a file past
// the bound, bytes that are no picture) gives no picture at once, as a missing one does.
#include "FakeHost.h"
#include "FedPipe.h"
#include "Pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

using namespace pastimo;

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    // A picture file shows at its size, also when its extension names another format; anything
    // else in its place gives a null picture and a null icon, a pipe without being waited on.
    void pictureOrNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        QTest::newRow("bitmap") << "file"
                                << "Ap1.bmp" << true;
        QTest::newRow("png named as a bitmap") << "png as bmp"
                                               << "Hmm.bmp" << true;
        QTest::newRow("jpeg, name in capitals") << "file"
                                                << "WP7.JPG" << true;
        QTest::newRow("missing") << "missing"
                                 << "WP7.jpg" << false;
        QTest::newRow("folder") << "folder"
                                << "WP7.jpg" << false;
        QTest::newRow("named pipe") << "pipe"
                                    << "WP7.jpg" << false;
        QTest::newRow("no picture") << "garbage"
                                    << "WP7.jpg" << false;
        QTest::newRow("longer than the bound") << "huge"
                                               << "WP7.jpg" << false;
    }
    void pictureOrNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, shown);
        TestEnvironment env;
        const QString path = QDir(env.folder()).filePath(name);
        const QByteArray format = QFileInfo(name).suffix().toLower().toLatin1();
        std::unique_ptr<FedPipe> pipe;
        if (kind == QLatin1String("file")) {
            env.writeFile(name, pictureBytes(format.constData()));
        } else if (kind == QLatin1String("png as bmp")) {
            env.writeFile(name, pictureBytes("PNG"));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(env.folder()).mkdir(name));
        } else if (kind == QLatin1String("pipe")) {
            pipe = std::make_unique<FedPipe>(path, pictureBytes("JPG"));
            QVERIFY(pipe->made());
        } else if (kind == QLatin1String("garbage")) {
            env.writeFile(name, QByteArray("This is no picture at all.\r\n"));
        } else if (kind == QLatin1String("huge")) {
            // A picture with a long tail, kept sparse on the disk.
            env.writeFile(name, pictureBytes("JPG"));
            QVERIFY(QFile::resize(path, PictureReadLimit + 1));
        }

        const QPixmap picture = readPicture(path);
        QCOMPARE(!picture.isNull(), shown);
        if (shown)
            QCOMPARE(picture.size(), QSize(8, 6));
        const QIcon icon = readIcon(path);
        QCOMPARE(!icon.isNull(), shown);
    }

    // An icon file and a single picture each give an icon of their own size.
    void iconsKeepTheirSizes()
    {
        TestEnvironment env;
        env.writeFile(QStringLiteral("2.ico"), pictureBytes("ICO", QSize(32, 32)));
        env.writeFile(QStringLiteral("Pastimo.png"), pictureBytes("PNG", QSize(48, 48)));
        const QIcon thoughts = readIcon(QDir(env.folder()).filePath(QStringLiteral("2.ico")));
        QCOMPARE(thoughts.availableSizes(), QList<QSize>({ QSize(32, 32) }));
        const QIcon program = readIcon(QDir(env.folder()).filePath(QStringLiteral("Pastimo.png")));
        QCOMPARE(program.availableSizes(), QList<QSize>({ QSize(48, 48) }));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
