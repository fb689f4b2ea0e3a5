// What a screen reader learns of the window: every control's German name, the plan's table with its month and
// column names, the marks the plan paints on a day, whole texts of cut cells and the overview's cards in words.

#include "FormFixture.h"

#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <utility>

namespace {

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The name a screen reader announces: the label that labels the control, without its colon, or else the
// control's own name. Qt on Linux gives a combo box its current value as its name and names it by that relation.
QString announcedName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    const auto labels = face->relations(QAccessible::Label);
    if (labels.isEmpty())
        return face->text(QAccessible::Name);
    QString name = labels.first().first->text(QAccessible::Name);
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

// The accessible cell of a grid at row and column.
QAccessibleInterface* gridCell(QTableView* grid, int row, int column)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    if (!table || !table->tableInterface())
        qFatal("the grid has no accessible table");
    return table->tableInterface()->cellAt(row, column);
}

// The window on the page; the editor opens on the fifth day of the month.
MainWindow& openOn(FormFixture& f, PageId page)
{
    MainWindow& form = f.open();
    form.showPage(PageId::Plan);
    if (page == PageId::Edit) {
        f.find<QTableView>("StringGrid_Plan")->selectRow(4);
        f.find<QToolButton>("btnEdit")->click();
    } else {
        form.showPage(page);
    }
    return form;
}

} // namespace

