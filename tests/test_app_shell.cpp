// Start-up, lazy pages, navigation between the pages and the back key through the real window.

#include "FormFixture.h"
#include "TestFiles.h"
#include "app/Startup.h"
#include "app/session/DienstbogenApplication.h"
#include "app/session/ErrorReport.h"
#include "app/widgets/ToolBar.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

// Drives the complete main window as a user would: each test opens it through its own FormFixture,
// finds widgets by object name, clicks or sends keys, and then checks which page is current. Pages
// are reached by the start page's buttons or directly by showPage(), and left by their close
// button or the back key. The later tests cover window placement, the order of destruction, a
// start-up that fails and errors thrown inside event handling. The tests share no state of their
// own beyond the application object, which main() creates as a DienstbogenApplication because some
// of them cast to it.
class TestAppShell : public QObject
{
    Q_OBJECT

private:
    // Escape pressed and released on the window, as a desktop user leaves a page.
    static void pressBack(MainWindow& form) { QTest::keyClick(&form, Qt::Key_Escape); }

    // Where the keyboard's events go now: the open drop-down list, otherwise the focused widget.
    static QWidget* keyTarget()
    {
        // The popup may have no focused child; then the popup itself gets the key. Ask again
        // before every key event, because closing a list moves the target, often between the press
        // and the release of one key.
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        return QApplication::focusWidget();
    }

