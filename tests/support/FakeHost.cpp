#include "FakeHost.h"

#include "Ansi.h"
#include "Cordane1.h"
#include "Cordane1TestSeam.h"
#include "FileAccess.h"
#include "FileAccessTestSeam.h"
#include "PrintDocument.h"
#include "ProgramFolder.h"
#include "QtHost.h"
#include "RandomTestSeam.h"
#include "UserInput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace pastimo;

namespace {
ReadFilter *readFilter = nullptr;
SaveFilter *saveFilter = nullptr;

void requireFakeHost()
{
    if (!dynamic_cast<FakeHost *>(&host()))
        qFatal("A file filter needs the fake host in use (a TestEnvironment)");
}
} // namespace

void setReadFilter(ReadFilter *filter)
{
    if (filter)
        requireFakeHost();
    readFilter = filter;
}

void setSaveFilter(SaveFilter *filter)
{
    if (filter)
        requireFakeHost();
    saveFilter = filter;
}

std::unique_ptr<QIODevice> FakeHost::readThrough(const QString &path, QIODevice *file)
{
    return readFilter ? readFilter->wrap(path, file) : nullptr;
}

bool FakeHost::saveMayOpen()
{
    return !saveFilter || saveFilter->allowOpen();
}

std::unique_ptr<QIODevice> FakeHost::saveThrough(QIODevice *saveFile)
{
    return saveFilter ? saveFilter->wrap(saveFile) : nullptr;
}

bool FakeHost::saveMayCommit()
{
    return !saveFilter || saveFilter->allowCommit();
}

FakeHost::FakeHost()
    : clock(QDate(2007, 6, 18), QTime(10, 15, 0), Qt::UTC)
{
    setHost(this);
}

FakeHost::~FakeHost()
{
    setHost(nullptr);
}

MsgAnswer FakeHost::messageBox(const MessageBoxSpec &box, QWidget *parent)
{
    boxes.append({ box });
    if (onMessageBox)
        onMessageBox(box);
    if (answerKey || answerBox) {
        const std::function<void(QWidget *)> answer
            = answerBox ? answerBox : [key = *answerKey](QWidget *shown) {
                  // A key that cannot reach the box fails the case; the box is closed below.
                  const userInput::Outcome typed = userInput::keyClick(
                      shown->focusWidget() ? shown->focusWidget() : shown, key);
                  if (!typed)
                      QTest::qFail(qPrintable(typed.why), __FILE__, __LINE__);
              };
        QTimer::singleShot(0, qApp, [this, answer] {
            QPointer<QWidget> shown = QApplication::activeModalWidget();
            if (!shown)
                return;
            answer(shown);
            if (shown && shown->isVisible()) {
                ++boxesLeftOpen;
                shown->close();
            }
        });
        return QtHost().messageBox(box, parent);
    }
    if (!answers.isEmpty())
        return answers.dequeue();
    switch (box.buttons) {
    case MsgButtons::OKOnly:
    case MsgButtons::OKCancel:
        return box.defaultButton == 2 && box.buttons == MsgButtons::OKCancel ? MsgAnswer::Cancel
                                                                             : MsgAnswer::OK;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return box.defaultButton == 1 ? MsgAnswer::Yes
            : box.defaultButton == 2  ? MsgAnswer::No
                                      : MsgAnswer::Cancel;
    case MsgButtons::RetryCancel:
        return box.defaultButton == 1 ? MsgAnswer::Retry : MsgAnswer::Cancel;
    case MsgButtons::AbortRetryIgnore:
        return MsgAnswer::Abort;
    }
    return MsgAnswer::OK;
}

QString FakeHost::inputBox(
    const QString &prompt, const QString &, const QString &, QPoint, QWidget *)
{
    inputPrompts << prompt;
    if (onInputBox)
        onInputBox(prompt);
    if (inputAnswers.isEmpty())
        return QString();
    // Typed into the program's input box, which holds only what the code page holds.
    const QString typed = inputAnswers.dequeue();
    const QString kept = pastimo::withinAnsi(typed);
    if (kept != typed)
        beep();
    return kept;
}

