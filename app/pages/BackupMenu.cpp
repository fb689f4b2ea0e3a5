/*
 * Offers the backup actions as a small menu over the page. Each item becomes an action whose
 * handler runs inside runAction, so a failure ends as a message. Backup and restore follow the
 * same path: ask for a folder, do the file work under a wait cursor, then report the resulting
 * path. A restore also checks that the backup exists and asks for consent before anything is
 * replaced.
 */
#include "BackupMenu.h"

#include "app/session/DialogSeam.h"
#include "app/session/ErrorReport.h"
#include "app/session/Session.h"
#include "app/widgets/ToolBar.h"
#include "app/widgets/WaitCursor.h"
#include "storage/PlanBackup.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int MenuWidth = 272;
constexpr int HeaderHeight = 48;
constexpr int ItemHeight = 44;
// Must equal the number of addItem calls in the constructor, because the fixed height is computed
// from it: 48 + 5 * 44 = 268 pixels.
constexpr int ItemCount = 5;

const QString DirectoryCaption = QStringLiteral("Verzeichnis wählen...");

} // namespace

BackupMenu::BackupMenu(Session& session, QWidget* page)
    : MenuList(page, QStringLiteral("lbMenuBackup")), m_session(session)
{
    setFixedSize(MenuWidth, HeaderHeight + ItemCount * ItemHeight);
    keepCentredOnPage();

    // The header is placed by hand and not by a layout, so its strip has to be kept free of items.
    reserveHeader(HeaderHeight);
    m_header = makeToolBar(this, QStringLiteral("lbMenuBackupHeader"), true);
    m_header->setGeometry(0, 0, MenuWidth, HeaderHeight);
    m_caption = makeTitleLabel(m_header, QStringLiteral("lbMenuBackupCaption"), QStringLiteral("Datensicherung"));
    toolBarLayout(m_header)->addWidget(m_caption, 1);
    setAccessibleName(m_caption->text());

    addItem(QStringLiteral("Datenbank sichern"), &BackupMenu::backUpDatabase);
    addItem(QStringLiteral("Datenbank wiederherstellen"), &BackupMenu::restoreDatabase);
    // What every save, delete and restore wrote into the change log, which a backup carries and a restore extends.
    addItem(QStringLiteral("Änderungen anzeigen"), &BackupMenu::changeLogRequested);
    addItem(QStringLiteral("Sicherungspfad der Datenbank"), &BackupMenu::showBackupPathNote);
    addItem(QStringLiteral("Datensicherung abbechen"), &BackupMenu::close);

    // Every item's click hides the menu, before the item's own action runs on the release.
    connect(this, &MenuList::itemClickedOnce, this, &MenuList::close);
}

void BackupMenu::addItem(const QString& text, void (BackupMenu::*run)())
{
    // The menu is the action's parent and deletes it. The handler may also be a signal such as
    // changeLogRequested: calling a signal through its pointer emits it.
    auto* action = new QAction(text, this);
    // The pointer is captured by value, since the parameter is gone by the time the action is
    // triggered.
    connect(action, &QAction::triggered, this,
            [this, run] { runAction(m_session.dialogs(), [this, run] { (this->*run)(); }); });
    addActionItem(action, ItemHeight);
}

void BackupMenu::backUpDatabase()
{
    DialogSeam& dialogs = m_session.dialogs();
    // An empty path means no folder was chosen, and the backup ends without a message.
    const QString folder = dialogs.selectDirectory(DirectoryCaption, QString());
    if (folder.isEmpty())
        return;
    // The handler already runs inside the runAction of addItem. This inner call makes a failed
    // copy be reported with FailureText::AsThrown.
    runAction(
        dialogs,
        [&] {
            // Declared outside the inner block so that it outlives the wait cursor, which must be
            // gone before the message waits for the user.
            QString destination;
            {
                WaitCursor busy;
                destination = PlanBackup::backupDatabase(m_session.databasePath(), folder);
            }
            dialogs.showMessage(QStringLiteral("Die Datenbankdatei wurde nach \"%1\" gesichert.")
                                    .arg(QDir::toNativeSeparators(destination)));
        },
        FailureText::AsThrown);
}

void BackupMenu::restoreDatabase()
{
    DialogSeam& dialogs = m_session.dialogs();
    const QString folder = dialogs.selectDirectory(DirectoryCaption, QString());
    if (folder.isEmpty())
        return;
    // The file is looked for before the question, so nobody is asked to agree to a restore that
    // has no source.
    const QString source = PlanBackup::backupFilePath(folder);
    // A folder of that name is no backup file either; links are followed.
    if (!QFileInfo(source).isFile()) {
        dialogs.showMessage(
            QStringLiteral("Die Datenbankdatei \"%1\" wurde nicht gefunden!").arg(QDir::toNativeSeparators(source)));
        return;
    }
    // The last point to turn back: any answer but yes leaves the live database as it is.
    if (!dialogs.askYesNo(
            QStringLiteral("Beim Wiederherstellen wird die aktuelle Datenbank ersetzt! Wollen Sie fortfahren?"), true,
            DialogSeam::Question::Warning))
        return;
    // The program's connection stays open: its next statement reads the restored content.
    runAction(
        dialogs,
        [&] {
            // The path under which the former database was kept; the message names it so that the
            // user can find it again.
            QString kept;
            {
                WaitCursor busy;
                // The backup needs only the database's path, whereas the restore goes through the
                // session, which holds the open database.
                kept = m_session.restoreDatabase(folder);
            }
            dialogs.showMessage(QStringLiteral("Die Datenbankdatei wurde wieder hergestellt."),
                                QStringLiteral("Die bisherige Datenbank wurde als \"%1\" aufbewahrt.")
                                    .arg(QDir::toNativeSeparators(kept)));
        },
        FailureText::AsThrown);
}

void BackupMenu::showBackupPathNote()
{
    // Choosing where backups go is a feature of the Android edition only.
    m_session.dialogs().showMessage(QStringLiteral("Nur unter Android verfügbar."));
}