    static PageId current(const FormFixture& f)
    {
        // A page's position in the stack is its PageId value. The plain page numbers in the data
        // tables below rely on this: 0 is the start page, 1 the plan, 2 the editor.
        return PageId(f.find<QStackedWidget>("TabControl1")->currentIndex());
    }

private slots:
    void startsOnTheStartPage()
    {
        FormFixture f;
        MainWindow& form = f.open();
        QCOMPARE(current(f), PageId::Start);
        // The backup menu is built when it is first opened.
        QVERIFY(!form.findChild<QWidget*>(QStringLiteral("lbMenuBackup")));
        QCOMPARE(form.objectName(), QStringLiteral("Form_Dienstbogen"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Dienstbogen"));
        // The window icon is handed over once the first picture is painted.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Runs what is still queued after the window was exposed, so that the icon has been set
        // before it is compared.
        QCoreApplication::processEvents();
        // QIcon has no comparison operator. Equal cache keys mean that both icons share the same
        // data.
        QCOMPARE(form.windowIcon().cacheKey(), projectIcon(QStringLiteral("dienstbogen")).cacheKey());
        // All ten places exist from the start, even though most pages are not built yet, so the
        // index of a page does not depend on which pages were entered before.
        QCOMPARE(f.find<QStackedWidget>("TabControl1")->count(), 10);
        QVERIFY(QFileInfo::exists(f.documents() + QStringLiteral("/Dienstbogen.dbs")));
        QCOMPARE(form.session().databasePath(), f.documents() + QStringLiteral("/Dienstbogen.dbs"));
        QCOMPARE(form.session().setupPath(), f.documents() + QStringLiteral("/Dienstbogen.set"));
        const QDate today = Clock::today();
        QCOMPARE(form.session().month().month, today.month());
        QCOMPARE(form.session().month().year, today.year());
    }

    // Start-up builds the start page only; each other page is built when it is first entered, once.
    void pagesAreBuiltWhenFirstEntered()
    {
        FormFixture f;
        MainWindow& form = f.open();
        const QStringList later = {"TabItem_Plan",   "TabItem_Edit",  "TabItem_View",
                                   "TabItem_Report", "TabItem_Setup", "TabItem_Info"};
        // Searched by name below the window, so a page that was built but is not shown would be
        // found too.
        for (const QString& name : later)
            QVERIFY2(!form.findChild<QWidget*>(name), qPrintable(name));
        f.find<QPushButton>("btnStartView")->click();
        QWidget* view = f.find("TabItem_View");
        // The page itself is the stack's current widget, and building it has not built its
        // neighbours.
        QCOMPARE(f.find<QStackedWidget>("TabControl1")->currentWidget(), view);
        QVERIFY(!form.findChild<QWidget*>(QStringLiteral("TabItem_Plan")));
        f.find<QToolButton>("ButtonViewClose")->click();
        f.find<QPushButton>("btnStartView")->click();
        // The same pointer on the second visit shows that the page was kept, and the count of one
        // shows that no second copy was added beside it.
        QCOMPARE(f.find("TabItem_View"), view);
        QCOMPARE(form.findChildren<QWidget*>(QStringLiteral("TabItem_View")).size(), 1);
    }

    void iconButtonsSpeakGerman()
    {
        FormFixture f;
        MainWindow& form = f.open();
        // The buttons belong to pages that are built on first entry, so those pages have to be
        // shown before the search by name can find them.
        for (PageId page : {PageId::Plan, PageId::View, PageId::Report})
            form.showPage(page);
        const QList<QPair<const char*, const char*>> expected = {{"btnPlanPrev", "Vorheriger Monat"},
                                                                 {"btnViewPrev", "Vorheriger Monat"},
                                                                 {"btnReportPrev", "Vorheriger Monat"},
                                                                 {"btnPlanNext", "Nächster Monat"},
                                                                 {"btnViewNext", "Nächster Monat"},
                                                                 {"btnReportNext", "Nächster Monat"},
                                                                 {"btnPlanNow", "Aktueller Monat"},
                                                                 {"ButtonViewNow", "Aktueller Monat"},
                                                                 {"ButtonReportNow", "Aktueller Monat"},
                                                                 {"btnEdit", "Bearbeiten"},
                                                                 {"btnDelete", "Löschen"},
                                                                 {"btnMenu", "Menü"}};
        for (const auto& [name, text] : expected) {
            // Object names are plain ASCII, while the texts contain umlauts such as in "Nächster
            // Monat" and so have to be decoded as UTF-8.
            auto* button = form.findChild<QToolButton*>(QString::fromLatin1(name));
            QVERIFY2(button, name);
            // The tooltip may name the button's keys after its text.
            QVERIFY2(button->toolTip().startsWith(QString::fromUtf8(text)), qPrintable(button->toolTip()));
            // The accessible name has to match exactly, unlike the tooltip, which only has to
            // begin with the text.
            QCOMPARE(button->accessibleName(), QString::fromUtf8(text));
            QVERIFY2(!button->icon().isNull(), name);
        }
    }

    void pagesAreEnteredAndLeft_data()
    {
        QTest::addColumn<QString>("startButton");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("closeButton");
        QTest::newRow("plan") << "btn_StartPlan" << 1 << "btnPlanClose";
        // The number goes from 1 to 3 because the editor, 2, has no button on the start page; it
        // is opened from the plan.
        QTest::newRow("overview") << "btnStartView" << 3 << "ButtonViewClose";
        QTest::newRow("report") << "btnStartReport" << 4 << "ButtonReportClose";
        QTest::newRow("settings") << "btnStartConfig" << 5 << "ButtonCancelSetup";
        QTest::newRow("information") << "btnStartInfo" << 6 << "ButtonInfoClose";
    }
    void pagesAreEnteredAndLeft()
    {
        QFETCH(QString, startButton);
        QFETCH(int, page);
        QFETCH(QString, closeButton);
        FormFixture f;
        MainWindow& form = f.open();
        form.findChild<QPushButton*>(startButton)->click();
        QCOMPARE(int(current(f)), page);
        auto* close = form.findChild<QToolButton*>(closeButton);
        // The settings page, 5, is left by its cancel button, which has another label and size
        // than the "Startseite" buttons.
        if (page != 5) {
            QCOMPARE(close->text(), QStringLiteral("Startseite"));
            QCOMPARE(close->size(), QSize(100, 48));
        }
        close->click();
        QCOMPARE(current(f), PageId::Start);
    }

    void startseiteKeepsThePlanBackKeyEmptiesIt()
    {
        FormFixture f;
        MainWindow& form = f.open();
        const QDate first = form.session().month().firstDay();
        // An entry on the first day of the shown month puts known content into row 0 of the plan.
        // The cell helper takes the column before the row, so (1, 0) is the identifier of that
        // day.
        f.store(first, QStringLiteral("U"), QStringLiteral("Urlaub"));
        f.find<QPushButton>("btn_StartPlan")->click();
        f.find<QToolButton>("btnPlanClose")->click();
        // The page is hidden by now but its grid is still filled, which is the difference from the
        // back key tested next.
        QCOMPARE(f.cell("StringGrid_Plan", 1, 0), QStringLiteral("U"));
        QCOMPARE(f.cell("StringGrid_Plan", 0, 0).size(), 5);

        f.find<QPushButton>("btn_StartPlan")->click();
        pressBack(form);
        QCOMPARE(current(f), PageId::Start);
        // All six columns of the first row have to be empty, the date in column 0 included.
        for (int col = 0; col < 6; ++col)
            QVERIFY(f.cell("StringGrid_Plan", col, 0).isEmpty());
        // Entering again fills it anew.
        f.find<QPushButton>("btn_StartPlan")->click();
        QCOMPARE(f.cell("StringGrid_Plan", 1, 0), QStringLiteral("U"));
    }

    // The back key empties the page it leaves and only that one; the editor returns to the plan.
    void backKeyOnEachPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("after");
        // The second number is the page expected after one back key. Two rows do not lead to the
        // start page: the editor, 2, returns to the plan, and page 7 returns to the settings, 5.
        QTest::newRow("start") << 0 << 0;
        QTest::newRow("plan") << 1 << 0;
        QTest::newRow("editor") << 2 << 1;
        QTest::newRow("overview") << 3 << 0;
        QTest::newRow("report") << 4 << 0;
        QTest::newRow("settings") << 5 << 0;
        QTest::newRow("information") << 6 << 0;
        QTest::newRow("Arbeitszeit und Urlaub") << 7 << 5;
    }
    void backKeyOnEachPage()
    {
        QFETCH(int, page);
        QFETCH(int, after);
        FormFixture f;
        MainWindow& form = f.open();
        // The stored entry gives the grids something to show. Otherwise a cell could be empty
        // without the back key having emptied it.
        f.store(form.session().month().firstDay(), QStringLiteral("F"), QStringLiteral("frei"));
        // Every page once, so that each shows its content, then the page under test.
        for (PageId id : {PageId::Plan, PageId::View, PageId::Report, PageId::Setup, PageId::Info, PageId::Start})
            form.showPage(id);
        // The editor is opened the way a user does it, by selecting a row of the plan and pressing
        // the edit button, so that it has a day to work on.
        if (page == 2) {
            form.showPage(PageId::Plan);
            f.find<QTableView>("StringGrid_Plan")->selectRow(0);
            f.find<QToolButton>("btnEdit")->click();
        } else {
            form.showPage(PageId(page));
        }
        QCOMPARE(int(current(f)), page);

        // True means that the window has used the key. Here the handler is called directly with
        // the back key, while other tests send Escape as a key event.
        QVERIFY(form.handleBackKey(Qt::Key_Back));
        QCOMPARE(int(current(f)), after);
        // Each line compares "is empty" with "is the page just left". For page 3 only the overview
        // may be empty; for the editor, page 2, all four stay filled, the plan it returns to
        // included.
        QCOMPARE(f.cell("StringGrid_View", 0, 0).isEmpty(), page == 3);
        QCOMPARE(f.cell("StringGrid_Report", 0, 1).isEmpty(), page == 4);
        QCOMPARE(f.find<QPlainTextEdit>("Memo_Info")->toPlainText().isEmpty(), page == 6);
        QCOMPARE(f.cell("StringGrid_Plan", 1, 0).isEmpty(), page == 1);
    }

    void otherKeysAreNotConsumed()
    {
        FormFixture f;
        MainWindow& form = f.open();
        form.showPage(PageId::View);
        // False leaves the key to others, and the page must not change.
        QVERIFY(!form.handleBackKey(Qt::Key_A));
        QCOMPARE(current(f), PageId::View);
    }

    void backKeyOnlyClosesTheBackupMenu()
    {
        FormFixture f;
        MainWindow& form = f.open();
        f.find<QPushButton>("btnStartBackup")->click();
        // The menu was built by the click. After Escape it still exists and is only hidden, so it
        // can be looked up again below.
        QVERIFY(f.find("lbMenuBackup")->isVisible());
        pressBack(form);
        QVERIFY(!f.find("lbMenuBackup")->isVisible());
        QCOMPARE(current(f), PageId::Start);
    }

    // Escape closes an open drop-down list with its press; its release then reaches the window, which must
    // not take it for a back key of its own. The next Escape leaves the page.
    void escapeClosingADropDownListStaysOnThePage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("after");
        QTest::newRow("state list of the settings") << int(PageId::Setup) << "cbSetup_Region" << int(PageId::Start);
        QTest::newRow("identifier list of the editor") << int(PageId::Edit) << "ComboBox_Kennung" << int(PageId::Plan);
    }
    void escapeClosingADropDownListStaysOnThePage()
    {
        QFETCH(int, page);
        QFETCH(QString, list);
        QFETCH(int, after);
        FormFixture f;
        MainWindow& form = f.open();
        // Qt reports a focus widget only while one of the application's windows is active. Without
        // this call keyTarget() could return null.
        QApplication::setActiveWindow(&form);
        QLineEdit* remark = nullptr;
        // The editor needs a selected day, so it is reached through the plan; the settings can be
        // shown directly.
        if (PageId(page) == PageId::Edit) {
            form.showPage(PageId::Plan);
            f.find<QTableView>("StringGrid_Plan")->selectRow(4);
            f.find<QToolButton>("btnEdit")->click();
            remark = f.find<QLineEdit>("Edit_Bemerkung");
            remark->setFocus();
            // Typed text serves as a marker: if Escape had left or reloaded the editor, the remark
            // would no longer read "Notiz".
            QTest::keyClicks(remark, QStringLiteral("Notiz"));
        } else {
            form.showPage(PageId(page));
        }
        QCOMPARE(int(current(f)), page);
        auto* combo = form.findChild<QComboBox*>(list);
        combo->setFocus();
        QCOMPARE(QApplication::focusWidget(), combo);

        combo->showPopup();
        QVERIFY(QApplication::activePopupWidget());
        // Press and release are sent separately, since keyClick would give both to the same
        // widget. The press goes to the open list and closes it, then keyTarget() yields the combo
        // box for the release.
        QTest::keyPress(keyTarget(), Qt::Key_Escape);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(keyTarget(), combo);
        QTest::keyRelease(keyTarget(), Qt::Key_Escape);
        QCOMPARE(int(current(f)), page);
        if (remark)
            QCOMPARE(remark->text(), QStringLiteral("Notiz"));

        // Now the press and the release both arrive with no list open, so this one counts as a
        // back key.
        QTest::keyClick(keyTarget(), Qt::Key_Escape);
        QCOMPARE(int(current(f)), after);
    }

