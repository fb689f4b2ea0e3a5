#pragma once

// The backup menu of the start page: copies the plan database into a folder the user chooses, or copies
// such a copy back over the live database while the program's connection stays open.

#include "app/widgets/MenuList.h"

class QLabel;
class Session;

class BackupMenu : public MenuList
{
    Q_OBJECT

public:
    // A hidden menu centred on the page.
    BackupMenu(Session& session, QWidget* page);

signals:
    // "Änderungen": the page of the change log is asked for.
    void changeLogRequested();

private:
    // An item that runs the handler as a user's action on every release over it.
    void addItem(const QString& text, void (BackupMenu::*run)());
    void backUpDatabase();
    void restoreDatabase();
    void showBackupPathNote();

    Session& m_session;
    QWidget* m_header = nullptr;
    QLabel* m_caption = nullptr;
};
