// A small window for trying the organizer parts by hand under a real display (not part of
// the program): fourteen entries, a month grid, the print preview panel, the spelling check,
// the grid background selector and the month control with its display options.

#include "CalendarOptions.h"
#include "Compat.h"
#include "Cordane1.h"
#include "GridBackgroundSelector.h"
#include "Host.h"
#include "MonthView.h"
#include "PlannerClipboard.h"
#include "PlannerPrintouts.h"
#include "PrintPreview.h"
#include "PrintPreviewPanel.h"
#include "ProgramFolder.h"
#include "SpellingCheck.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

using namespace pastimo;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc > 1)
        ProgramFolder::setPath(QString::fromLocal8Bit(argv[1]));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Organizer parts"));
    window.resize(1100, 700);
    QMenu *mO = window.menuBar()->addMenu(QStringLiteral("&Options"));
    QMenu *mE1 = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    auto *face = new QWidget(&window);
    window.setCentralWidget(face);
    const auto status = [&](const QString &t) { window.statusBar()->showMessage(t); };
    const auto caption = [&] { window.statusBar()->showMessage(window.windowTitle()); };

    QList<QLineEdit *> boxes;
    PlannerPrintouts::DayRows sample;
    sample.times = { QStringLiteral("8:00 AM"), QStringLiteral("9:30 AM"), {}, {},
        QStringLiteral("12:00 PM") };
    sample.texts = { QStringLiteral("Breakfast with Anne"), QStringLiteral("Dentist apointment"),
        QStringLiteral("Call teh bank"), {}, QStringLiteral("Lunch at the club") };
    for (int i = 0; i < 14; ++i) {
        auto *box = new QLineEdit(sample.texts[i], face);
        box->setObjectName(QStringLiteral("Text2_%1").arg(i));
        box->setAccessibleName(QStringLiteral("Entry %1").arg(i + 1));
        box->setMaxLength(45);
        box->setGeometry(10, 10 + i * 28, 330, 24);
        boxes << box;
    }
    auto *grid = new QTableWidget(12, 3, face);
    grid->setObjectName(QStringLiteral("VSGd1"));
    grid->setHorizontalHeaderLabels(
        { QStringLiteral("Day"), QStringLiteral("Time"), QStringLiteral("Appointment/Activity") });
    grid->setGeometry(350, 10, 420, 390);
    for (int r = 0; r < 12; ++r) {
        grid->setItem(r, 0, new QTableWidgetItem(QStringLiteral("%1 Mon").arg(r + 1)));
        grid->setItem(r, 1, new QTableWidgetItem(QStringLiteral("9:00 AM")));
        grid->setItem(r, 2, new QTableWidgetItem(QStringLiteral("Entry of day %1").arg(r + 1)));
    }
    auto *month = new MonthView(QStringLiteral("MonthView1"), face);
    month->move(790, 10);

    int printMode = 2;
    PrintPreviewPanel::Config pc;
    pc.disabledMenus = { mO->menuAction(), mE1->menuAction() };
    PrintPreviewPanel *panel = nullptr;
    const auto dayRows = [&] {
        PlannerPrintouts::DayRows day;
        for (int i = 0; i < 14; ++i)
            day.texts[i] = boxes[i]->text();
        for (int i = 0; i < 5; ++i)
            day.times[i] = sample.times[i];
        return day;
    };
    const auto monthRows = [&] {
        QList<QStringList> rows;
        for (int r = 0; r < grid->rowCount(); ++r)
            rows << QStringList { grid->item(r, 0)->text(), grid->item(r, 1)->text(),
                grid->item(r, 2)->text() };
        return rows;
    };
    pc.render = [&] {
        if (printMode == 0)
            PlannerPrintouts::RenderGridPrintout(
                panel->document(), month->selectedDate(), monthRows(), true, QDate::currentDate());
        else
            PlannerPrintouts::RenderDayOneColumn(
                panel->document(), month->selectedDate(), dayRows());
    };
    pc.autoSizeLetters = [&] { return printMode == 0 ? 76 : 114; };
    pc.setStatusText = status;
    pc.showCaption = caption;
    pc.printRangeCaption = QStringLiteral("All Data Will Be Printed");
    panel = new PrintPreviewPanel(face, pc);
    panel->setGeometry(0, 0, 1100, 620);
    panel->LoadGuideLinesSetting();

    GridBackgroundSelector::Config gc;
    gc.grid = grid;
    gc.defaultColor = [] { return QColor(Qt::white); };
    gc.setStatusText = status;
    gc.showCaption = caption;
    auto *selector = new GridBackgroundSelector(face, gc);

    SpellingCheck::Config sc;
    sc.entries = boxes;
    sc.setStatusText = status;
    sc.showCaption = caption;
    sc.dialogParent = &window;
    auto *spelling
        = new SpellingCheck(new SpellChecker(systemSpellingEngine(), &window), sc, &window);
    spelling->LoadAutoCorrectList();
    for (int i = 0; i < 14; ++i)
        QObject::connect(boxes[i], &QLineEdit::selectionChanged, spelling,
            [spelling, i] { spelling->AttachSpellChecker(i); });
    spelling->AttachSpellChecker(0);

    const auto button = [&](const QString &caption, const QString &name, int x, int y,
                            std::function<void()> action) {
        auto *b = new QPushButton(caption, face);
        b->setObjectName(name);
        b->setGeometry(x, y, 160, 28);
        QObject::connect(b, &QPushButton::clicked, face, action);
    };
    button(QStringLiteral("&Print Day"), QStringLiteral("Command7"), 10, 420, [&] {
        printMode = 2;
        bool any = false;
        for (QLineEdit *b : boxes)
            any = any || !b->text().isEmpty();
        panel->OpenPrintPreview(boxes[0]->font(), 10, any);
    });
    button(QStringLiteral("Print &Month"), QStringLiteral("Command6"), 180, 420, [&] {
        printMode = 0;
        panel->OpenPrintPreview(QFont(QStringLiteral("MS Sans Serif")), 14);
    });
    button(QStringLiteral("Spelling Chec&k"), QStringLiteral("Command8"), 350, 420,
        [&] { spelling->RunSpellingCheck(); });
    button(QStringLiteral("&Grid Background"), QStringLiteral("mOGrid"), 520, 420,
        [&] { selector->OpenGridBackgroundSelector(); });
    button(QStringLiteral("Two &Months"), QStringLiteral("TwoMonths"), 790, 420, [&] {
        CalendarDisplayOptions o { 1, 1, 2, 1 };
        o.apply(*month, 6000);
    });
    button(QStringLiteral("&Copy Day"), QStringLiteral("mECopy"), 10, 460, [&] {
        pastimo::host().setClipboardText(
            PlannerClipboard::dayText(month->selectedDate(), dayRows()));
    });
    window.show();
    panel->CapturePreviewSize();
    caption();
    return app.exec();
}
