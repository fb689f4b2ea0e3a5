#include "BackupMenu.h"

#include "DialogSeam.h"
#include "ErrorReport.h"
#include "PlanBackup.h"
#include "Session.h"
#include "ToolBar.h"
#include "WaitCursor.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int MenuWidth = 272;
constexpr int HeaderHeight = 48;
constexpr int ItemHeight = 44;
constexpr int ItemCount = 4;

const QString DirectoryCaption = QStringLiteral("Verzeichnis wählen...");

} // namespace

BackupMenu::BackupMenu(Session& session, QWidget* page)
    : MenuList(page, QStringLiteral("lbMenuBackup")), m_session(session)
{
    setFixedSize(MenuWidth, HeaderHeight + ItemCount * ItemHeight);
    keepCentredOnPage();

    reserveHeader(HeaderHeight);
    lbMenuBackupHeader = makeToolBar(this, QStringLiteral("lbMenuBackupHeader"), true);
    lbMenuBackupHeader->setGeometry(0, 0, MenuWidth, HeaderHeight);
    lbMenuBackupCaption =
        makeTitleLabel(lbMenuBackupHeader, QStringLiteral("lbMenuBackupCaption"), QStringLiteral("Datensicherung"));
    toolBarLayout(lbMenuBackupHeader)->addWidget(lbMenuBackupCaption, 1);

    lbMenuBackupBackup = addMenuItem(QStringLiteral("Datenbank sichern"), ItemHeight);
    lbMenuBackupRestore = addMenuItem(QStringLiteral("Datenbank wiederherstellen"), ItemHeight);
    lbMenuBackupPath = addMenuItem(QStringLiteral("Sicherungspfad der Datenbank"), ItemHeight);
    lbMenuBackupCancel = addMenuItem(QStringLiteral("Datensicherung abbechen"), ItemHeight);

    connect(this, &MenuList::itemClickedOnce, this, [this] { lbMenuBackupBackupClick(); });
    connect(this, &MenuList::itemReleased, this, [this](QListWidgetItem* item) {
        runAction(m_session.dialogs(), [this, item] {
            if (item == lbMenuBackupBackup)
                lbMenuBackupBackupMouseUp();
            else if (item == lbMenuBackupRestore)
                lbMenuBackupRestoreMouseUp();
            else if (item == lbMenuBackupPath)
                lbMenuBackupPathMouseUp();
            else if (item == lbMenuBackupCancel)
                lbMenuBackupCancelMouseUp();
        });
    });
}

// Every item's click hides the menu, before the item's own action runs on the release.
void BackupMenu::lbMenuBackupBackupClick()
{
    close();
}

void BackupMenu::lbMenuBackupBackupMouseUp()
{
    DialogSeam& dialogs = m_session.dialogs();
    const QString folder = dialogs.selectDirectory(DirectoryCaption, QString());
    if (folder.isEmpty())
        return;
    runAction(
        dialogs,
        [&] {
            QString destination;
            {
                WaitCursor busy;
                destination = PlanBackup::backupDatabase(m_session.databasePath(), folder);
            }
            dialogs.showMessage(QStringLiteral("Die Datenbankdatei wurde nach \"%1\" gesichert.").arg(destination));
        },
        FailureText::AsThrown);
}

void BackupMenu::lbMenuBackupRestoreMouseUp()
{
    DialogSeam& dialogs = m_session.dialogs();
    const QString folder = dialogs.selectDirectory(DirectoryCaption, QString());
    if (folder.isEmpty())
        return;
    const QString source = PlanBackup::backupFilePath(folder);
    // A folder of that name is no backup file either; links are followed.
    if (!QFileInfo(source).isFile()) {
        dialogs.showMessage(QStringLiteral("Die Datenbankdatei \"%1\" wurde nicht gefunden!").arg(source));
        return;
    }
    if (!dialogs.askYesNo(
            QStringLiteral("Beim Wiederherstellen wird die aktuelle Datenbank ersetzt! Wollen Sie fortfahren?"), true,
            DialogSeam::Question::Warning))
        return;
    // The program's connection stays open: its next statement reads the restored content.
    runAction(
        dialogs,
        [&] {
            {
                WaitCursor busy;
                PlanBackup::restoreDatabase(folder, m_session.databasePath());
            }
            dialogs.showMessage(QStringLiteral("Die Datenbankdatei wurde wieder hergestellt."));
        },
        FailureText::AsThrown);
}

void BackupMenu::lbMenuBackupPathMouseUp()
{
    // Choosing where backups go is a feature of the Android edition only.
    m_session.dialogs().showMessage(QStringLiteral("Nur unter Android verfügbar."));
}

void BackupMenu::lbMenuBackupCancelMouseUp()
{
    close();
}
