// The backup menu on the start page, with real files and the session's connection open.

#include "ScratchMount.h"
#include "StoredRows.h"
#include "TestFiles.h"
#include "TestSession.h"
#include "app/pages/StartPage.h"
#include "app/session/DayChange.h"
#include "core/PlanColors.h"
#include "storage/PlanBackup.h"
#include "storage/PlanEntries.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QUndoStack>
#include <functional>

namespace {

// Success and Warning are compared whole with the texts the test session's dialogs recorded, so
// any rewording on the page has to be repeated here. Success also serves as a text that must not
// appear after a refused copy.
const QString Success = QStringLiteral("Die Datenbankdatei wurde wieder hergestellt.");
const QString Warning =
    QStringLiteral("Beim Wiederherstellen wird die aktuelle Datenbank ersetzt! Wollen Sie fortfahren?");

// "ID Bemerkung" of every row of a database file, ordered by ID, read through a connection of its own.
QStringList storedDays(const QString& path)
{
    // Read-only without the create flag: the check can't alter the file it looks at, and a missing
    // file throws instead of passing as an empty table.
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement select(db, "SELECT ID, Bemerkung FROM Plan ORDER BY ID");
    QStringList days;
    while (select.executeStep())
        days << QString::fromStdString(select.getColumn(0).getString() + " " + select.getColumn(1).getString());
    return days;
}

// The menu's items, top to bottom.
enum MenuItem { Backup, Restore, Changes, Path, Cancel };

// The start page in a window of the program's size, on a fresh session.
struct StartFixture
{
    // prepareHome runs on the fresh home folder before the session opens its files there.
    explicit StartFixture(const std::function<void(TestSession&)>& prepareHome = {}) : page(openSession(f, prepareHome))
    {
        // A fixed size gives the centring checks known numbers to work with.
        page.resize(774, 563);
        page.show();
        backupButton = child<QPushButton>(&page, "btnStartBackup");
    }

    // The backup menu; the page builds it when it is first opened.
    QListWidget* menu() const { return child<QListWidget>(&page, "lbMenuBackup"); }

    // Opens the menu with its start button and releases the pointer over one of its items.
    void clickMenuItem(MenuItem row, Qt::MouseButton button = Qt::LeftButton)
    {
        // The menu may not exist before this click, so it is looked up only afterwards. A failed
        // QVERIFY in here records the failure but returns only from this helper; the calling test
        // goes on.
        backupButton->click();
        QListWidget* menu = this->menu();
        QVERIFY(menu->isVisible());
        // The enum values double as row numbers, so MenuItem must keep the order of the list.
        // visualItemRect answers in viewport coordinates, which is why the click goes to the
        // viewport and not to the menu itself.
        const QRect rect = menu->visualItemRect(menu->item(row));
        QVERIFY(!rect.isEmpty());
        QTest::mouseClick(menu->viewport(), button, Qt::NoModifier, rect.center());
    }

    // Static because it runs inside the initialiser of page, while the fixture is still being
    // built. It may touch only what it is handed: f, which is already constructed, and the
    // callback, which may be empty.
    static Session& openSession(TestSession& f, const std::function<void(TestSession&)>& prepareHome)
    {
        if (prepareHome)
            prepareHome(f);
        return f.open();
    }

    // The order of these members matters: f is built before page, whose initialiser opens the
    // session from it, and is destroyed after page, so the page never outlives the session it
    // refers to.
    TestSession f;
    StartPage page;
    QPushButton* backupButton;
};

} // namespace