    // A message box is modal: Escape's press closes the box, and its release reaches the window, which saw
    // no press. The settings stay open after their save error; a whole Escape then leaves them.
    void escapeClosingTheSaveErrorStaysOnTheSettings()
    {
        FormFixture f;
        MainWindow& form = f.open();
        QApplication::setActiveWindow(&form);
        // A folder where the settings file should be: the save fails.
        QFile::remove(form.session().setupPath());
        // A folder cannot be overwritten by a file, so saving must fail. The session was opened
        // before this and has its settings already.
        QVERIFY(QDir().mkpath(form.session().setupPath()));
        f.find<QPushButton>("btnStartConfig")->click();
        f.find<QToolButton>("ButtonSaveSetup")->click();
        // The dialogs object of the fixture records the message, so no real box waits for a key
        // here and nothing has consumed Escape's press.
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(current(f), PageId::Setup);

        // Only the release is sent, which is what the window would see after a real box had been
        // closed by the press.
        QTest::keyRelease(keyTarget(), Qt::Key_Escape);
        QCOMPARE(current(f), PageId::Setup);
        QTest::keyClick(keyTarget(), Qt::Key_Escape);
        QCOMPARE(current(f), PageId::Start);
    }

    void escapeFromTheGridLeavesThePlan()
    {
        FormFixture f;
        f.open();
        f.find<QPushButton>("btn_StartPlan")->click();
        auto* grid = f.find<QTableView>("StringGrid_Plan");
        grid->setFocus();
        // Sent to the table and not to the window: the focused grid must not swallow Escape, or
        // the plan could not be left by keyboard.
        QTest::keyClick(grid, Qt::Key_Escape);
        QCOMPARE(current(f), PageId::Start);
    }

