#include "BackupMenu.h"

#include "Cordane1.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

using namespace Cordane1;

BackupMenu::BackupMenu(QMenu *mU, QAction *mUB, QAction *mUR, Config config, QObject *parent)
    : QObject(parent)
    , m_backup(mUB)
    , m_restore(mUR)
    , m_config(std::move(config))
{
    connect(mU, &QMenu::aboutToShow, this, [this] { EnableBackupMenu(); });
    connect(mUB, &QAction::triggered, this, [this] { OpenBackupUtility(); });
    connect(mUR, &QAction::triggered, this, [this] { OpenRestoreUtility(); });
    EnableBackupMenu();
}

void BackupMenu::EnableBackupMenu()
{
    m_backup->setEnabled(utilityAvailable() && m_config.dataPresent && m_config.dataPresent());
    m_restore->setEnabled(utilityAvailable());
}

void BackupMenu::OpenBackupUtility()
{
    if (!utilityAvailable())
        return;
    if (m_config.askSave && !m_config.askSave())
        return;
    WorkValue = m_config.workValue ? m_config.workValue() : 0;
    BackupMode = MakeBackupMode;
    BackupCategory = m_config.backupCategory;
    s_showUtility();
    RestorePointer();
    if (m_config.afterBackup)
        m_config.afterBackup();
}

void BackupMenu::OpenRestoreUtility()
{
    if (!utilityAvailable())
        return;
    // A restore replaces what the window shows: unsaved entries are offered for saving first.
    if (m_config.askSave && !m_config.askSave())
        return;
    BackupMode = RestoreMode;
    BackupCategory = m_config.restoreCategory;
    WorkValue = m_config.workValue ? m_config.workValue() : 0;
    s_showUtility();
    if (m_config.reloadAfterRestore)
        m_config.reloadAfterRestore();
    QCoreApplication::processEvents();
    RestorePointer();
}
