// The start page: its tool bar, its buttons and where they lead, and the backup menu's opening and
// closing by entry, by the back key and by a click beside the buttons.

#include "TestSession.h"
#include "app/pages/StartPage.h"
#include "core/PlanColors.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>

namespace {

// The start page in a window of the program's size, on a fresh session.
struct StartFixture
{
    StartFixture() : page(f.open())
    {
        page.resize(774, 563);
        page.show();
        box = child<QScrollArea>(&page, "VertScrollBox_Start");
    }

    QPushButton* button(const QString& name) { return child<QPushButton>(&page, qPrintable(name)); }
    // The backup menu, built when it is first opened; null before.
    QListWidget* menu() const { return page.findChild<QListWidget*>(QStringLiteral("lbMenuBackup")); }
    bool menuShown() const { return menu() && menu()->isVisible(); }

    TestSession f;
    StartPage page;
    QScrollArea* box;
};

// Pixels of the widget, as drawn, that have exactly that colour.
int pixelsOfColour(QWidget* widget, QRgb colour)
{
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

} // namespace

class TestAppStart : public QObject
{
    Q_OBJECT

private slots:
    void toolBarCentresTheTitleInTheWindow()
    {
        StartFixture f;
        auto* symbol = child<QLabel>(&f.page, "Image_Symbol");
        auto* title = child<QLabel>(&f.page, "Label3");
        auto* bar = child<QWidget>(&f.page, "ToolBar_Start");
        QCOMPARE(bar->geometry(), QRect(0, 0, 774, 48));
        QCOMPARE(bar->palette().color(QPalette::Window), QColor::fromRgba(PlanColors::ToolBarTint));
        QCOMPARE(symbol->geometry(), QRect(0, 0, 48, 48));
        QVERIFY(!symbol->pixmap().isNull());
        QCOMPARE(title->text(), QStringLiteral("Startseite"));
        QCOMPARE(title->font().pixelSize(), 16);
        QCOMPARE(title->alignment(), Qt::AlignCenter);
        // The picture takes 48 pixels on the left and a margin of 48 on the right balances it.
        const QRect titleOnPage(title->mapTo(&f.page, QPoint(0, 0)), title->size());
        QCOMPARE(titleOnPage.left(), 48);
        QCOMPARE(titleOnPage.right(), 774 - 48 - 1);

        // The scroll box fills the page below the tool bar and a top margin of 40 pixels, above the row of Kommen and
        // Gehen (40 pixels and a bottom margin of 10).
        QCOMPARE(f.box->geometry(), QRect(0, 48 + 40, 774, 563 - 48 - 40 - 50));
    }