// Each test builds its own StartFixture or Scene, queues the answers the dialogs will give, clicks
// a menu item and then compares three things: what the dialogs recorded, the database files on
// disk, and what the session's open connection reads. Looking at both file and connection matters,
// because a restore replaces the content beneath a connection that stays open.
class TestAppBackup : public QObject
{
    Q_OBJECT

private:
    // A start page with three entries in May 2014 and an empty backup folder beside the documents folder.
    struct Scene : StartFixture
    {
        // prepareHome is passed on to the base, so it has run before the session opens; the three
        // days below are stored through the open session afterwards.
        explicit Scene(const std::function<void(TestSession&)>& prepareHome = {}) : StartFixture(prepareHome)
        {
            f.store(QDate(2014, 5, 1), QStringLiteral("A"), QStringLiteral("Frühschicht"));
            f.store(QDate(2014, 5, 2), QStringLiteral("F"), QStringLiteral("frei"));
            f.store(QDate(2014, 5, 3), QStringLiteral("U"), QStringLiteral("Urlaub"));
            stick = f.home.filePath(QStringLiteral("USB-Stick"));
            QDir().mkpath(stick);
        }
        Session& session() { return *f.session; }
        QString live() { return session().databasePath(); }
        // The file expected inside the chosen folder. The user picks only a folder; the name is
        // fixed, for backup and restore alike.
        QString backupFile() const { return stick + QStringLiteral("/Dienstbogen.dbs"); }
        // The copy a restore keeps, named by the pinned clock; a second restore in the same minute numbers its own.
        QString keptFile(const QString& number = QString()) const
        {
            // The number brings its own leading space: an empty one gives "... 12-00.dbs", " (2)"
            // gives "... 12-00 (2).dbs". arg() is applied to the literal alone, so a percent sign
            // in the documents path is left untouched.
            return f.documents() +
                   QStringLiteral("/Dienstbogen-vor-Wiederherstellung 2026-09-16 12-00%1.dbs").arg(number);
        }
        // The user goes on working after a backup: one day deleted, one changed, one added.
        void changeDays()
        {
            // IDs are the date as day, month, year without separators: 01052014 is 1 May 2014.
            // Each kind of change shows a different failure of a restore: the deleted day must
            // return, the changed one revert and the added one vanish.
            session().database().deleteEntry(QStringLiteral("01052014"));
            PlanDayEntry changed = entryValues(QDate(2014, 5, 2), QStringLiteral("K"), QStringLiteral("krank"));
            changed.VonZeit = QTime(0, 0);
            changed.BisZeit = QTime(0, 0);
            session().database().saveEntry(changed);
            f.store(QDate(2014, 5, 4), QStringLiteral("A"), QStringLiteral("Spätschicht"), QStringLiteral("7,25"));
        }

        void backup(const QString& folder)
        {
            // The answer must be queued before the click, because the dialog is asked while the
            // click is handled. With nothing queued the choice counts as cancelled, which
            // cancelledFolderChoiceDoesNothing relies on.
            f.dialogs.directoryAnswers << folder;
            clickMenuItem(Backup);
        }
        void restore(const QString& folder, bool answer)
        {
            f.dialogs.directoryAnswers << folder;
            // Stays unused when the page stops before its question, for example because the chosen
            // folder holds no backup.
            f.dialogs.yesNoAnswers << answer;
            clickMenuItem(Restore);
        }
        // "Kennung Bemerkung" of the first days of May 2014, read through the session's open connection as the
        // plan reads them when it is entered.
        QStringList mayRemarks(int days)
        {
            // Index 0 of the result is 1 May, so mayRemarks(4) covers 1 to 4 May; days must stay
            // within the month that is read.
            const PlanMonthEntries may = readPlanMonth(session().database(), QDate(2014, 5, 1), QDate(2014, 5, 31));
            QStringList remarks;
            for (int day = 0; day < days; ++day) {
                const std::optional<PlanDayEntry>& entry = may.days.at(day);
                // A day without an entry yields a single space, not an empty string, because the
                // separator is added in any case. The expected lists write such days as " ".
                remarks << (entry ? entry->Kennung : QString()) + QLatin1Char(' ') +
                               (entry ? entry->Bemerkung : QString());
            }
            return remarks;
        }