    // The day editor is opened from the plan and returns to it with the saved entry in its row.
    void editorSavesIntoThePlan()
    {
        FormFixture f;
        MainWindow& form = f.open();
        // A fixed month makes the row independent of today's date. Row 0 is the first day, so row
        // 14 below is 15 May.
        form.session().setMonth(2014, 5);
        form.showPage(PageId::Plan);
        f.find<QTableView>("StringGrid_Plan")->selectRow(14);
        f.find<QToolButton>("btnEdit")->click();
        QCOMPARE(current(f), PageId::Edit);
        f.find<QLineEdit>("Edit_Stunden")->setText(QStringLiteral("8"));
        f.find<QLineEdit>("Edit_Bemerkung")->setText(QStringLiteral("Übergabe"));
        f.find<QToolButton>("btnSaveEdit")->click();
        // Comparing with an empty list, and not only its size, prints the text of an unexpected
        // message when the test fails.
        QCOMPARE(f.dialogs.messages, QStringList());
        QCOMPARE(current(f), PageId::Plan);
        // The test sets only the hours and the remark; the identifier "A" is what the editor
        // supplied for this day.
        QCOMPARE(f.cell("StringGrid_Plan", 1, 14), QStringLiteral("A"));
        QCOMPARE(f.cell("StringGrid_Plan", 5, 14), QStringLiteral("Übergabe"));
    }

