// The matching game's generated pictures: fifty different card faces and the match notice, each
// a picture with something drawn on it.
#include <QDir>
#include <QImage>
#include <QSet>
#include <QtTest>

namespace {

QDir contentDir()
{
    return QDir(qEnvironmentVariable("PASTIMO_CONTENT_DIR"));
}

// The share of pixels that are drawn (not transparent).
double coverage(const QImage &image)
{
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) > 128;
    return double(drawn) / (image.width() * image.height());
}

} // namespace

class TestCardPictures : public QObject
{
    Q_OBJECT
private slots:
    // Pictures 1 to 50 are square, fill a good part of the card, and no two are alike even at
    // the size a card shows them.
    void fiftyDifferentCards()
    {
        QSet<QByteArray> seen;
        for (int n = 1; n <= 50; ++n) {
            const QString name = QStringLiteral("MCard%1.png").arg(n);
            QImage image(contentDir().filePath(name));
            QVERIFY2(!image.isNull(), qPrintable(name));
            QCOMPARE(image.width(), image.height());
            const double c = coverage(image.convertToFormat(QImage::Format_ARGB32));
            QVERIFY2(c > 0.1 && c < 0.95, qPrintable(name + QString::number(c)));
            const QImage small
                = image.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_ARGB32);
            const QByteArray bytes(
                reinterpret_cast<const char *>(small.constBits()), small.sizeInBytes());
            QVERIFY2(!seen.contains(bytes), qPrintable(name));
            seen.insert(bytes);
        }
    }

    // The notice shown after a match is there and drawn.
    void matchNotice()
    {
        QImage image(contentDir().filePath("MNotice.png"));
        QVERIFY(!image.isNull());
        QVERIFY(coverage(image.convertToFormat(QImage::Format_ARGB32)) > 0.1);
    }
};

QTEST_MAIN(TestCardPictures)
#include "tst_cardpictures.moc"
