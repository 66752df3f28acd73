// The 3-D panel of the window chrome and the activity windows: its flood bar fills from the
// bottom with its figure, and its caption sits in the middle or at the bottom edge.
#include "Panel3D.h"

#include <QImage>
#include <QtTest>

using pastimo::Panel3D;

namespace {

// Rows of the panel's inside that show any pixel of (nearly) the given colour.
QList<int> rowsWith(const QImage &image, const QColor &color)
{
    const auto near = [&](const QColor &c) {
        return qAbs(c.red() - color.red()) + qAbs(c.green() - color.green())
            + qAbs(c.blue() - color.blue())
            < 120;
    };
    QList<int> rows;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            if (near(image.pixelColor(x, y))) {
                rows << y;
                break;
            }
    return rows;
}

} // namespace

class TestPanel3D : public QObject
{
    Q_OBJECT
private slots:
    // The flood percentage is kept within 0 to 100 and shown as its figure instead of the
    // caption; without a flood type the caption is shown. A screen reader reads what is shown.
    void floodFigure_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("shown");
        QTest::newRow("middle") << 42 << "42%";
        QTest::newRow("above") << 150 << "100%";
        QTest::newRow("below") << -5 << "0%";
    }
    void floodFigure()
    {
        QFETCH(int, percent);
        QFETCH(QString, shown);
        Panel3D panel(QStringLiteral("Panel3D15_0"), nullptr);
        panel.setCaption(QStringLiteral("Correct"));
        QCOMPARE(panel.shownText(), QStringLiteral("Correct"));
        QCOMPARE(panel.accessibleName(), QStringLiteral("Correct"));
        panel.setFloodType(Panel3D::Flood::BottomToTop);
        panel.setFloodPercent(percent);
        QCOMPARE(panel.shownText(), shown);
        QCOMPARE(panel.accessibleName(), shown);
        panel.setFloodShowPercent(false);
        QCOMPARE(panel.shownText(), QString());
        QCOMPARE(panel.accessibleName(), QString());
        // A bar without a figure keeps the name it is given, whatever it fills.
        panel.setAccessibleName(QStringLiteral("Words used"));
        panel.setFloodPercent(percent / 2);
        QCOMPARE(panel.accessibleName(), QStringLiteral("Words used"));
    }

    // The bar fills the panel from the bottom up to the percentage; the rest keeps the
    // panel's colour.
    void floodBarFillsFromBottom()
    {
        Panel3D panel;
        panel.resize(40, 100);
        panel.setBackColor(Qt::white);
        panel.setFloodColor(Qt::blue);
        panel.setFloodShowPercent(false);
        panel.setFloodType(Panel3D::Flood::BottomToTop);
        panel.setFloodPercent(25);
        const QImage image = panel.grab().toImage();
        const QList<int> bar = rowsWith(image, Qt::blue);
        QVERIFY(!bar.isEmpty());
        QVERIFY(qAbs(bar.first() - 75) <= 2);
        QCOMPARE(bar.last(), image.height() - 4);
        QCOMPARE(image.pixelColor(20, 30), QColor(Qt::white));
    }

    // A caption centred at the bottom edge is drawn in the lower part of the panel, one centred
    // in the middle around the middle.
    void captionAlignment()
    {
        Panel3D panel;
        panel.resize(120, 120);
        panel.setBackColor(Qt::white);
        panel.setForeColor(Qt::black);
        panel.setCaption(QStringLiteral("WWW"));
        QList<int> rows = rowsWith(panel.grab().toImage(), Qt::black);
        QVERIFY(!rows.isEmpty());
        QVERIFY(rows.first() > 35 && rows.last() < 85);
        panel.setCaptionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        rows = rowsWith(panel.grab().toImage(), Qt::black);
        QVERIFY(!rows.isEmpty());
        QVERIFY(rows.first() > 85);
    }
};

QTEST_MAIN(TestPanel3D)
#include "tst_windowchrome_controls.moc"
