#pragma once

#include <QString>
#include <QStringList>

namespace pastimo {

// The folder every file is opened from by bare name, with names matched without regard to case.
class ProgramFolder
{
public:
    // The folder's path; the user's data folder for Pastimo unless set otherwise.
    static QString path();
    // Makes a folder the program folder (start-up, and each test case its own folder). The
    // folders it makes for it are the user's alone (0700).
    static void setPath(const QString &folder);
    // Why a folder cannot be the program folder, in the user's words (what stands in its place
    // or in the way of making it); empty when it is a folder.
    static QString whyNotMade(const QString &folder);
    // Closes the program folder to other users when it is the user's own folder, whatever modes
    // a copy or a restore gave it: the planner, the to-do list and the names are the user's
    // alone. The user's own access stays as it is; a symbolic link stays as it is.
    static void closeToOthers();
    static void closeToOthers(const QString &folder);
    // Makes a folder with whatever of its path is missing, each folder made the user's alone (as
    // the XDG convention asks of the data folders); the folders that are there stay as they are.
    static void make(const QString &folder);

    // The full path of a bare file name: an existing file whose name matches without regard
    // to letter case, otherwise the name as given inside the folder.
    static QString resolve(const QString &bareName);
    static bool exists(const QString &bareName);
    // Bare names of the files matching the wildcard patterns (e.g. "*.wav"), case-insensitively.
    static QStringList fileNames(const QStringList &patterns);

    // Copies every file of the installed content folder that the program folder lacks; the
    // user's own files are never overwritten. Returns the names copied; the names that could
    // not be copied (the folder cannot be written to, the disk is full) go to notCopied. A file
    // is copied whole or not at all.
    static QStringList installContent(
        const QString &contentFolder, QStringList *notCopied = nullptr);
    // Whether a new, empty file can be made in the folder. False when the folder may not be
    // written to; true where only what goes into a file does not fit (a full disk, a used-up
    // quota), which is how a failed copy tells the two apart.
    static bool acceptsNewFiles();
    // Where the installed content is: beside the executable in a build tree, in the install's
    // data folder otherwise (where the install rule puts it, found from the executable's folder).
    static QString installedContentFolder();
};

} // namespace pastimo
