#pragma once

// The backup menu of the start page: copies the plan database into a folder the user chooses, or copies
// such a copy back over the live database while the program's connection stays open.

#include "MenuList.h"

class QLabel;
class Session;

class BackupMenu : public MenuList
{
    Q_OBJECT

public:
    // A hidden menu centred on the page.
    BackupMenu(Session& session, QWidget* page);

private:
    void lbMenuBackupBackupClick();
    void lbMenuBackupBackupMouseUp();
    void lbMenuBackupRestoreMouseUp();
    void lbMenuBackupPathMouseUp();
    void lbMenuBackupCancelMouseUp();

    Session& m_session;
    QWidget* lbMenuBackupHeader = nullptr;
    QLabel* lbMenuBackupCaption = nullptr;
    QListWidgetItem* lbMenuBackupBackup = nullptr;
    QListWidgetItem* lbMenuBackupRestore = nullptr;
    QListWidgetItem* lbMenuBackupPath = nullptr;
    QListWidgetItem* lbMenuBackupCancel = nullptr;
};
