#pragma once

#include "Host.h"
#include "PrintDocument.h"

#include <QList>
#include <QQueue>
#include <QStringList>

#include <memory>
#include <optional>

// What the fake host passes the program's file reads through while it is installed (a failing
// disk, a read counter: FailingWrites.h): it wraps a device around the opened file, or gives
// null to read the file itself.
class ReadFilter
{
public:
    virtual ~ReadFilter() = default;
    virtual std::unique_ptr<QIODevice> wrap(const QString &path, QIODevice *file) = 0;
};
// What the fake host passes the program's saves through while it is installed: asked before the
// save file is created, a device wrapped around it (null writes to it directly), and asked
// before the save file takes the old file's place.
class SaveFilter
{
public:
    virtual ~SaveFilter() = default;
    virtual bool allowOpen() = 0;
    virtual std::unique_ptr<QIODevice> wrap(QIODevice *saveFile) = 0;
    virtual bool allowCommit() = 0;
};
// Installs a filter in the fake host (null removes it); a test without the fake host in use
// stops here, as its filter would do nothing.
void setReadFilter(ReadFilter *filter);
void setSaveFilter(SaveFilter *filter);

// A host for tests: answers dialogs from a script, records every box shown and every sound
// played, and runs a clock that moves only when told (or when a wait pauses on it).
class FakeHost : public pastimo::Host
{
public:
    FakeHost();
    ~FakeHost() override;

    // Recorded message boxes.
    struct Box
    {
        pastimo::MessageBoxSpec spec;
    };
    QList<Box> boxes;
    // Answers for the next message boxes, in order; an empty queue answers with the default
    // button's answer (OK for an OK box).
    QQueue<pastimo::MsgAnswer> answers;
    // Called while a message box is "shown" (to inspect windows at that moment).
    std::function<void(const pastimo::MessageBoxSpec &)> onMessageBox;
    // With a key set, each message box is also shown as the program shows it, a real modal box
    // with its own event loop, and answered by that key typed into the box once the loop runs;
    // the answer is then the box's, not the script's. A box the key leaves open is closed and
    // counted in boxesLeftOpen.
    std::optional<Qt::Key> answerKey;
    // The same with a step of the user's own in place of the key (a click on one of its
    // buttons); it is given the box.
    std::function<void(QWidget *box)> answerBox;
    int boxesLeftOpen = 0;

    QStringList inputPrompts;
    // What the user types into the next input boxes; as in the program's box, characters the
    // Windows-1252 code page lacks are refused (with a beep).
    QQueue<QString> inputAnswers;
    // Called while an input box is "shown" (to inspect windows at that moment).
    std::function<void(const QString &prompt)> onInputBox;
    QQueue<std::optional<QColor>> colorAnswers;
    QQueue<std::optional<pastimo::FontChoice>> fontAnswers;

    // The fake clock; kept in UTC (tests run with TZ=UTC), where moving it on is cheap.
    QDateTime clock;
    int pausedMs = 0;
    // Called after every pause of the clock: what the user does while the program waits.
    std::function<void()> onPause;

    // Sounds: a played wave file's path, or "<beep>".
    QStringList sounds;
    // Called while a sound plays (a wave file or the beep), which it does to its end: what
    // the screen shows at that moment.
    std::function<void()> onSound;
    QList<pastimo::Pointer> pointers;
    QStringList openedUrls;
    // Whether a web browser takes the pages (openedUrls lists only the pages it took).
    bool browserAvailable = true;
    QList<int> helpTopics;
    QString clipboard;
    QImage clipboardImage;

    // Printing: every page printed on the printer as a picture (96 dots per inch), the number
    // of print jobs, scripted page-setup answers (an empty queue cancels), and printer fonts:
    // a name listed in refusedPrinterFonts is refused, and with noPrinter set every name is.
    // With noPrinter set printouts go into PDF files: the file dialog offers what it records
    // in pdfFileOffers and answers from pdfFileAnswers (an empty queue cancels). With
    // printerFails set the printer takes no job. Each document printed is kept whole as well,
    // so a test reads back its texts and where they stand; pageSetupOffers records what each
    // page-setup dialog was opened with.
    QList<QImage> printedPages;
    QList<pastimo::PrintDocument> printedDocuments;
    int printJobs = 0;
    // How many of the jobs went through the print dialog (the others to the default printer).
    int printDialogs = 0;
    QQueue<std::optional<QPageLayout>> pageSetupAnswers;
    QList<QPageLayout> pageSetupOffers;
    QStringList refusedPrinterFonts;
    bool noPrinter = false;
    bool printerFails = false;
    QStringList pdfFileOffers;
    QQueue<QString> pdfFileAnswers;

    pastimo::MsgAnswer messageBox(
        const pastimo::MessageBoxSpec &box, QWidget *parent = nullptr) override;
    QString inputBox(const QString &prompt, const QString &title, const QString &defaultText,
        QPoint twips, QWidget *parent = nullptr) override;
    std::optional<QColor> chooseColor(const QColor &initial, QWidget *parent = nullptr) override;
    std::optional<pastimo::FontChoice> chooseFont(
        const pastimo::FontChoice &initial, QWidget *parent = nullptr) override;
    QDateTime now() override;
    void pause(int milliseconds) override;
    void playWave(const QString &path) override;
    void beep() override;
    void setPointer(pastimo::Pointer shape) override;
    bool openUrl(const QString &address) override;
    void showHelp(int contextId, QWidget *parent = nullptr) override;
    void setClipboardText(const QString &text) override;
    void setClipboardImage(const QImage &image) override;
    bool hasPrinter() override;
    pastimo::PrintOutcome printOnPrinter(const pastimo::PrintDocument &document,
        QWidget *parent = nullptr,
        pastimo::PrinterChoice choice = pastimo::PrinterChoice::InDialog) override;
    QString choosePdfFile(const QString &suggested, QWidget *parent = nullptr) override;
    std::optional<QPageLayout> pageSetup(
        const QPageLayout &layout, QWidget *parent = nullptr) override;
    std::optional<QString> printerFontName(const QString &requested) override;
    std::unique_ptr<QIODevice> readThrough(const QString &path, QIODevice *file) override;
    bool saveMayOpen() override;
    std::unique_ptr<QIODevice> saveThrough(QIODevice *saveFile) override;
    bool saveMayCommit() override;

    // The last box's title and text, for short assertions.
    QString lastTitle() const { return boxes.isEmpty() ? QString() : boxes.last().spec.title; }
    QString lastText() const { return boxes.isEmpty() ? QString() : boxes.last().spec.text; }
    // File names (without folders) of the sounds played.
    QStringList soundNames() const;
};

// Gives a test case a fresh program folder, settings, globals, random generator and fake host.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();
    FakeHost host;
    QString folder() const;
    // Writes a file into the program folder.
    void writeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readFile(const QString &name) const;

private:
    struct Private;
    Private *d;
};
