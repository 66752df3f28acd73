// The month printout's preview: a full month of 31 days with 14 entries each, rendered into
// the document and shown page by page in the preview control (the work behind opening the
// month preview and behind every font, page-setup and Auto Size change). Budget: 200 ms.
#include "Cordane1.h"
#include "FakeHost.h"
#include "PlannerPrintouts.h"
#include "PrintPreview.h"

#include <QPrintPreviewWidget>
#include <QtTest>

using namespace pastimo;

class BenchPrintPreview : public QObject
{
    Q_OBJECT
private slots:
    void fullMonth()
    {
        TestEnvironment env;
        Cordane1::PrintFontName = QStringLiteral("Times New Roman");
        Cordane1::PrintFontSize = 14;
        QList<QStringList> rows;
        for (int d = 1; d <= 31; ++d)
            for (int i = 0; i < 14; ++i)
                rows << QStringList { i == 0 ? QStringLiteral("%1 Thu").arg(d) : QString(),
                    QStringLiteral("%1:30 PM").arg(i % 12 + 1),
                    QStringLiteral("Appointment number %1 of the day").arg(i) };
        PrintPreview preview(QStringLiteral("VSPrinter1"));
        preview.resize(560, 620);
        preview.show();
        QBENCHMARK
        {
            PlannerPrintouts::RenderGridPrintout(
                preview.document(), QDate(2007, 3, 1), rows, true, QDate(2007, 3, 5));
            preview.refresh();
            QCoreApplication::processEvents();
        }
        QVERIFY(preview.view()->pageCount() > 5);
    }
};

QTEST_MAIN(BenchPrintPreview)
#include "bench_printpreview.moc"
