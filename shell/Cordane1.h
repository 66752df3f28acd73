#pragma once

#include <QString>
#include <QVariant>

#include "HostTypes.h"

class QWidget;
struct Cordane1TestSeam;

// The shared module: the global variables every window shares and the pointer, wait, message
// and sound procedures every window calls.
namespace Cordane1 {

// Display mode: 9 the smaller main window, 0 full screen.
inline constexpr int SmallerDisplay = 9;
inline constexpr int FullScreenDisplay = 0;
// The main window's inside in the smaller display, in twips.
inline constexpr int SmallerDisplayWidth = 12000;
inline constexpr int SmallerDisplayHeight = 9000;

extern qint16 DisplayMode;
// TopToolbarRemoved and SideToolbarsRemoved: 0 while the toolbars are shown, their mark while
// the user has removed them.
inline constexpr qint16 ToolbarsShown = 0;
inline constexpr qint16 TopToolbarRemovedMark = 99;
inline constexpr qint16 SideToolbarsRemovedMark = 88;
extern qint16 TopToolbarRemoved;
extern qint16 SideToolbarsRemoved;
// CorrectSoundTest (and ActivityMode, for the incorrect sound) while the sound settings window
// tries out a file picked in its list: the answer sound's test then plays that file.
inline constexpr qint16 SoundFilePickedMark = 88;
// SplashShown: 0 until the splash window has been shown in this run, then this mark.
inline constexpr qint16 SplashShownMark = 99;
extern QVariant BackgroundSetting; // a colour number (qint64), "Def", or "WP" and a number
extern QString CorrectSound;
extern QString IncorrectSound;
extern QString WelcomeExitSound;
extern QString PendingCorrectSound;
extern QString PendingIncorrectSound;
extern qint16 CorrectSoundTest;
extern qint32 MainWidth; // twips; wide enough for any screen
extern qint32 MainHeight;
extern qint16 SplashShown;
extern qint16 NextActivity;
extern qint16 MatchLevel;
extern qint16 ThoughtMode;
extern qint16 ActivityMode;
extern qint32 WorkValue;
// A message box's answer, parked in WorkValue by its number and read back from there.
inline void parkAnswer(pastimo::MsgAnswer answer)
{
    WorkValue = static_cast<qint32>(answer);
}
inline pastimo::MsgAnswer parkedAnswer()
{
    return static_cast<pastimo::MsgAnswer>(WorkValue);
}
extern QString WorkString;
extern QString WorkText;
extern qint16 BackupCategory;
extern qint16 BackupMode;
// The shared font choice of printouts; the colour member also serves some games as a scratch text.
extern QString PrintFontName;
extern double PrintFontSize;
extern bool PrintFontBold;
extern bool PrintFontItalic;
extern bool PrintFontUnderline;
extern bool PrintFontStrikethru;
extern QString PrintFontColor;

// The picture file a "WP" background setting names ("WP7" gives "WP7.jpg"), or an empty text
// for a colour setting. The windows take "WP" in any letter case; the About window takes it in
// capitals only (Qt::CaseSensitive), and shows its own picture for any other setting.
QString backgroundPictureFile(
    const QVariant &setting = BackgroundSetting, Qt::CaseSensitivity cs = Qt::CaseInsensitive);

// The application-wide pointer.
void ShowHourglass();
void RestorePointer();
void ShowNoDropPointer();

// Return when the clock's seconds value has moved on by one (two), without processing events;
// the windows in sight are painted first, as they stand (PaintNow.h).
void WaitOneSecond();
void WaitTwoSeconds();

// The three fixed message boxes.
void ShowColorConflict();
void ShowLoadingError();
void ShowAllDisplayedNotice(const QString &kind);

// The program's messages about its files, one wording everywhere. A file that is there but
// could not be read (FileAccess.h), named:
// The file "TODOActv.FIL" could not be read. Your changes will not be saved over it.
void ShowUnreadableFile(const QString &bareName, QWidget *parent = nullptr);
// Start-up: copies the installed content that the program folder lacks into it and, when any of
// it could not be copied, tells the user why: the program folder cannot be written to, or there
// is no room left on its disk (the activities would otherwise only report missing files).
void InstallProgramContent(const QString &contentFolder);
// A setting (a colour, a display choice, the toolbar) that could not be saved in its settings
// file, named; or, when that file could not be read, the message above.
void ShowSettingsNotSaved(const char *file, QWidget *parent = nullptr);

// Opens a web page in the user's browser. When no address is set, or no browser takes the
// page, a message box with the given title says so; false then.
bool OpenWebPage(const QString &address, const QString &title, QWidget *parent = nullptr);

// The four sound players; each returns when its sound has finished. Like the waits, they
// paint the windows in sight before a sound, as nothing is painted while it plays.
void PlayCorrectSound();
void PlayIncorrectSound();
void PlayWelcomeSound();
void PlayGoodbyeSound();

// Plays a wave file of the program folder by bare name; a name that cannot be found plays
// the program's default sound.
void PlayWaveFile(const QString &bareName);
// The bare name of the program's default sound.
inline constexpr const char *DefaultSoundFile = "Default.wa1";

// The globals above as a new run starts them. Only the tests start a run over, through
// Cordane1TestSeam (tests/support).
class Globals
{
    friend struct ::Cordane1TestSeam;
    static void reset();
};

} // namespace Cordane1