        QString stick;
    };

private slots:
    void menuLooksAsDesigned()
    {
        StartFixture f;
        f.backupButton->click();
        QListWidget* menu = f.menu();
        QVERIFY(menu->isVisible());
        // The height is the sum of its parts: a header of 48 and five items of 44 make 268.
        QCOMPARE(menu->size(), QSize(272, 268));
        const QSize page = f.page.size();
        // In whole numbers: a page of 774 x 563 puts the menu at (251, 147), since 295 / 2 is cut
        // to 147.
        QCOMPARE(menu->pos(), QPoint((page.width() - 272) / 2, (page.height() - 268) / 2));
        // In front of the start buttons: the centre of the page belongs to the menu.
        QWidget* atCentre = f.page.childAt(menu->geometry().center());
        // childAt returns the innermost widget at that point, which can be a part of the menu, so
        // descendants count as well.
        QVERIFY(atCentre && (atCentre == menu || menu->isAncestorOf(atCentre)));

        auto* header = child<QWidget>(&f.page, "lbMenuBackupHeader");
        auto* caption = child<QLabel>(&f.page, "lbMenuBackupCaption");
        QCOMPARE(header->parentWidget(), menu);
        // The header is a child of the menu, so this geometry is relative to the menu's corner and
        // not to the page.
        QCOMPARE(header->geometry(), QRect(0, 0, 272, 48));
        // fromRgba keeps the alpha of the tint; constructing a QColor directly from the number
        // would make it opaque and the comparison would no longer cover the transparency.
        QCOMPARE(header->palette().color(QPalette::Window), QColor::fromRgba(PlanColors::ToolBarTint));
        QCOMPARE(caption->text(), QStringLiteral("Datensicherung"));
        QCOMPARE(caption->font().pixelSize(), 16);
        QCOMPARE(caption->alignment(), Qt::AlignCenter);

        const QStringList texts = {"Datenbank sichern", "Datenbank wiederherstellen", "Änderungen anzeigen",
                                   "Sicherungspfad der Datenbank", "Datensicherung abbechen"};
        // Checked before the loop, because item(i) returns null past the end and the loop
        // dereferences it.
        QCOMPARE(menu->count(), 5);
        for (int i = 0; i < texts.size(); ++i) {
            QListWidgetItem* item = menu->item(i);
            QCOMPARE(item->text(), texts[i]);
            QCOMPARE(item->font().pixelSize(), 14);
            QCOMPARE(item->font().family(), QStringLiteral("Arial"));
            // Item rectangles in the menu's own coordinates: directly below the header, 44 high each.
            const QRect rect = menu->visualItemRect(item).translated(menu->viewport()->pos());
            // The last item, i = 4, starts at 48 + 176 = 224 and ends at 268, exactly the height
            // of the menu, so no item is cut off or needs scrolling.
            QCOMPARE(rect, QRect(0, 48 + 44 * i, 272, 44));
        }

        auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(menu->graphicsEffect());
        QVERIFY(shadow);
        QVERIFY(shadow->offset().x() > 0 && shadow->offset().y() > 0);
        // An alpha of 153 out of 255 is 60 % black.
        QCOMPARE(shadow->color(), QColor(0, 0, 0, 153));

        // Stays centred when the window grows.
        f.page.resize(1000, 700);
        // Both centres are rounded the same way here: at 1000 x 700 the menu sits at (364, 216),
        // and both rectangles report (499, 349).
        QCOMPARE(menu->geometry().center(), QRect(QPoint(0, 0), f.page.size()).center());
    }

    void reopenedMenuStartsOnItsFirstItem()
    {
        StartFixture f;
        f.clickMenuItem(Cancel);
        QVERIFY(!f.menu()->isVisible());
        // The hidden menu still has the clicked row as its current one. Without this starting
        // point the check for row 0 below would prove nothing about the reset.
        QCOMPARE(f.menu()->currentRow(), 4);

        f.backupButton->click();
        QCOMPARE(f.menu()->currentRow(), 0);
        // Current row and selection are separate states in a QListWidget, so both are checked.
        QCOMPARE(f.menu()->selectedItems(), QList<QListWidgetItem*>{f.menu()->item(0)});
    }

