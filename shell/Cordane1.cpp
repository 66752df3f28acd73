#include "Cordane1.h"

#include "FileAccess.h"
#include "Host.h"
#include "PaintNow.h"
#include "ProgramFolder.h"
#include "Random.h"

#include <QCoreApplication>
#include <QDir>

using namespace pastimo;

namespace Cordane1 {

qint16 DisplayMode = 0;
qint16 TopToolbarRemoved = ToolbarsShown;
qint16 SideToolbarsRemoved = ToolbarsShown;
QVariant BackgroundSetting;
QString CorrectSound;
QString IncorrectSound;
QString WelcomeExitSound;
QString PendingCorrectSound;
QString PendingIncorrectSound;
qint16 CorrectSoundTest = 0;
qint32 MainWidth = 0;
qint32 MainHeight = 0;
qint16 SplashShown = 0;
qint16 NextActivity = 0;
qint16 MatchLevel = 0;
qint16 ThoughtMode = 0;
qint16 ActivityMode = 0;
qint32 WorkValue = 0;
QString WorkString;
QString WorkText;
qint16 BackupCategory = 0;
qint16 BackupMode = 0;
QString PrintFontName;
double PrintFontSize = 0;
bool PrintFontBold = false;
bool PrintFontItalic = false;
bool PrintFontUnderline = false;
bool PrintFontStrikethru = false;
QString PrintFontColor;

QString backgroundPictureFile(const QVariant &setting, Qt::CaseSensitivity cs)
{
    const QString text = setting.toString();
    if (!text.startsWith(QLatin1String("WP"), cs))
        return QString();
    return text + QStringLiteral(".jpg");
}

void Globals::reset()
{
    DisplayMode = 0;
    TopToolbarRemoved = ToolbarsShown;
    SideToolbarsRemoved = ToolbarsShown;
    BackgroundSetting = QVariant();
    CorrectSound.clear();
    IncorrectSound.clear();
    WelcomeExitSound.clear();
    PendingCorrectSound.clear();
    PendingIncorrectSound.clear();
    CorrectSoundTest = 0;
    MainWidth = MainHeight = 0;
    SplashShown = 0;
    NextActivity = MatchLevel = ThoughtMode = ActivityMode = 0;
    WorkValue = 0;
    WorkString.clear();
    WorkText.clear();
    BackupCategory = BackupMode = 0;
    PrintFontName.clear();
    PrintFontSize = 0;
    PrintFontBold = PrintFontItalic = PrintFontUnderline = PrintFontStrikethru = false;
    PrintFontColor.clear();
}

void ShowHourglass()
{
    host().setPointer(Pointer::Hourglass);
}

void RestorePointer()
{
    host().setPointer(Pointer::Default);
}

void ShowNoDropPointer()
{
    host().setPointer(Pointer::NoDrop);
}

namespace {

// Waits until the seconds value has moved on by at least `step` from where it was at entry.
// Measuring the distance travelled (rather than waiting for one exact seconds value) means a
// wait that was held up past its target returns at once instead of a minute later. The windows
// are painted first: the wait processes no events, and they stay as they are until it ends.
void waitSeconds(int step)
{
    paintWindowsNow();
    const int start = host().now().time().msecsSinceStartOfDay() / 1000;
    for (;;) {
        const int second = host().now().time().msecsSinceStartOfDay() / 1000;
        if ((second - start + 86400) % 86400 >= step)
            return;
        host().pause(10);
    }
}

} // namespace

void WaitOneSecond()
{
    waitSeconds(1);
}

void WaitTwoSeconds()
{
    waitSeconds(2);
}

void ShowColorConflict()
{
    host().messageBox({ MsgIcon::Critical, MsgButtons::OKOnly, 1, QStringLiteral("Color Conflict"),
        QStringLiteral("Selected Color would cause a conflict with Text and "
                       "Background Colors!") });
}

void ShowLoadingError()
{
    RestorePointer();
    host().messageBox({ MsgIcon::Critical, MsgButtons::OKOnly, 1, QStringLiteral("Loading Error"),
        QStringLiteral("The files used by this activity cannot be loaded.  Either the files "
                       "are missing or corrupted.  Please re-install the program, if error "
                       "continues, you may have a bad install disk(s), please write us and "
                       "tell us what has occurred and we will send you a new disk(s).") });
    // Every file access closes its file when it ends, so no file is open here.
}

void ShowUnreadableFile(const QString &bareName, QWidget *parent)
{
    RestorePointer();
    host().messageBox({ MsgIcon::Exclamation, MsgButtons::OKOnly, 1, QStringLiteral("File Error"),
                          unreadableFileText(bareName) },
        parent);
}

void InstallProgramContent(const QString &contentFolder)
{
    QStringList notCopied;
    ProgramFolder::installContent(contentFolder, &notCopied);
    if (notCopied.isEmpty())
        return;
    RestorePointer();
    const QString folder = QDir::toNativeSeparators(ProgramFolder::path());
    // A folder that takes a new file but not the content has run out of room.
    const QString text = ProgramFolder::acceptsNewFiles()
        ? QStringLiteral("There is no room left on the disk for the program folder \"%1\": %2 of "
                         "Pastimo's files could not be copied into it.\r\rThe activities that "
                         "need them will report a loading error. Start Pastimo again once there "
                         "is room on the disk.")
        : QStringLiteral("The program folder \"%1\" cannot be written to: %2 of Pastimo's files "
                         "could not be copied into it.\r\rThe activities that need them will "
                         "report a loading error. Start Pastimo again once the folder can be "
                         "written to.");
    host().messageBox({ MsgIcon::Critical, MsgButtons::OKOnly, 1, QStringLiteral("Pastimo"),
                          text.arg(folder, QString::number(notCopied.size())) },
        nullptr);
}

void ShowSettingsNotSaved(const char *file, QWidget *parent)
{
    const QString name = QString::fromLatin1(file);
    RestorePointer();
    host().messageBox(
        { MsgIcon::Exclamation, MsgButtons::OKOnly, 1, QStringLiteral("File Error"),
            notSavedText(name,
                QStringLiteral("Your settings could not be saved in the file \"%1\".").arg(name)) },
        parent);
}

bool OpenWebPage(const QString &address, const QString &title, QWidget *parent)
{
    if (host().openUrl(address))
        return true;
    const QString text = address.isEmpty()
        ? QStringLiteral("No address has been set for this web page.")
        : QStringLiteral("No web browser could be started to show the page") + QLatin1Char('\r')
            + address + QLatin1Char('\r') + QStringLiteral("Please open it in your web browser.");
    host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, title, text }, parent);
    return false;
}

