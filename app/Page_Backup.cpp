// The backup menu on the start page.

#include "Unit_Dienstbogen.h"

#include <QListWidget>

void TForm_Dienstbogen::createBackupMenu()
{
    lbMenuBackup = new QListWidget(TabItem_Start);
    lbMenuBackup->setObjectName(QStringLiteral("lbMenuBackup"));
    lbMenuBackup->hide();
}

void TForm_Dienstbogen::btnStartBackupClick(QObject*)
{
    lbMenuBackup->raise();
    lbMenuBackup->show();
}