    void beendenClosesTheWindow()
    {
        FormFixture f;
        MainWindow& form = f.open();
        QVERIFY(form.isVisible());
        f.find<QPushButton>("btnStartClose")->click();
        // The fixture still holds the window after it was closed, so its visibility can be asked.
        QVERIFY(!form.isVisible());
    }

    // "Beenden" keeps where and how large the window was, among the user's settings (here in the test's home),
    // not in the setup file: the next window opens there.
    void windowOpensWhereItWasClosed()
    {
        FormFixture f;
        MainWindow& first = f.open();
        // Saves the unchanged settings so that a setup file exists. Its bytes are compared after
        // the second start, and the check for empty content keeps two missing files from passing
        // as equal.
        first.session().saveSetup(first.session().setup());
        const QByteArray setup = bytesOf(first.session().setupPath());
        QVERIFY(!setup.isEmpty());
        const QRect room = first.screen()->availableGeometry();
        // Offset from the corner of the available area, not from (0, 0), because a taskbar or a
        // second screen can move that corner.
        const QRect placed(room.topLeft() + QPoint(40, 30), QSize(600, 420));
        first.setGeometry(placed);
        f.find<QPushButton>("btnStartClose")->click();
        // Destroys the first window, so that the second open() builds a new one that can know the
        // position only from what was stored.
        f.form.reset();

        MainWindow& next = f.open();
        QCOMPARE(next.geometry(), placed);
        QCOMPARE(bytesOf(next.session().setupPath()), setup);
        QVERIFY(QFileInfo::exists(f.config() + QStringLiteral("/Dienstbogen/Dienstbogen.ini")));
    }

    // A window closed where no screen is (a screen since removed) opens on the screen.
    void windowClosedOffTheScreenOpensOnIt_data()
    {
        QTest::addColumn<QPoint>("screensAway");
        // Offsets count in whole screens. With an available area 800 wide that starts at x = 0,
        // (2, 0) moves the window to x = 1600.
        QTest::newRow("right") << QPoint(2, 0);
        QTest::newRow("above left") << QPoint(-2, -2);
        QTest::newRow("below") << QPoint(0, 3);
    }
    void windowClosedOffTheScreenOpensOnIt()
    {
        QFETCH(QPoint, screensAway);
        FormFixture f;
        MainWindow& first = f.open();
        const QRect room = first.screen()->availableGeometry();
        first.move(room.x() + screensAway.x() * room.width(), room.y() + screensAway.y() * room.height());
        // Makes sure of the starting point: if the window still touched the screen, the rest of
        // the test would show nothing.
        QVERIFY(!room.intersects(first.frameGeometry()));
        first.close();
        f.form.reset();

        // The window whole on the screen, and the top of its frame, where the title bar is.
        MainWindow& next = f.open();
        const QString where =
            QStringLiteral("%1,%2 %3x%4").arg(next.x()).arg(next.y()).arg(next.width()).arg(next.height());
        QVERIFY2(room.contains(next.geometry()), qPrintable(where));
        // geometry() leaves out the frame, so a window could pass the check above while its title
        // bar lies over the top edge.
        QVERIFY2(next.frameGeometry().top() >= room.top(), qPrintable(where));
    }