void ShowAllDisplayedNotice(const QString &kind)
{
    RestorePointer();
    const QString text = QStringLiteral("All ") + kind + QStringLiteral(" have been displayed!")
        + QLatin1Char('\r') + QStringLiteral("Program will begin randomly selecting ")
        + QLatin1Char('\r') + QStringLiteral("from all ") + kind + QStringLiteral(" again.");
    host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1,
        QStringLiteral("Activity Information"), text });
}

void PlayWaveFile(const QString &bareName)
{
    const bool found = !bareName.isEmpty() && ProgramFolder::exists(bareName);
    // The sound plays to its end and no window is painted meanwhile: they are painted first.
    paintWindowsNow();
    host().playWave(
        ProgramFolder::resolve(found ? bareName : QString::fromLatin1(DefaultSoundFile)));
}

namespace {

// The shared rule of the two answer sounds: unless a test of the sound settings window is
// running, a beep ("10") wins over silence ("99"); otherwise the working copy or the setting
// is played as a wave file.
enum class Outcome { Beep, Silence, Play };

Outcome answerSound(const QString &stored, const QString &pending, bool testing)
{
    if (!testing) {
        if (stored == QLatin1String("10") || pending == QLatin1String("10"))
            return Outcome::Beep;
        if (stored == QLatin1String("99") || pending == QLatin1String("99"))
            return Outcome::Silence;
    }
    return Outcome::Play;
}

void playAnswerSound(const QString &stored, const QString &pending, bool testing)
{
    switch (answerSound(stored, pending, testing)) {
    case Outcome::Beep:
        paintWindowsNow(); // the beep, too, is heard to its end before the call returns
        host().beep();
        return;
    case Outcome::Silence:
        return;
    case Outcome::Play:
        PlayWaveFile(pending.isEmpty() ? stored : pending);
        return;
    }
}

void playNumbered(const char *stem, int count)
{
    QCoreApplication::processEvents();
    Randomize();
    const int n = RandomInt(count);
    PlayWaveFile(QString::fromLatin1(stem) + QString::number(n) + QStringLiteral(".wa1"));
}

} // namespace

void PlayCorrectSound()
{
    playAnswerSound(CorrectSound, PendingCorrectSound, CorrectSoundTest == SoundFilePickedMark);
}

void PlayIncorrectSound()
{
    playAnswerSound(IncorrectSound, PendingIncorrectSound, ActivityMode == SoundFilePickedMark);
}

void PlayWelcomeSound()
{
    playNumbered("Start", 8);
}

void PlayGoodbyeSound()
{
    playNumbered("GEnd", 11);
}

} // namespace Cordane1