class TestAppScreenReader : public QObject
{
    Q_OBJECT

private slots:
    void controlsAreNamedByTheirLabels_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("start time") << int(PageId::Edit) << "Edit_VonZeit"
                                    << "von";
        QTest::newRow("end time") << int(PageId::Edit) << "Edit_BisZeit"
                                  << "bis";
        QTest::newRow("hours") << int(PageId::Edit) << "Edit_Stunden"
                               << "Stunden";
        QTest::newRow("activity") << int(PageId::Edit) << "Edit_Taetigkeit"
                                  << "Tätigkeit";
        QTest::newRow("remark") << int(PageId::Edit) << "Edit_Bemerkung"
                                << "Bemerkung";
        QTest::newRow("identifier list") << int(PageId::Edit) << "ComboBox_Kennung"
                                         << "Kennung";
        QTest::newRow("state list") << int(PageId::Setup) << "cbSetup_Region"
                                    << "Bundesland";
        QTest::newRow("holidays box") << int(PageId::Setup) << "cbSetup_ZeigeFeiertage"
                                      << "Zeige Feiertage";
        QTest::newRow("month arrow") << int(PageId::Plan) << "btnPlanNext"
                                     << "Nächster Monat";
        QTest::newRow("back button") << int(PageId::Plan) << "btnPlanClose"
                                     << "Startseite";
        QTest::newRow("plan pop-up") << int(PageId::Plan) << "lbPlanPopup"
                                     << "Tag";
        QTest::newRow("information text") << int(PageId::Info) << "Memo_Info"
                                          << "Information";
        QTest::newRow("start button") << int(PageId::Start) << "btnStartBackup"
                                      << "Datensicherung";
        QTest::newRow("logo") << int(PageId::Start) << "Image_Symbol"
                              << "Dienstbogen";
    }
    void controlsAreNamedByTheirLabels()
    {
        QFETCH(int, page);
        QFETCH(QString, control);
        QFETCH(QString, name);
        FormFixture f;
        openOn(f, PageId(page));
        QCOMPARE(announcedName(f.find(qPrintable(control))), name);
    }

    // A label in front of a field is its buddy, so that its mnemonic and the reader's relation lead there.
    void labelsAreBuddiesOfTheirFields_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("field");
        QTest::newRow("end time") << "Label_EditZeit"
                                  << "Edit_BisZeit";
        QTest::newRow("hours") << "Label_EditStunden"
                               << "Edit_Stunden";
        QTest::newRow("identifier") << "Label_Kennung"
                                    << "ComboBox_Kennung";
    }
    void labelsAreBuddiesOfTheirFields()
    {
        QFETCH(QString, label);
        QFETCH(QString, field);
        FormFixture f;
        openOn(f, PageId::Edit);
        QCOMPARE(f.find<QLabel>(qPrintable(label))->buddy(), f.find(qPrintable(field)));
    }

    // No control the keyboard reaches goes without a name, on any page.
    void everyControlHasAName_data()
    {
        QTest::addColumn<int>("page");
        for (PageId page :
             {PageId::Start, PageId::Plan, PageId::Edit, PageId::View, PageId::Report, PageId::Setup, PageId::Info})
            QTest::newRow(qPrintable(QString::number(int(page)))) << int(page);
    }
    void everyControlHasAName()
    {
        QFETCH(int, page);
        FormFixture f;
        MainWindow& form = openOn(f, PageId(page));
        QWidget* shown = f.find<QStackedWidget>("TabControl1")->currentWidget();
        int named = 0;
        for (QWidget* control : shown->findChildren<QWidget*>()) {
            // The line edit inside a time edit takes the keyboard for it and is named by it.
            const bool standsForParent = control->parentWidget() && control->parentWidget()->focusProxy() == control;
            if (!control->isVisibleTo(&form) || !(control->focusPolicy() & Qt::TabFocus) || standsForParent ||
                control->focusProxy())
                continue;
            QVERIFY2(!announcedName(control).isEmpty(), qPrintable(control->objectName()));
            ++named;
        }
        QVERIFY(named > 0);
    }

    // A screen reader knows each menu as a pop-up menu of menu items named by their texts, with a disabled item
    // reported as such, and hears of the first item as the one with the keyboard. The menus open by their keys.
    void menusAreMenusOfItems_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("disabled");
        // Nothing copied, nothing done, no block begun, the month open: "Einfügen", "Monat wieder öffnen", "Gehen",
        // "Rückgängig" and "Wiederherstellen" wait.
        QTest::newRow("pop-up, by the Menu key")
            << int(PageId::Plan) << QString() << "lbPlanPopup" << QStringList{"Einfügen"};
        QTest::newRow("page menu") << int(PageId::Plan) << "btnMenu"
                                   << "lbPlanMenu"
                                   << QStringList{"Monat wieder öffnen", "Gehen", "Rückgängig", "Wiederherstellen"};
        QTest::newRow("backup menu") << int(PageId::Start) << "btnStartBackup"
                                     << "lbMenuBackup" << QStringList();
    }
    void menusAreMenusOfItems()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(QString, menu);
        QFETCH(QStringList, disabled);
        FormFixture f;
        MainWindow& form = openOn(f, PageId(page));
        QApplication::setActiveWindow(&form);
        if (button.isEmpty()) {
            // The plan's grid has the keyboard: Down selects a day, the Menu key opens its pop-up.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        } else {
            for (int step = 0; step < 20 && QApplication::focusWidget()->objectName() != button; ++step)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        auto* list = f.find<QListWidget>(qPrintable(menu));
        QVERIFY(list->isVisible());

        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::PopupMenu);
        QCOMPARE(face->childCount(), list->count());
        QStringList disabledItems;
        for (int row = 0; row < list->count(); ++row) {
            QAccessibleInterface* item = face->child(row);
            QVERIFY(item);
            QCOMPARE(item->role(), QAccessible::MenuItem);
            QCOMPARE(item->text(QAccessible::Name), list->item(row)->text());
            QCOMPARE(face->indexOfChild(item), row);
            QCOMPARE(item->parent(), face);
            if (item->state().disabled)
                disabledItems << item->text(QAccessible::Name);
        }
        QCOMPARE(disabledItems, disabled);
        QCOMPARE(face->focusChild(), face->child(0));
        QVERIFY(face->child(0)->state().focused);
    }

    // The plan's table is named after its month, also after a move, and its identifier column has a name
    // though its header shows none.
    void planTableIsNamedAfterItsMonth()
    {
        FormFixture f;
        MainWindow& form = f.open();
        form.session().setMonth(2014, 12);
        form.showPage(PageId::Plan);
        auto* grid = f.find<QTableView>("StringGrid_Plan");
        QCOMPARE(accessibleName(grid), QStringLiteral("Dienstbogen Dezember 2014"));
        f.find<QToolButton>("btnPlanNext")->click();
        QCOMPARE(accessibleName(grid), QStringLiteral("Dienstbogen Januar 2015"));

        // Qt makes the header cells for the caller and keeps none of them: the test hands them to Qt's cache,
        // the one way to delete an interface.
        for (const auto& [column, name] :
             {std::pair{1, QStringLiteral("Kennung")}, std::pair{3, QStringLiteral("Std.")}}) {
            const QList<QAccessibleInterface*> headers =
                gridCell(grid, 0, column)->tableCellInterface()->columnHeaderCells();
            const QString named = headers.size() == 1 ? headers.first()->text(QAccessible::Name) : QString();
            for (QAccessibleInterface* header : headers)
                QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
            QCOMPARE(headers.size(), 1);
            QCOMPARE(named, name);
        }
    }

    // Each cell of a day describes the marks the plan paints on it, by the settings.
    void cellDescribesTheDaysMarks_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("holidays");
        QTest::addColumn<bool>("names");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QDate>("today");
        QTest::newRow("plain weekday") << QDate(2014, 12, 10) << true << true << QString() << TestToday;
        QTest::newRow("Saturday") << QDate(2014, 12, 13) << false << false << "Samstag" << TestToday;
        QTest::newRow("Sunday") << QDate(2014, 12, 14) << true << true << "Sonntag" << TestToday;
        QTest::newRow("holiday with its name")
            << QDate(2014, 12, 25) << true << true << "Feiertag: 1. Weihnachtsfeiertag" << TestToday;
        QTest::newRow("holiday, names off") << QDate(2014, 12, 25) << true << false << "Feiertag" << TestToday;
        QTest::newRow("holiday, not shown") << QDate(2014, 12, 25) << false << false << QString() << TestToday;
        QTest::newRow("holiday on a Sunday")
            << QDate(2016, 12, 25) << true << true << "Sonntag\nFeiertag: 1. Weihnachtsfeiertag" << TestToday;
        QTest::newRow("today") << TestToday << false << false << "heute" << TestToday;
        QTest::newRow("today on a Saturday")
            << QDate(2027, 1, 2) << false << false << "Samstag\nheute" << QDate(2027, 1, 2);
    }
    void cellDescribesTheDaysMarks()
    {
        QFETCH(QDate, day);
        QFETCH(bool, holidays);
        QFETCH(bool, names);
        QFETCH(QString, description);
        QFETCH(QDate, today);
        FormFixture f;
        f.clock.pin(today);
        MainWindow& form = f.open();
        PlanSetup setup;
        setup.ZeigeFeiertage = holidays;
        setup.FeiertagsNamen = names;
        setup.Region = HolidayRegion(2);
        form.session().saveSetup(setup);
        form.session().setMonth(day.year(), day.month());
        form.showPage(PageId::Plan);
        auto* grid = f.find<QTableView>("StringGrid_Plan");
        for (int column : {0, 1, 4})
            QCOMPARE(gridCell(grid, day.day() - 1, column)->text(QAccessible::Description), description);
    }

    // A button's description names it and then its keys, in the words of a German keyboard.
    void buttonsDescribeTheirKeysInGerman_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("description");
        QTest::newRow("edit") << int(PageId::Plan) << "btnEdit"
                              << "Bearbeiten (Eingabe, F2)";
        QTest::newRow("delete") << int(PageId::Plan) << "btnDelete"
                                << "Löschen (Entf)";
        QTest::newRow("next month") << int(PageId::Plan) << "btnPlanNext"
                                    << "Nächster Monat (Strg+Bild ab, Alt+Rechts)";
        QTest::newRow("save in the editor") << int(PageId::Edit) << "btnSaveEdit"
                                            << "Speichern (Strg+S)";
        QTest::newRow("cancel in the editor") << int(PageId::Edit) << "btnCancelEdit"
                                              << "Abbrechen (Esc)";
        QTest::newRow("save the settings") << int(PageId::Setup) << "ButtonSaveSetup"
                                           << "Speichern (Strg+S)";
    }
    void buttonsDescribeTheirKeysInGerman()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(QString, description);
        FormFixture f;
        openOn(f, PageId(page));
        QCOMPARE(QAccessible::queryAccessibleInterface(f.find(qPrintable(button)))->text(QAccessible::Description),
                 description);
    }

    // The identifier cell says the kind's word with its letter; the rules of the working-time law the day breaks
    // are heard on every cell of its row.
    void planRowReadsIdentifierWordAndLawHints_data()
    {
        QTest::addColumn<QString>("kennung");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("work") << "A"
                              << "8"
                              << "A - Arbeit" << QString();
        QTest::newRow("vacation") << "U"
                                  << "8"
                                  << "U - Urlaub" << QString();
        QTest::newRow("no kind") << "x"
                                 << "8"
                                 << "x" << QString();
        QTest::newRow("too long a day") << "A"
                                        << "11"
                                        << "A - Arbeit"
                                        << "Pause unter 30 Minuten bei mehr als 6 Stunden Arbeit\nPause unter 45 "
                                           "Minuten bei mehr als 9 Stunden Arbeit\nMehr als 10 Stunden Arbeit an "
                                           "einem Tag\nMehr Stunden als die Arbeitszeit von–bis";
    }
    void planRowReadsIdentifierWordAndLawHints()
    {
        QFETCH(QString, kennung);
        QFETCH(QString, hours);
        QFETCH(QString, name);
        QFETCH(QString, description);
        FormFixture f;
        MainWindow& form = f.open();
        form.session().setMonth(2014, 12);
        form.session().database().saveEntry(entryValues(QDate(2014, 12, 3), kennung, QString(), hours));
        form.showPage(PageId::Plan);
        auto* grid = f.find<QTableView>("StringGrid_Plan");
        QCOMPARE(gridCell(grid, 2, 1)->text(QAccessible::Name), name);
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            QCOMPARE(gridCell(grid, 2, column)->text(QAccessible::Description), description);
    }

    // The editor's heading is heard with the control it opens on, for each day it opens.
    void editorHeadingIsHeardOnOpening()
    {
        FormFixture f;
        openOn(f, PageId::Edit);
        auto* identifier = f.find("ComboBox_Kennung");
        auto* heading = f.find<QLabel>("Label_Edit_Title");
        const QString first = heading->text();
        QVERIFY(!first.isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(identifier)->text(QAccessible::Description), first);
        f.find<QToolButton>("btnCancelEdit")->click();
        f.find<QTableView>("StringGrid_Plan")->selectRow(6);
        f.find<QToolButton>("btnEdit")->click();
        QVERIFY(heading->text() != first);
        QCOMPARE(QAccessible::queryAccessibleInterface(identifier)->text(QAccessible::Description), heading->text());
    }

    // A cell too narrow for its text shows the whole text when pointed at; a cell whose text fits shows none.
    void cutCellShowsItsWholeText_data()
    {
        const QString longRemark = QStringLiteral("Dienstplan des nächsten Quartals mit der Personalabteilung, dem "
                                                  "Betriebsrat und der Geschäftsleitung in drei Runden geklärt");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("cut") << 5 << "8" << longRemark << longRemark;
        QTest::newRow("fits") << 3 << "8" << QString() << QString();
    }
    void cutCellShowsItsWholeText()
    {
        QFETCH(int, column);
        QFETCH(QString, hours);
        QFETCH(QString, remark);
        QFETCH(QString, toolTip);
        FormFixture f;
        MainWindow& form = f.open();
        form.session().setMonth(2014, 12);
        form.session().database().saveEntry(entryValues(QDate(2014, 12, 3), QStringLiteral("A"), remark, hours));
        form.showPage(PageId::Plan);
        auto* grid = f.find<QTableView>("StringGrid_Plan");
        QCOMPARE(grid->model()->index(2, 3).data().toString(), hours);
        const QPoint point = grid->visualRect(grid->model()->index(2, column)).center();
        QHelpEvent event(QEvent::ToolTip, point, grid->viewport()->mapToGlobal(point));
        // The tip of an earlier row goes after a short delay where the style fades tips out (Windows).
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QCoreApplication::sendEvent(grid->viewport(), &event);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), toolTip);
        QToolTip::hideText();
    }

    // The overview's card reads as words: no line breaks, no bars.
    void overviewCardReadsWithoutLayoutCharacters()
    {
        FormFixture f;
        MainWindow& form = f.open();
        form.session().setMonth(2014, 12);
        form.session().database().saveEntry(
            entryValues(QDate(2014, 12, 1), QStringLiteral("A"), QStringLiteral("Frühdienst")));
        form.showPage(PageId::View);
        auto* grid = f.find<QTableView>("StringGrid_View");
        QVERIFY(grid->model()->index(0, 0).data().toString().contains(QStringLiteral("\r\n")));
        QCOMPARE(gridCell(grid, 0, 0)->text(QAccessible::Name),
                 QStringLiteral("Mo 01.12.2014, A, 08:00-16:30, 8,5 Std, Büro, Frühdienst"));
    }
};

QTEST_MAIN(TestAppScreenReader)
#include "test_app_screenreader.moc"
