#pragma once

// The "&Utilities" menu of an organizer window: its data is handed to the backup and restore
// utility (Backup1), which copies it to removable media or back. The window names its data
// test, its save question, its category pair, the value handed over in WorkValue and its
// reload after a restore:
//
//     BackupMenu::Config c;
//     c.dataPresent = [this] { return DailyPlanner::YearFileHasData(m_logic.loadedYear()); };
//     c.askSave = [this] { return m_logic.entriesDirty() == 0 || AskSaveBeforeNextAction(); };
//     c.backupCategory = 32; c.restoreCategory = 33;
//     c.workValue = [this] { return qint32(m_logic.selectedYear()); };
//     c.reloadAfterRestore = [this] { Form_Load(); };
//     backup = new BackupMenu(mU, mUB, mUR, c, this);
//
// The program registers the utility's window when the backup window is part of it
// (app/Registrations.cpp). Until then both items stay disabled.

#include <QObject>
#include <functional>

class QAction;
class QMenu;

class BackupMenu : public QObject
{
    Q_OBJECT
public:
    struct Config
    {
        // Whether there is data to back up (the backup item is offered only then).
        std::function<bool()> dataPresent;
        // Asked before the utility opens while entries are unsaved; false stops (the entries
        // stay as they are).
        std::function<bool()> askSave;
        qint16 backupCategory = 0;
        qint16 restoreCategory = 0;
        // What the utility gets in WorkValue (the planner: the selected year).
        std::function<qint32()> workValue;
        // After a backup (the planner shows its day again).
        std::function<void()> afterBackup;
        // After a restore: the window starts afresh from the restored data.
        std::function<void()> reloadAfterRestore;
    };

    // The modes handed over in BackupMode: a backup, or a restore. The backup window reads
    // them from here.
    static constexpr qint16 MakeBackupMode = 0;
    static constexpr qint16 RestoreMode = 99;

    BackupMenu(QMenu *mU, QAction *mUB, QAction *mUR, Config config, QObject *parent = nullptr);

    // The backup utility: `show` shows it modal and returns when it has closed. While none is
    // registered, the menu items are disabled.
    static void registerUtility(std::function<void()> show) { s_showUtility = std::move(show); }
    static void clearUtility() { s_showUtility = nullptr; }
    static bool utilityAvailable() { return bool(s_showUtility); }

    // The menu opens: the backup item while there is data, the restore item always (both only
    // while the utility is available).
    void EnableBackupMenu();
    void OpenBackupUtility();
    void OpenRestoreUtility();

private:
    static inline std::function<void()> s_showUtility;

    QAction *m_backup;
    QAction *m_restore;
    Config m_config;
};