std::optional<QColor> FakeHost::chooseColor(const QColor &, QWidget *)
{
    return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.dequeue();
}

std::optional<FontChoice> FakeHost::chooseFont(const FontChoice &, QWidget *)
{
    return fontAnswers.isEmpty() ? std::nullopt : fontAnswers.dequeue();
}

QDateTime FakeHost::now()
{
    return clock;
}

void FakeHost::pause(int milliseconds)
{
    pausedMs += milliseconds;
    clock = clock.addMSecs(milliseconds);
    if (onPause)
        onPause();
}

void FakeHost::playWave(const QString &path)
{
    sounds << path;
    if (onSound)
        onSound();
}

void FakeHost::beep()
{
    sounds << QStringLiteral("<beep>");
    if (onSound)
        onSound();
}

void FakeHost::setPointer(Pointer shape)
{
    pointers << shape;
}

bool FakeHost::openUrl(const QString &address)
{
    if (!browserAvailable || address.isEmpty())
        return false;
    openedUrls << address;
    return true;
}

void FakeHost::showHelp(int contextId, QWidget *)
{
    helpTopics << contextId;
}

void FakeHost::setClipboardText(const QString &text)
{
    clipboard = text;
}

void FakeHost::setClipboardImage(const QImage &image)
{
    clipboardImage = image;
}

bool FakeHost::hasPrinter()
{
    return !noPrinter;
}

PrintOutcome FakeHost::printOnPrinter(
    const PrintDocument &document, QWidget *, PrinterChoice choice)
{
    ++printJobs;
    if (choice == PrinterChoice::InDialog)
        ++printDialogs;
    if (printerFails)
        return { PrintOutcome::Status::Failed, {} };
    for (int i = 0; i < document.pageCount(); ++i)
        printedPages << document.renderPage(i);
    printedDocuments << document;
    return { PrintOutcome::Status::Printed, {} };
}

QString FakeHost::choosePdfFile(const QString &suggested, QWidget *)
{
    pdfFileOffers << suggested;
    return pdfFileAnswers.isEmpty() ? QString() : pdfFileAnswers.dequeue();
}

std::optional<QPageLayout> FakeHost::pageSetup(const QPageLayout &layout, QWidget *)
{
    pageSetupOffers << layout;
    return pageSetupAnswers.isEmpty() ? std::nullopt : pageSetupAnswers.dequeue();
}

std::optional<QString> FakeHost::printerFontName(const QString &requested)
{
    if (noPrinter || refusedPrinterFonts.contains(requested, Qt::CaseInsensitive))
        return std::nullopt;
    return requested;
}

QStringList FakeHost::soundNames() const
{
    QStringList names;
    for (const QString &s : sounds)
        names << QFileInfo(s).fileName();
    return names;
}

struct TestEnvironment::Private
{
    QTemporaryDir dir;
};

TestEnvironment::TestEnvironment()
    : d(new Private)
{
    QStandardPaths::setTestModeEnabled(true);
    ProgramFolder::setPath(d->dir.path());
    QDir::setCurrent(d->dir.path());
    // Each case keeps its per-user settings in its own folder, so test programs running side by
    // side never share the toolbar layout or the program settings.
    const QString settings = QDir(d->dir.path()).filePath(QStringLiteral(".settings"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
    QSettings(QStringLiteral("pastimo45"), QStringLiteral("pastimo45")).clear();
    Cordane1TestSeam::ResetGlobals();
    FileAccessTestSeam::forgetUnreadableFiles();
    // A re-seed moves on from the state it finds: each case starts the generator afresh, so
    // what it draws does not hang on the cases run before it.
    RandomTestSeam::setState(RandomTestSeam::StartState);
}

TestEnvironment::~TestEnvironment()
{
    QSettings(QStringLiteral("pastimo45"), QStringLiteral("pastimo45")).clear();
    delete d;
}

QString TestEnvironment::folder() const
{
    return d->dir.path();
}

void TestEnvironment::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile f(QDir(folder()).filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray TestEnvironment::readFile(const QString &name) const
{
    QFile f(ProgramFolder::resolve(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