    // Work days without an entry since the last one are named below the buttons; the button beside them comes next
    // for the keyboard and asks for the first of them. Entries up to yesterday take the reminder away.
    void reminderNamesTheMissingWorkDays()
    {
        StartFixture f;
        auto* text = child<QLabel>(&f.page, "Label_StartErinnerung");
        QVERIFY(!text->isVisible());
        // Thursday 10 September; then Friday, Monday and Tuesday without an entry.
        f.f.store(QDate(2026, 9, 10), QStringLiteral("A"));
        f.page.enter();
        QVERIFY(text->isVisible());
        QCOMPARE(text->text(), QStringLiteral("Für 3 Arbeitstage fehlt ein Eintrag (11.09. bis 15.09.)"));
        QSignalSpy asked(&f.page, &StartPage::dayRequested);
        QApplication::setActiveWindow(&f.page);
        f.button(QStringLiteral("btnStartClose"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.button(QStringLiteral("btnStartErinnerung")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().first().toDate(), QDate(2026, 9, 11));

        f.f.store(QDate(2026, 9, 15), QStringLiteral("U"));
        f.page.enter();
        QVERIFY(!text->isVisible());
    }

    void startButtonsInOrder()
    {
        StartFixture f;
        const QStringList names = {"btn_StartPlan",  "btnStartView",   "btnStartReport", "btnStartYear",
                                   "btnStartConfig", "btnStartBackup", "btnStartInfo",   "btnStartClose"};
        const QStringList texts = {"Dienstbogen",   "Übersicht",      "Auswertung",    "Jahresübersicht",
                                   "Einstellungen", "Datensicherung", "Informationen", "Beenden"};
        const QRgb textColour = QColor::fromRgba(PlanColors::StartButtonText).rgb();
        for (int i = 0; i < names.size(); ++i) {
            QPushButton* button = f.button(names[i]);
            QCOMPARE(button->parentWidget(), f.box->widget());
            QCOMPARE(button->text(), texts[i]);
            // As wide as the box: the buttons need no scroll bar.
            QCOMPARE(button->geometry(), QRect(0, 48 * i, f.box->width(), 48));
            QCOMPARE(button->font().pixelSize(), 24);
            QCOMPARE(button->font().family(), QStringLiteral("Arial"));
            // The text is drawn in the start page's blue.
            QVERIFY2(pixelsOfColour(button, textColour) > 0, qPrintable(names[i]));
        }
    }

    void startButtonsLeadOn_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::newRow("Dienstbogen") << "btn_StartPlan" << int(PageId::Plan);
        QTest::newRow("Übersicht") << "btnStartView" << int(PageId::View);
        QTest::newRow("Auswertung") << "btnStartReport" << int(PageId::Report);
        QTest::newRow("Jahresübersicht") << "btnStartYear" << int(PageId::Year);
        QTest::newRow("Einstellungen") << "btnStartConfig" << int(PageId::Setup);
        QTest::newRow("Informationen") << "btnStartInfo" << int(PageId::Info);
        QTest::newRow("Beenden closes at once") << "btnStartClose" << -1;
        QTest::newRow("Datensicherung stays") << "btnStartBackup" << -1;
    }
    void startButtonsLeadOn()
    {
        QFETCH(QString, button);
        QFETCH(int, page);
        StartFixture f;
        QSignalSpy requests(&f.page, &Page::pageRequested);
        QSignalSpy closes(&f.page, &StartPage::closeRequested);

        QTest::mouseClick(f.button(button), Qt::LeftButton);

        QCOMPARE(requests.count(), page >= 0 ? 1 : 0);
        if (page >= 0)
            QCOMPARE(requests.at(0).at(0).value<PageId>(), PageId(page));
        QCOMPARE(closes.count(), button == QLatin1String("btnStartClose") ? 1 : 0);
        QCOMPARE(f.menuShown(), button == QLatin1String("btnStartBackup"));
        // Nothing is asked on the way.
        QVERIFY(f.f.dialogs.messages.isEmpty());
        QVERIFY(f.f.dialogs.questions.isEmpty());
    }

    void enteringClosesTheBackupMenu()
    {
        StartFixture f;
        // The page's first picture does without the menu: it is built when it is first opened.
        QVERIFY(!f.menu());
        f.page.enter();
        f.page.showBackupMenu();
        QVERIFY(f.menuShown());

        // Left by a button while the menu is open, then entered again.
        f.page.hide();
        f.page.enter();
        f.page.show();
        QVERIFY(!f.menuShown());
    }

    void backKeyOnlyClosesTheBackupMenu()
    {
        StartFixture f;
        QSignalSpy requests(&f.page, &Page::pageRequested);
        QVERIFY(!f.page.closeMenuByBackKey());

        f.page.showBackupMenu();
        QVERIFY(f.page.closeMenuByBackKey());
        QVERIFY(!f.menuShown());
        QVERIFY(!f.page.closeMenuByBackKey());
        QCOMPARE(requests.count(), 0);
    }

    void clickOnAButtonKeepsTheMenuOpen()
    {
        StartFixture f;
        QSignalSpy requests(&f.page, &Page::pageRequested);
        f.page.showBackupMenu();
        // The left end of "Übersicht" lies beside the menu; the button takes the click, the box never sees it.
        QPushButton* view = f.button(QStringLiteral("btnStartView"));
        QVERIFY(!f.menu()->geometry().contains(view->mapTo(&f.page, QPoint(10, 24))));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 24));
        QCOMPARE(requests.count(), 1);
        QVERIFY(f.menuShown());
    }
};

QTEST_MAIN(TestAppStart)
#include "test_app_start.moc"
