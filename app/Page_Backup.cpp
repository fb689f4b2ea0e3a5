// The backup menu on the start page: copy the plan database into a folder, or copy such a copy back.

#include "Unit_Dienstbogen.h"

#include "DialogSeam.h"
#include "MenuItemDelegate.h"
#include "PlanBackup.h"
#include "ToolBar.h"
#include "WaitCursor.h"

#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <functional>

namespace {

constexpr int MenuWidth = 272;
constexpr int HeaderHeight = 48;
constexpr int ItemHeight = 44;
constexpr int ItemCount = 4;

const QString DirectoryCaption = QStringLiteral("Verzeichnis wählen...");

// A list that stays centred on its page, leaves room at its top for a header, and reports the release
// of any pointer button over one of its items.
class BackupMenuList : public QListWidget
{
public:
    explicit BackupMenuList(QWidget* page) : QListWidget(page) { page->installEventFilter(this); }

    std::function<void(QListWidgetItem*, Qt::MouseButton)> onItemReleased;

    void reserveHeader(int height) { setViewportMargins(0, height, 0, 0); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QListWidgetItem* item = itemAt(event->position().toPoint());
        const Qt::MouseButton button = event->button();
        // The list's own handling comes first: for the left button it emits the item's click, which hides
        // the menu before a dialog opens.
        QListWidget::mouseReleaseEvent(event);
        if (item && onItemReleased)
            onItemReleased(item, button);
    }

    void showEvent(QShowEvent* event) override
    {
        centreOnPage();
        QListWidget::showEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            centreOnPage();
        return QListWidget::eventFilter(watched, event);
    }

private:
    void centreOnPage() { move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2); }
};

QListWidgetItem* addMenuItem(QListWidget* list, const QString& text)
{
    auto* item = new QListWidgetItem(text, list);
    item->setFont(arialFont(14));
    item->setSizeHint(QSize(MenuWidth, ItemHeight));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

// The failure guard of a copy: an error is shown with its own message and ends the action.
void guarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        ShowMessage(QString::fromUtf8(error.what()));
    }
}

} // namespace

void TForm_Dienstbogen::createBackupMenu()
{
    auto* list = new BackupMenuList(TabItem_Start);
    lbMenuBackup = list;
    lbMenuBackup->setObjectName(QStringLiteral("lbMenuBackup"));
    lbMenuBackup->setFixedSize(MenuWidth, HeaderHeight + ItemCount * ItemHeight);
    lbMenuBackup->setFrameShape(QFrame::NoFrame);
    lbMenuBackup->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbMenuBackup->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbMenuBackup->setFocusPolicy(Qt::NoFocus);
    MenuItemDelegate::install(lbMenuBackup);

    auto* shadow = new QGraphicsDropShadowEffect(lbMenuBackup);
    // Three pixels towards the lower right (45 degrees), black at 60 % opacity, soft edge.
    shadow->setOffset(2.12, 2.12);
    shadow->setBlurRadius(9);
    shadow->setColor(QColor(0, 0, 0, 153));
    lbMenuBackup->setGraphicsEffect(shadow);

    list->reserveHeader(HeaderHeight);
    lbMenuBackupHeader = makeToolBar(lbMenuBackup, QStringLiteral("lbMenuBackupHeader"), true);
    lbMenuBackupHeader->setGeometry(0, 0, MenuWidth, HeaderHeight);
    lbMenuBackupCaption =
        makeTitleLabel(lbMenuBackupHeader, QStringLiteral("lbMenuBackupCaption"), QStringLiteral("Datensicherung"));
    toolBarLayout(lbMenuBackupHeader)->addWidget(lbMenuBackupCaption, 1);

    lbMenuBackupBackup = addMenuItem(lbMenuBackup, QStringLiteral("Datenbank sichern"));
    lbMenuBackupRestore = addMenuItem(lbMenuBackup, QStringLiteral("Datenbank wiederherstellen"));
    lbMenuBackupPath = addMenuItem(lbMenuBackup, QStringLiteral("Sicherungspfad der Datenbank"));
    lbMenuBackupCancel = addMenuItem(lbMenuBackup, QStringLiteral("Datensicherung abbechen"));

    connect(lbMenuBackup, &QListWidget::itemClicked, this, [this] { lbMenuBackupBackupClick(lbMenuBackup); });
    list->onItemReleased = [this](QListWidgetItem* item, Qt::MouseButton button) {
        if (item == lbMenuBackupBackup)
            lbMenuBackupBackupMouseUp(lbMenuBackup, button);
        else if (item == lbMenuBackupRestore)
            lbMenuBackupRestoreMouseUp(lbMenuBackup, button);
        else if (item == lbMenuBackupPath)
            lbMenuBackupPathMouseUp(lbMenuBackup, button);
        else if (item == lbMenuBackupCancel)
            lbMenuBackupCancelMouseUp(lbMenuBackup, button);
    };

    lbMenuBackup->hide();
}

void TForm_Dienstbogen::btnStartBackupClick(QObject*)
{
    lbMenuBackup->setCurrentRow(-1);
    lbMenuBackup->show();
    lbMenuBackup->raise();
}

void TForm_Dienstbogen::lbMenuBackupBackupClick(QObject*)
{
    if (lbMenuBackup->isVisible())
        lbMenuBackup->hide();
}

void TForm_Dienstbogen::lbMenuBackupBackupMouseUp(QObject*, Qt::MouseButton)
{
    const QString folder = Dialogs().selectDirectory(DirectoryCaption, QString());
    if (folder.isEmpty())
        return;
    guarded([&] {
        QString destination;
        {
            WaitCursor busy;
            destination = PlanBackup::backupDatabase(PlanDatabasePath, folder);
        }
        ShowMessage(QStringLiteral("Die Datenbankdatei wurde nach \"%1\" gesichert.").arg(destination));
    });
}

void TForm_Dienstbogen::lbMenuBackupRestoreMouseUp(QObject*, Qt::MouseButton)
{
    const QString folder = Dialogs().selectDirectory(DirectoryCaption, QString());
    if (folder.isEmpty())
        return;
    const QString source = PlanBackup::backupFilePath(folder);
    // A folder of that name is no backup file either; links are followed.
    if (!QFileInfo(source).isFile()) {
        ShowMessage(QStringLiteral("Die Datenbankdatei \"%1\" wurde nicht gefunden!").arg(source));
        return;
    }
    if (!Dialogs().askYesNo(
            QStringLiteral("Beim Wiederherstellen wird die aktuelle Datenbank ersetzt! Wollen Sie fortfahren?"), true,
            DialogSeam::Question::Warning))
        return;
    // The program's connection stays open: its next statement reads the restored content.
    guarded([&] {
        {
            WaitCursor busy;
            PlanBackup::restoreDatabase(folder, PlanDatabasePath);
        }
        ShowMessage(QStringLiteral("Die Datenbankdatei wurde wieder hergestellt."));
    });
}

void TForm_Dienstbogen::lbMenuBackupPathMouseUp(QObject*, Qt::MouseButton)
{
    // Choosing where backups go is a feature of the Android edition only.
    ShowMessage(QStringLiteral("Nur unter Android verfügbar."));
}

void TForm_Dienstbogen::lbMenuBackupCancelMouseUp(QObject*, Qt::MouseButton)
{
    if (lbMenuBackup->isVisible())
        lbMenuBackup->hide();
}
