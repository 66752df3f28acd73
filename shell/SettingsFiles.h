#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

class QWidget;

// The five settings files of fixed-length records in the program folder, and the map of every
// record number the program uses. Every access opens the file, transfers its records and
// closes it again.
namespace SettingsFiles {

inline constexpr const char *GColor1 = "GColor1.Fil";
inline constexpr const char *GColor2 = "GColor2.Fil";
inline constexpr const char *GColor3 = "GColor3.Fil";
inline constexpr const char *SWR2 = "SWR2.fil";
inline constexpr const char *Tamsel3 = "Tamsel3.Fil";

inline constexpr int SettingsRecordLength = 20;
inline constexpr int ShortRecordLength = 10;
inline constexpr int MaxSettingsText = 18;

// A record number of one settings file.
struct Record
{
    const char *file;
    int number;
};

// "GColor1.Fil"
inline constexpr Record ToDoPanelColor { GColor1, 32 };
inline constexpr Record ToDoGridBackground { GColor1, 33 };
inline constexpr Record ToDoGridTextColor { GColor1, 34 };
inline constexpr Record WordScramblerPanelColor { GColor1, 36 };
inline constexpr Record MatchingGamePanelColor { GColor1, 38 };
inline constexpr Record QuotesUpperPanelColor { GColor1, 47 };
inline constexpr Record QuotesLowerPanelColor { GColor1, 48 };
inline constexpr Record TopToolbarRecord { GColor1, 55 };

// "GColor2.Fil"
inline constexpr Record GeneralThoughtsPanelColor { GColor2, 1 };
inline constexpr Record GeneralThoughtsFontColor { GColor2, 2 };
inline constexpr Record GeneralThoughtsFontName { GColor2, 3 };
inline constexpr Record GeneralThoughtsFontSize { GColor2, 4 };
inline constexpr Record BirthyearPanelColor { GColor2, 5 };
inline constexpr Record BirthyearTextColor { GColor2, 6 };
inline constexpr Record HumorousThoughtsUpperPanelColor { GColor2, 7 };
inline constexpr Record HumorousThoughtsLowerPanelColor { GColor2, 8 };
inline constexpr Record HangmanPanelColor { GColor2, 12 };
inline constexpr Record TicTacToePanelColor { GColor2, 19 };
inline constexpr Record PlannerPanelColor { GColor2, 20 };
inline constexpr Record PlannerTextColor { GColor2, 21 };
inline constexpr Record GeneralThoughtsFontBold { GColor2, 31 };
inline constexpr Record GeneralThoughtsFontItalic { GColor2, 32 };
inline constexpr Record PlannerGridBackground { GColor2, 33 };
inline constexpr Record BirthyearGridBackground { GColor2, 60 };

// "GColor3.Fil"
inline constexpr Record NotesGuideLinesOption { GColor3, 10 }; // thoughts and to-do list share it
inline constexpr Record PlannerGuideLinesOption { GColor3, 11 };
inline constexpr Record DisplayModeRecord { GColor3, 35 };
inline constexpr Record DateFunctionPanelColor { GColor3, 91 };

// "SWR2.fil"
inline constexpr Record CorrectSoundRecord { SWR2, 3 };
inline constexpr Record IncorrectSoundRecord { SWR2, 4 };
inline constexpr Record WelcomeExitSoundRecord { SWR2, 6 };

// "Tamsel3.Fil"
inline constexpr Record BackgroundRecord { Tamsel3, 3 };

// A text record; empty when never written or unreadable. A settings file that is there but
// cannot be read is told to the user once in the run, by name, and nothing is saved over it
// (the writers below then return false).
QString readText(Record record);
// Stores a text; a text of more than 18 characters does not fit and leaves the record as it
// was (returns false, as does a failed write).
[[nodiscard]] bool writeText(Record record, const QString &text);
// Several text records of one file in one access: one replacement of the file, so either all
// of them are stored or none. A text of more than 18 characters does not fit: its record keeps
// its value and the others are written. False when the file could not be written.
QStringList readTexts(const char *file, std::initializer_list<int> numbers);
[[nodiscard]] bool writeTexts(const char *file, const QList<std::pair<int, QString>> &values);

// Text records of any of the files, as a window saves its settings: each file in one access,
// and the user told once of each file that could not be written, by name. True when every
// file was written (texts too long for a record are left out as writeTexts does).
using TextValues = QList<std::pair<Record, QString>>;
bool saveTexts(const TextValues &values, QWidget *parent = nullptr);

// The typed background record: an empty QVariant, a colour number (qint64) or a text.
QVariant readTyped(Record record);
// Writes a colour number or a text of up to 6 characters; anything else is not written.
[[nodiscard]] bool writeTyped(Record record, const QVariant &value);

// The bytes of a record, as the readers above take them (a file that cannot be read reads as
// empty records and is told once).
QByteArray readRecord(Record record);

// Decoding and encoding of the typed record, for those who hold the bytes themselves (a text
// record is TextRecord's, TextRecord.h).
QVariant decodeTyped(const QByteArray &bytes);
QByteArray encodeTyped(const QVariant &value);

// A panel colour record: "Default" or a colour number as text.
inline constexpr const char *DefaultColorText = "Default";

} // namespace SettingsFiles