    void menuItemsAndFreeArea_data()
    {
        QTest::addColumn<QString>("target");
        // The button travels as a plain int and is cast back to Qt::MouseButton where the click is
        // made.
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("stillOpen");
        QTest::addColumn<QStringList>("messages");

        const QStringList android = {QStringLiteral("Nur unter Android verfügbar.")};
        QTest::newRow("Sicherungspfad, left button") << "path" << int(Qt::LeftButton) << false << android;
        // Only a left click hides the menu; the item's release handler runs for any button.
        QTest::newRow("Sicherungspfad, right button") << "path" << int(Qt::RightButton) << true << android;
        QTest::newRow("abbechen") << "cancel" << int(Qt::LeftButton) << false << QStringList();
        QTest::newRow("free area of the start page") << "free" << int(Qt::LeftButton) << false << QStringList();
    }
    void menuItemsAndFreeArea()
    {
        QFETCH(QString, target);
        QFETCH(int, button);
        QFETCH(bool, stillOpen);
        QFETCH(QStringList, messages);
        StartFixture f;
        // The spies have to be connected before the click, or a signal sent during it would go
        // unnoticed.
        QSignalSpy requests(&f.page, &Page::pageRequested);
        QSignalSpy closes(&f.page, &StartPage::closeRequested);

        if (target == QLatin1String("free")) {
            f.backupButton->click();
            QWidget* content = child<QScrollArea>(&f.page, "VertScrollBox_Start")->widget();
            // A point 20 pixels under the close button. The next line proves that no child widget
            // lies there, so the click really meets the free area and not a button.
            const QPoint below(10, child<QPushButton>(&f.page, "btnStartClose")->geometry().bottom() + 20);
            QVERIFY(content->childAt(below) == nullptr);
            QTest::mouseClick(content, Qt::LeftButton, Qt::NoModifier, below);
        } else {
            f.clickMenuItem(target == QLatin1String("path") ? Path : Cancel, Qt::MouseButton(button));
        }

        QCOMPARE(f.menu()->isVisible(), stillOpen);
        QCOMPARE(f.f.dialogs.messages, messages);
        // No caption recorded means that no folder dialog was opened.
        QVERIFY(f.f.dialogs.captions.isEmpty());
        // The start page stays.
        QCOMPARE(requests.count(), 0);
        QCOMPARE(closes.count(), 0);
    }

    void cancelledFolderChoiceDoesNothing_data()
    {
        QTest::addColumn<bool>("restoring");
        QTest::newRow("backup") << false;
        QTest::newRow("restore") << true;
    }
    void cancelledFolderChoiceDoesNothing()
    {
        QFETCH(bool, restoring);
        Scene s;
        const QByteArray liveBytes = bytesOf(s.live());

        // Nothing was queued for the folder dialog, so it returns as cancelled. The caption
        // checked below proves that it was opened, and opened only once.
        s.clickMenuItem(restoring ? Restore : Backup);

        QCOMPARE(s.f.dialogs.captions, QStringList{QStringLiteral("Verzeichnis wählen...")});
        QVERIFY(s.f.dialogs.messages.isEmpty());
        QVERIFY(s.f.dialogs.questions.isEmpty());
        QVERIFY(!s.menu()->isVisible());
        // Comparing bytes is stricter than comparing rows: it would also show a rewrite of the
        // file that leaves the same content.
        QCOMPARE(bytesOf(s.live()), liveBytes);
        QVERIFY(QDir(s.stick).isEmpty());
    }