    // The pages hold the session by reference: as the window closes, each page's last act may still read it.
    void sessionOutlivesEveryPage()
    {
        FormFixture f;
        MainWindow& form = f.open();
        // Pages are built on demand, so all six have to be shown once. With the start page that
        // makes the seven counted below.
        for (PageId id : {PageId::Plan, PageId::Edit, PageId::View, PageId::Report, PageId::Setup, PageId::Info})
            form.showPage(id);
        Session& session = form.session();
        bool sessionGone = false;
        // The flag is set when the session is being destroyed. Pages destroyed later would find it
        // true and be recorded by name.
        QObject::connect(&session, &QObject::destroyed, [&sessionGone] { sessionGone = true; });
        QStringList pagesAfterSession;
        QList<int> regionsRead;
        const QList<Page*> pages = form.findChildren<Page*>();
        QCOMPARE(pages.size(), 7);
        // The name is copied into the lambda because the loop variable is gone by the time it
        // runs. The other variables are captured by reference, so the window has to be destroyed
        // while they still exist.
        for (Page* page : pages)
            QObject::connect(page, &QObject::destroyed, [&, name = page->objectName()] {
                if (sessionGone)
                    pagesAfterSession << name;
                // Reads through the session reference at the moment the page goes, as a page
                // itself might do when it is destroyed.
                regionsRead << int(session.setup().Region);
            });
        f.form.reset();
        QVERIFY(sessionGone);
        QCOMPARE(pagesAfterSession, QStringList());
        QCOMPARE(regionsRead.size(), 7);
    }

    void fileThatIsNotADatabaseEndsTheStartUp()
    {
        FormFixture f;
        // The documents folder does not exist before the first start, so the test creates it in
        // order to place the file there.
        QDir().mkpath(f.documents());
        const QString path = f.documents() + QStringLiteral("/Dienstbogen.dbs");
        // Text of 24 bytes repeated 100 times gives 2400 bytes. The file must not be empty, since
        // SQLite accepts an empty file as a new database.
        const QByteArray content = QByteArray("Kein SQLite, nur Text.\r\n").repeated(100);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closed so that the content is on disk before start-up reads it, and so that the same
        // object can be opened again for reading.
        file.close();

        const int exitCode = runDienstbogen(*static_cast<DienstbogenApplication*>(qApp), f.dialogs);
        QVERIFY(exitCode != 0);
        QCOMPARE(f.dialogs.criticals.size(), 1);
        QVERIFY(!f.dialogs.criticals.first().isEmpty());
        QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                             [](QWidget* w) { return w->isVisible(); }));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The start-up may refuse the file but must not alter, replace or delete it.
        QCOMPARE(file.readAll(), content);
    }

    void missingDocumentsFolderIsCreated()
    {
        FormFixture f;
        // Shows that the fixture did not create the folder itself, so that its existence after
        // open() is the program's doing.
        QVERIFY(!QFileInfo::exists(f.documents()));
        f.open();
        QVERIFY(QFileInfo(f.documents() + QStringLiteral("/Dienstbogen.dbs")).isFile());
    }

    void uncaughtErrorsGetAFullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Fehler"
                               << "Fehler.";
        QTest::newRow("ends in full stop") << "Fehler."
                                           << "Fehler.";
        // A blank at the end counts as an ending of its own: nothing is added and nothing trimmed.
        // Of these rows only "Fehler" gets a full stop, and the empty text stays empty because it
        // has no last character to judge.
        QTest::newRow("ends in blank") << "Fehler "
                                       << "Fehler ";
        QTest::newRow("ends in exclamation mark") << "Fehler!"
                                                  << "Fehler!";
        QTest::newRow("empty") << ""
                               << "";
    }
    void uncaughtErrorsGetAFullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(withFullStop(message), shown);
    }

    void eventLoopShowsAnUncaughtErrorAndGoesOn()
    {
        ScriptedDialogs dialogs;
        // The cast holds because main() below creates this very type.
        auto* app = static_cast<DienstbogenApplication*>(QCoreApplication::instance());
        app->setDialogs(&dialogs);
        class Thrower : public QObject
        {
        public:
            bool event(QEvent* e) override
            {
                // Throws for the test's own event only; all others take the normal path, so Qt's
                // housekeeping events do not cause extra messages.
                if (e->type() == QEvent::User)
                    throw std::runtime_error("Datei nicht gefunden");
                return QObject::event(e);
            }
        } thrower;
        // The event goes through the application's delivery, where the exception is caught;
        // calling event() directly would throw into the test. Qt takes ownership of the posted
        // event, so it has to be on the heap.
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents();
        // The application outlives this function and must not keep a pointer to the local dialogs
        // object.
        app->setDialogs(nullptr);
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Datei nicht gefunden.")});
    }
};

// Written out instead of QTEST_MAIN, which would create a plain QApplication. The application
// object comes first, as widgets cannot exist without it, and the result of qExec becomes the exit
// code, so failed tests are reported to the caller.
int main(int argc, char** argv)
{
    DienstbogenApplication app(argc, argv);
    TestAppShell test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_app_shell.moc"
