// The elastic layout stretches the controls of a surface with it and gives them back their
// designed places when it is switched off.
#include "ElasticLayout.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace pastimo;

class TestElasticLayout : public QObject
{
    Q_OBJECT
private slots:
    // Enabled, a doubled surface doubles places and sizes, in containers too; a control marked
    // elasticSkip keeps its geometry; off again, the designed geometry comes back.
    void stretchesAndRestores()
    {
        QWidget surface;
        surface.resize(200, 100);
        auto *button = new QPushButton(&surface);
        button->setGeometry(10, 20, 50, 30);
        auto *container = new QFrame(&surface);
        container->setGeometry(100, 0, 100, 100);
        auto *inner = new QLabel(container);
        inner->setGeometry(10, 10, 20, 20);
        auto *skipped = new QLabel(&surface);
        skipped->setGeometry(0, 0, 200, 100);
        skipped->setProperty("elasticSkip", true);
        auto *list = new QListWidget(&surface);
        list->setGeometry(0, 60, 80, 40);

        surface.setAttribute(Qt::WA_DontShowOnScreen);
        surface.show();
        ElasticLayout elastic(&surface, nullptr);
        elastic.setEnabled(true);
        surface.resize(400, 200);
        QCOMPARE(button->geometry(), QRect(20, 40, 100, 60));
        QCOMPARE(container->geometry(), QRect(200, 0, 200, 200));
        QCOMPARE(inner->geometry(), QRect(20, 20, 40, 40));
        QCOMPARE(skipped->geometry(), QRect(0, 0, 200, 100));
        QCOMPARE(list->geometry(), QRect(0, 120, 160, 80));

        elastic.setEnabled(false);
        QCOMPARE(button->geometry(), QRect(10, 20, 50, 30));
        QCOMPARE(inner->geometry(), QRect(10, 10, 20, 20));
        QCOMPARE(list->geometry(), QRect(0, 60, 80, 40));
        // Switched off, a resize of the surface moves nothing.
        surface.resize(300, 300);
        QCOMPARE(button->geometry(), QRect(10, 20, 50, 30));
    }
};

QTEST_MAIN(TestElasticLayout)
#include "tst_elasticlayout.moc"