    void backupLandsInsideTheFolder_data()
    {
        QTest::addColumn<QString>("suffix");
        // "USB-Stick" and "USB-Stick/" must lead to the same file and to the same path in the
        // message, with neither a missing nor a doubled delimiter.
        QTest::newRow("without delimiter") << QString();
        QTest::newRow("with delimiter") << QStringLiteral("/");
    }
    void backupLandsInsideTheFolder()
    {
        QFETCH(QString, suffix);
        Scene s;

        s.backup(s.stick + suffix);

        QCOMPARE(s.f.dialogs.captions, QStringList{QStringLiteral("Verzeichnis wählen...")});
        QCOMPARE(s.f.dialogs.messages, QStringList{QStringLiteral("Die Datenbankdatei wurde nach \"%1\" gesichert.")
                                                       .arg(QDir::toNativeSeparators(s.backupFile()))});
        QVERIFY(!s.menu()->isVisible());
        // The complete listing is compared, so a temporary file or journal left beside the backup
        // fails the test too.
        QCOMPARE(QDir(s.stick).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Dienstbogen.dbs")});
        QCOMPARE(storedDays(s.backupFile()),
                 (QStringList{QStringLiteral("01052014 Frühschicht"), QStringLiteral("02052014 frei"),
                              QStringLiteral("03052014 Urlaub")}));
    }

    void secondBackupReplacesTheFirst()
    {
        Scene s;
        s.backup(s.stick);
        // One day removed and one added after the first backup: 1 May must be missing from the
        // second file, which shows that the file is replaced and not merged into.
        s.session().database().deleteEntry(QStringLiteral("01052014"));
        s.f.store(QDate(2014, 5, 4), QStringLiteral("K"), QStringLiteral("krank"));

        s.backup(s.stick);

        // The existing backup is overwritten without a question.
        QVERIFY(s.f.dialogs.questions.isEmpty());
        QCOMPARE(s.f.dialogs.messages.size(), 2);
        QCOMPARE(s.f.dialogs.messages[1], s.f.dialogs.messages[0]);
        QCOMPARE(storedDays(s.backupFile()),
                 (QStringList{QStringLiteral("02052014 frei"), QStringLiteral("03052014 Urlaub"),
                              QStringLiteral("04052014 krank")}));
    }

    void restoreFromFolderWithoutFile()
    {
        Scene s;
        const QByteArray liveBytes = bytesOf(s.live());

        // Yes is queued but must not be used: the page looks for the file first and asks only when
        // there is something to restore.
        s.restore(s.stick + QStringLiteral("/"), true);

        QCOMPARE(s.f.dialogs.messages, QStringList{QStringLiteral("Die Datenbankdatei \"%1\" wurde nicht gefunden!")
                                                       .arg(QDir::toNativeSeparators(s.backupFile()))});
        QVERIFY(s.f.dialogs.questions.isEmpty());
        QCOMPARE(bytesOf(s.live()), liveBytes);
    }

    void restoreAnsweredNoChangesNothing()
    {
        Scene s;
        s.backup(s.stick);
        s.session().database().deleteEntry(QStringLiteral("01052014"));
        const QByteArray liveBytes = bytesOf(s.live());
        // Drops the message of the backup, so that the list can be checked for emptiness after the
        // refused restore.
        s.f.dialogs.messages.clear();

        s.restore(s.stick, false);

        QCOMPARE(s.f.dialogs.questions, QStringList{Warning});
        QCOMPARE(s.f.dialogs.questionDefaults, QList<bool>{true});
        QCOMPARE(s.f.dialogs.warnings, QList<bool>{true});
        QVERIFY(s.f.dialogs.messages.isEmpty());
        QCOMPARE(bytesOf(s.live()), liveBytes);
        // The single space for 1 May shows that the deletion made after the backup is still in
        // effect.
        QCOMPARE(s.mayRemarks(3),
                 (QStringList{QStringLiteral(" "), QStringLiteral("F frei"), QStringLiteral("U Urlaub")}));
    }

    // A restore keeps the live database beside it before it writes; the success box names the kept file in its
    // second line. A second restore (the first was from the wrong folder) keeps what was live just before it in a
    // copy of its own and leaves the first kept copy as it was.
    void restoreKeepsTheLiveDatabaseBesideIt()
    {
        Scene s;
        s.backup(s.stick);
        // Taken before changeDays, so it stands for what the restore has to bring back.
        const QStringList backedUp = storedRows(s.backupFile());
        s.changeDays();
        const QStringList beforeRestore = storedRows(s.live());
        // Guards the comparisons below: if both states were equal, they would pass even when the
        // restore did nothing.
        QVERIFY(beforeRestore != backedUp);
        s.f.dialogs.messages.clear();
        s.f.dialogs.informativeTexts.clear();

        s.restore(s.stick, true);

        QCOMPARE(s.f.dialogs.messages, QStringList{Success});
        QCOMPARE(s.f.dialogs.informativeTexts,
                 QStringList{QStringLiteral("Die bisherige Datenbank wurde als \"%1\" aufbewahrt.")
                                 .arg(QDir::toNativeSeparators(s.keptFile()))});
        QVERIFY(QFileInfo(s.keptFile()).isFile());
        QCOMPARE(storedRows(s.keptFile()), beforeRestore);
        QCOMPARE(storedRows(s.live()), backedUp);
        // Neither the copying nor SQLite may leave a temporary file or a journal in the documents
        // folder.
        QCOMPARE(QDir(s.f.documents()).entryList({QStringLiteral("*.tmp"), QStringLiteral("*-journal")}, QDir::Files),
                 QStringList());

        // Makes the live database differ from both the backup and the first kept copy, so the
        // second kept copy can't be confused with either.
        s.f.store(QDate(2014, 5, 5), QStringLiteral("U"), QStringLiteral("Urlaub nach der Wiederherstellung"));
        const QStringList beforeSecondRestore = storedRows(s.live());
        s.f.dialogs.informativeTexts.clear();
        s.restore(s.stick, true);
        QCOMPARE(s.f.dialogs.informativeTexts,
                 QStringList{QStringLiteral("Die bisherige Datenbank wurde als \"%1\" aufbewahrt.")
                                 .arg(QDir::toNativeSeparators(s.keptFile(QStringLiteral(" (2)"))))});
        QCOMPARE(storedRows(s.keptFile(QStringLiteral(" (2)"))), beforeSecondRestore);
        // The clock is pinned, so both restores fall in the same minute. The first copy must
        // survive under its plain name while the second takes " (2)".
        QCOMPARE(storedRows(s.keptFile()), beforeRestore);
        QCOMPARE(storedRows(s.live()), backedUp);
    }

    // The undo stack holds changes of rows the restore has replaced: it is empty afterwards, so that no undo writes
    // a row of the old database over the restored one. A restore that is refused leaves it as it was.
    void restoreClearsTheUndoStack()
    {
        Scene s;
        s.backup(s.stick);
        const QStringList backedUp = storedRows(s.backupFile());
        // Goes through DayChange because that is what puts a step on the undo stack. The three
        // days stored by Scene leave none there, hence the count of 1.
        DayChange::save(s.session(), entryValues(QDate(2014, 5, 2), QStringLiteral("A"), QStringLiteral("danach")));
        QUndoStack& stack = s.session().undoStack();
        QCOMPARE(stack.count(), 1);

        s.restore(s.stick, false);
        // Answering no must not cost the user the undo steps; only the restore that goes through
        // on the next line clears them.
        QCOMPARE(stack.count(), 1);
        s.restore(s.stick, true);

        QCOMPARE(stack.count(), 0);
        QVERIFY(!stack.canUndo());
        QVERIFY(!stack.canRedo());
        QCOMPARE(storedRows(s.live()), backedUp);
    }

    // A full disk while the live database is being kept: nothing is written over it, and the user reads why.
    void restoreWithoutRoomForTheKeptCopyChangesNothing()
    {
        ScratchMount disk(QStringLiteral("128k"));
        if (!disk.mounted())
            QSKIP("needs root to mount a small tmpfs");
        // The documents folder becomes a link to the small disk before the session creates its
        // files, so the live database lies there while the stick stays on the ordinary disk. A
        // failed QVERIFY leaves only the lambda, which is why the next line checks where the
        // database really is.
        Scene s([&](TestSession& f) { QVERIFY(QFile::link(disk.path(), f.documents())); });
        QCOMPARE(QFileInfo(s.live()).canonicalPath(), QFileInfo(disk.path()).canonicalFilePath());
        s.backup(s.stick);
        s.changeDays();
        const QStringList days = s.mayRemarks(4);
        // Filled only now, because the changes above are written to the same disk and still need
        // room.
        fillDisk(disk.filePath(QStringLiteral("voll")));
        const QByteArray liveBytes = bytesOf(s.live());
        s.f.dialogs.messages.clear();

        s.restore(s.stick, true);

        QCOMPARE(s.f.dialogs.messages.size(), 1);
        const QString message = s.f.dialogs.messages.first();
        // Only the beginning is compared; whatever follows the reason is left open. The path is
        // that of the kept copy, the file that found no room, and not that of the live database.
        QVERIFY2(message.startsWith(QStringLiteral("Die aktuelle Datenbank konnte vor dem Wiederherstellen nicht "
                                                   "aufbewahrt werden; sie wurde nicht ersetzt. Auf dem Datenträger "
                                                   "der Datenbankdatei \"%1\" ist kein Platz mehr.")
                                        .arg(s.keptFile())),
                 qPrintable(message));
        QCOMPARE(bytesOf(s.live()), liveBytes);
        QCOMPARE(s.mayRemarks(4), days);
        // Neither a partial copy under the final name nor its temporary file may remain, since a
        // later reader could take it for a complete database.
        QVERIFY(!QFileInfo::exists(s.keptFile()));
        QVERIFY(!QFileInfo::exists(s.keptFile() + QStringLiteral(".tmp")));
    }

    void restoreAnsweredYesReachesTheOpenConnection()
    {
        Scene s;
        const QStringList saved = s.mayRemarks(4);
        s.backup(s.stick);

        // The user goes on working: one day deleted, one changed, one added.
        s.session().database().deleteEntry(QStringLiteral("01052014"));
        PlanDayEntry changed;
        changed.Datum = QDate(2014, 5, 2);
        changed.Kennung = QStringLiteral("K");
        changed.Bemerkung = QStringLiteral("krank");
        s.session().database().saveEntry(changed);
        s.f.store(QDate(2014, 5, 4), QStringLiteral("A"), QStringLiteral("Spätschicht"));
        // Shows that the open connection sees the changes; otherwise the match with saved after
        // the restore would say nothing.
        QVERIFY(s.mayRemarks(4) != saved);
        s.f.dialogs.messages.clear();

        s.restore(s.stick, true);

        QCOMPARE(s.f.dialogs.questions, QStringList{Warning});
        QCOMPARE(s.f.dialogs.messages, QStringList{Success});
        // Read through the same session as before and without reopening anything in the test, so
        // the connection must notice by itself that the content was replaced.
        QCOMPARE(s.mayRemarks(4), saved);
        QCOMPARE(saved, (QStringList{QStringLiteral("A Frühschicht"), QStringLiteral("F frei"),
                                     QStringLiteral("U Urlaub"), QStringLiteral(" ")}));

        // Saving days afterwards through the editor's routine: update when the day exists, insert otherwise.
        for (const auto& [day, remark] : {std::pair(3, "Urlaub verschoben"), std::pair(4, "Spätschicht")}) {
            PlanDayEntry values;
            values.Datum = QDate(2014, 5, day);
            values.Kennung = QStringLiteral("A");
            values.Bemerkung = QString::fromUtf8(remark);
            // After the restore 3 May exists and is updated, from U to A, while 4 May is gone
            // again and is inserted. Both paths therefore write to the restored database.
            savePlanEntry(s.session().database(), values);
        }
        QCOMPARE(s.mayRemarks(4),
                 (QStringList{QStringLiteral("A Frühschicht"), QStringLiteral("F frei"),
                              QStringLiteral("A Urlaub verschoben"), QStringLiteral("A Spätschicht")}));
        // The backup itself is left as it was.
        QCOMPARE(storedDays(s.backupFile()).size(), 3);
    }

    void refusedCopyKeepsTheLiveDatabase_data()
    {
        QTest::addColumn<bool>("restoring");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("messagePart");

        // The expected parts in English are SQLite's own error texts, those in German come from
        // the program. Only a part is compared because paths and other words surround it.
        QTest::newRow("restore from a text file") << true << "text"
                                                  << "file is not a database";
        QTest::newRow("restore from the live folder") << true << "live"
                                                      << "Quelle und Ziel sind dieselbe Datei";
        QTest::newRow("restore from a folder named like the file") << true << "folderNamedLikeFile"
                                                                   << "wurde nicht gefunden!";
        QTest::newRow("backup into the live folder") << false << "live"
                                                     << "Quelle und Ziel sind dieselbe Datei";
        QTest::newRow("backup into a folder that cannot be written") << false << "unwritable"
                                                                     << "unable to open";
    }
    void refusedCopyKeepsTheLiveDatabase()
    {
        QFETCH(bool, restoring);
        QFETCH(QString, kind);
        QFETCH(QString, messagePart);
        Scene s;

        QString folder = s.stick;
        if (kind == QLatin1String("text")) {
            // 44 bytes repeated 50 times make 2200, well past the 100 byte header of a SQLite
            // file, so the file is refused for its content and not for being too short.
            writeFile(s.backupFile(), QByteArray("ID;Datum;Bemerkung\n01052014;2014-05-01;Text\n").repeated(50));
        } else if (kind == QLatin1String("live")) {
            // The live database lies in this folder under the same fixed name, so source and
            // target turn out to be one file.
            folder = s.f.documents();
        } else if (kind == QLatin1String("folderNamedLikeFile")) {
            // A folder with the name of the backup file: the path exists, yet it must be reported
            // as not found because it is no regular file.
            QVERIFY(QDir().mkpath(s.backupFile()));
        } else if (kind == QLatin1String("unwritable")) {
            // A path below a regular file cannot be written, whatever rights the test runs with.
            folder = s.f.home.filePath(QStringLiteral("Notiz.txt"));
            writeFile(folder, QByteArray("kein Ordner\n"));
        }
        // Taken after the preparations, so that any difference later comes from the refused copy
        // alone.
        const QByteArray liveBytes = bytesOf(s.live());
        const QStringList days = s.mayRemarks(4);

        if (restoring)
            s.restore(folder, true);
        else
            s.backup(folder);

        QCOMPARE(s.f.dialogs.messages.size(), 1);
        const QString message = s.f.dialogs.messages.first();
        QVERIFY2(message.contains(messagePart), qPrintable(message));
        // Rules out both success texts, that of the restore and that of the backup, since the rows
        // of this test cover both directions.
        QVERIFY(message != Success && !message.contains(QStringLiteral("gesichert")));
        QCOMPARE(bytesOf(s.live()), liveBytes);

        // Still usable: the plan reads it and a new day is saved.
        QCOMPARE(s.mayRemarks(4), days);
        // A write would fail here if the refused copy had left the database locked or its
        // connection closed. 4 May had no entry before, so the last of the four days must now show
        // the new one.
        s.f.store(QDate(2014, 5, 4), QStringLiteral("F"), QStringLiteral("danach"));
        QCOMPARE(s.mayRemarks(4).last(), QStringLiteral("F danach"));
    }

    void sameFileIsNamedInTheMessage()
    {
        Scene s;
        // Chosen with a trailing delimiter: the message must still name the path exactly as the
        // session does, without a doubled one.
        s.backup(s.f.documents() + QStringLiteral("/"));
        QCOMPARE(s.f.dialogs.messages, QStringList{QStringLiteral("Quelle und Ziel sind dieselbe Datei: \"%1\".")
                                                       .arg(QDir::toNativeSeparators(s.live()))});
    }
};

// QTEST_MAIN creates the application object that the widgets need. The test class is declared in a
// source file and not in a header, so the moc output has to be included after it.
QTEST_MAIN(TestAppBackup)
#include "test_app_backup.moc"
