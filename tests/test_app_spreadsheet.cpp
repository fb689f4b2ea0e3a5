// "Als Tabelle speichern…" of the plan's page menu and of the year page (also Ctrl+T): the stored month or year
// written as .xlsx where the user chooses, read back by LibreOffice Calc; a full disk keeps the old file.

#include "FormFixture.h"
#include "PlanPageFixture.h"
#include "ScratchMount.h"
#include "SpreadsheetReader.h"
#include "TestFiles.h"
#include "storage/StoredSettings.h"
#include "storage/WorkModelStore.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

// Ctrl+T where the keyboard is, with the window in front.
void pressCtrlT(QWidget* window)
{
    QApplication::setActiveWindow(window);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(target, Qt::Key_T, Qt::ControlModifier);
}

} // namespace

class TestAppSpreadsheet : public QObject
{
    Q_OBJECT

private slots:
    // The menu item below "Als PDF speichern…" and Ctrl+T each propose the month's file in the documents folder and
    // write the month as stored.
    void planWritesTheShownMonth_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("menu") << false;
        QTest::newRow("Ctrl+T") << true;
    }
    void planWritesTheShownMonth()
    {
        QFETCH(bool, byKey);
        PlanPageFixture f;
        f.f.store(QDate(2014, 5, 2), QStringLiteral("A"), QStringLiteral("Übergabe"), QStringLiteral("8,5"),
                  QStringLiteral("Büro"));
        PersonalDetails details;
        details.name = QStringLiteral("Erika Müller");
        savePersonalDetails(f.session.database(), details);
        f.showMonth(2014, 5);
        const QString proposed = QDir(f.session.documentsFolder()).filePath(QStringLiteral("Dienstbogen_05-2014.xlsx"));
        const QString chosen = f.f.home.filePath(QStringLiteral("Mai"));
        f.f.dialogs.saveAnswers.enqueue(chosen);
        if (byKey) {
            pressCtrlT(&f.page);
        } else {
            auto* menu = child<QListWidget>(&f.page, "lbPlanMenu");
            child<QToolButton>(&f.page, "btnMenu")->click();
            QCOMPARE(menu->item(3)->text(), QStringLiteral("Als Tabelle speichern…"));
            QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(menu->item(3)).center());
        }
        QCOMPARE(f.f.dialogs.saveRequests,
                 QStringList{"Als Tabelle speichern|Excel-Arbeitsmappe (*.xlsx)|" + proposed});
        const QString written = chosen + QStringLiteral(".xlsx");
        QCOMPARE(f.f.dialogs.messages, QStringList{QStringLiteral("Der Dienstbogen wurde nach \"%1\" gespeichert.")
                                                       .arg(QDir::toNativeSeparators(written))});
        // A zip container, as every .xlsx file is.
        QVERIFY(bytesOf(written).startsWith("PK\x03\x04"));
        REQUIRE_SPREADSHEET_READER();
        const QList<QStringList> rows = readWorkbook(written).value(QStringLiteral("Mai 2014"));
        QCOMPARE(rowStarting(rows, "02.05.2014"),
                 (QStringList{"02.05.2014", "Fr", "A", "08:00", "16:30", "0", "8.50", "Büro", "Übergabe", ""}));
        QCOMPARE(rowStarting(rows, "Summe").mid(5, 2), (QStringList{"0", "8.50"}));
        // The details kept in the database stand above the table.
        QCOMPARE(rowStarting(rows, "Name").value(1), QStringLiteral("Erika Müller"));
    }

    // A full disk: the save over an existing file fails with the German error and leaves the old file whole, with no
    // temporary file beside it.
    void fullDiskKeepsTheOldFile()
    {
        ScratchMount disk(QStringLiteral("64k"));
        if (!disk.mounted())
            QSKIP("needs root to mount a small tmpfs");
        PlanPageFixture f;
        f.showMonth(2014, 5);
        const QString path = disk.filePath(QStringLiteral("Mai.xlsx"));
        writeFile(path, "alt");
        fillDisk(disk.filePath(QStringLiteral("voll")));
        f.f.dialogs.saveAnswers.enqueue(path);
        f.f.dialogs.yesNoAnswers.enqueue(true);
        pressCtrlT(&f.page);
        QCOMPARE(f.f.dialogs.questions.size(), 1);
        QCOMPARE(f.f.dialogs.messages.size(), 1);
        QVERIFY2(
            f.f.dialogs.messages.first().startsWith(
                QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: ").arg(QDir::toNativeSeparators(path))),
            qPrintable(f.f.dialogs.messages.first()));
        QCOMPARE(bytesOf(path), QByteArray("alt"));
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("Mai.xlsx"), QStringLiteral("voll")}));
    }

    // The year page's button: the summary sheet with the year page's figures and their total, then the months.
    void yearWritesItsFiguresAndMonths()
    {
        FormFixture f;
        f.open();
        f.form->session().setMonth(2024, 6);
        PlanDatabase& db = f.form->session().database();
        saveWorkModelVersion(db, checkedWorkModelVersion(
                                     {QDate(2024, 1, 1), {"8,0", "8,0", "8,0", "8,0", "8,0", "", ""}, "30", "1", "N"}));
        db.saveEntry(entryValues(QDate(2024, 5, 15), QStringLiteral("A"), QString(), QStringLiteral("8,0")));
        db.saveEntry(entryValues(QDate(2024, 7, 1), QStringLiteral("A"), QString(), QStringLiteral("9,5")));
        db.saveEntry(entryValues(QDate(2024, 7, 2), QStringLiteral("U"), QStringLiteral("Fähre")));
        f.find<QPushButton>("btnStartYear")->click();
        const QString path = f.home.filePath(QStringLiteral("Jahr.xlsx"));
        f.dialogs.saveAnswers.enqueue(path);
        f.find<QToolButton>("ButtonYearXlsx")->click();
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Die Jahresübersicht wurde nach \"%1\" gespeichert.")
                                                     .arg(QDir::toNativeSeparators(path))});

        QVERIFY(bytesOf(path).startsWith("PK\x03\x04"));
        REQUIRE_SPREADSHEET_READER();
        const auto sheets = readWorkbook(path);
        QStringList names{QStringLiteral("Jahr 2024")};
        for (const char* month : {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
                                  "Oktober", "November", "Dezember"})
            names << QString::fromUtf8(month);
        std::sort(names.begin(), names.end());
        QStringList found = sheets.keys();
        std::sort(found.begin(), found.end());
        QCOMPARE(found, names);
        const QList<QStringList> year = sheets.value(QStringLiteral("Jahr 2024"));
        QCOMPARE(rowStarting(year, "Monat"), (QStringList{"Monat", "Arbeitstage", "Arbeitsstunden", "Sollstunden",
                                                          "Saldo", "Arbeitszeitkonto", "Urlaub", "Krank", "Frei"}));
        QCOMPARE(rowStarting(year, "Mai").mid(0, 3), (QStringList{"Mai", "1", "8.00"}));
        QCOMPARE(rowStarting(year, "Juli").mid(0, 3), (QStringList{"Juli", "1", "9.50"}));
        QCOMPARE(rowStarting(year, "Juli").at(6), QStringLiteral("1"));
        // The total adds the months up; its account is December's.
        const QStringList total = rowStarting(year, "Gesamt");
        QCOMPARE(total.mid(0, 3), (QStringList{"Gesamt", "2", "17.50"}));
        QCOMPARE(total.at(6), QStringLiteral("1"));
        QCOMPARE(total.at(5), rowStarting(year, "Dezember").at(5));
        QCOMPARE(rowStarting(sheets.value(QStringLiteral("Juli")), "02.07.2024").mid(0, 3),
                 (QStringList{"02.07.2024", "Di", "U"}));
        QCOMPARE(rowStarting(sheets.value(QStringLiteral("Juli")), "02.07.2024").at(10), QStringLiteral("Fähre"));
    }
};

QTEST_MAIN(TestAppSpreadsheet)
#include "test_app_spreadsheet.moc"
