// The page "Arbeitszeit und Urlaub": reached from the settings and left back to them, the version valid today
// shown on entry, the versions of the work model and the bookings added, changed and deleted through the
// fields, the coded fields explained, Wochenstunden filling the weekdays, wrong values refused with the field's
// name while the typed text stays, the law's check box and the personal details stored in the database, and every
// control named and reached by Tab.

#include "FormFixture.h"
#include "OtherProgramLock.h"
#include "storage/StoredSettings.h"
#include "storage/WorkModelStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <SQLiteCpp/Database.h>
#include <algorithm>

namespace {

// The main window with the page "Arbeitszeit und Urlaub" opened from the settings.
struct AccountPageFixture : FormFixture
{
    AccountPageFixture()
    {
        open();
        form->showPage(PageId::Setup);
        find<QPushButton>("btnSetup_Account")->click();
    }

    PlanDatabase& db() const { return form->session().database(); }
    PageId current() const { return PageId(find<QStackedWidget>("TabControl1")->currentIndex()); }

    // The page read anew, as a user who comes back to it sees it.
    void reenter() const
    {
        form->showPage(PageId::Setup);
        find<QPushButton>("btnSetup_Account")->click();
    }
    // Writes as another program would, past the program's own checks.
    void execElsewhere(const char* sql) const
    {
        SQLite::Database other(form->session().databasePath().toStdString(), SQLite::OPEN_READWRITE);
        other.exec(sql);
    }

    void type(const char* field, const QString& text) const { find<QLineEdit>(field)->setText(text); }
    void choose(const char* list, int row) const { find<QTableWidget>(list)->selectRow(row); }
    QString listed(const char* list, int row, int column) const
    {
        const QTableWidgetItem* item = find<QTableWidget>(list)->item(row, column);
        return item ? item->text() : QString();
    }
};

} // namespace

class TestAppAccountSettings : public QObject
{
    Q_OBJECT

private slots:
    void reachedAndLeft()
    {
        AccountPageFixture f;
        QCOMPARE(f.find<QPushButton>("btnSetup_Account")->text(), QStringLiteral("Arbeitszeit und Urlaub"));
        QCOMPARE(f.current(), PageId::Account);
        QCOMPARE(f.find<QLabel>("Label_Account_Title")->text(), QStringLiteral("Arbeitszeit und Urlaub"));
        QVERIFY(f.form->handleBackKey(Qt::Key_Escape));
        QCOMPARE(f.current(), PageId::Setup);
        f.find<QPushButton>("btnSetup_Account")->click();
        f.find<QToolButton>("ButtonAccountClose")->click();
        QCOMPARE(f.current(), PageId::Setup);
    }

    // The settings' choices not saved yet are still there after a visit to this page, and "Speichern" then stores
    // them; a later entry from the start page shows the stored settings, not an abandoned choice.
    void settingsChoicesKeptAcrossTheVisit()
    {
        FormFixture f;
        f.open();
        f.form->showPage(PageId::Setup);
        auto* region = f.find<QComboBox>("cbSetup_Region");
        auto* holidays = f.find<QCheckBox>("cbSetup_ZeigeFeiertage");
        const int storedRegion = region->currentIndex();
        const bool storedHolidays = holidays->isChecked();
        const int chosenRegion = storedRegion == 5 ? 6 : 5;
        region->setCurrentIndex(chosenRegion);
        holidays->setChecked(!storedHolidays);

        f.find<QPushButton>("btnSetup_Account")->click();
        QVERIFY(f.form->handleBackKey(Qt::Key_Escape));
        QCOMPARE(region->currentIndex(), chosenRegion);
        QCOMPARE(holidays->isChecked(), !storedHolidays);
        f.find<QToolButton>("ButtonSaveSetup")->click();
        QCOMPARE(int(f.form->session().setup().Region), chosenRegion);
        QCOMPARE(f.form->session().setup().ZeigeFeiertage, !storedHolidays);

        f.form->showPage(PageId::Setup);
        region->setCurrentIndex(storedRegion);
        f.find<QToolButton>("ButtonCancelSetup")->click();
        f.form->showPage(PageId::Setup);
        QCOMPARE(region->currentIndex(), chosenRegion);
    }

    // A version typed into the fields is stored, shown in the list, changed (also its date) and deleted.
    void versionAddedChangedDeleted()
    {
        AccountPageFixture f;
        f.find<QDateEdit>("WorkModelValidFrom")->setDate(QDate(2024, 3, 1));
        f.type("WorkModelMo", QStringLiteral("7,8"));
        f.type("WorkModelFr", QStringLiteral("6"));
        f.type("WorkModelSa", QStringLiteral(""));
        f.type("WorkModelVacationDays", QStringLiteral("27,5"));
        f.find<QComboBox>("WorkModelHalfDays")->setCurrentText(QStringLiteral("0,5"));
        f.find<QComboBox>("WorkModelLapse")->setCurrentText(QStringLiteral("J"));
        f.find<QPushButton>("WorkModelSave")->click();
        QVERIFY(f.dialogs.messages.isEmpty());
        std::vector<WorkModelVersion> stored = readWorkModel(f.db());
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored[0].validFrom, QDate(2024, 3, 1));
        QCOMPARE(stored[0].weekdayHours, (std::array<double, 7>{7.8, 8, 8, 8, 6, 0, 0}));
        QCOMPARE(stored[0].vacationDays, 27.5);
        QCOMPARE(stored[0].halfDayFactor, 0.5);
        QVERIFY(stored[0].carriedDaysLapse);
        QCOMPARE(f.listed("WorkModelList", 0, 0), QStringLiteral("01.03.2024"));
        QCOMPARE(f.listed("WorkModelList", 0, 1), QStringLiteral("7,8"));
        QCOMPARE(f.listed("WorkModelList", 0, 10), QStringLiteral("J"));

        // "Neu" starts a second version from the first one's values.
        f.find<QPushButton>("WorkModelNew")->click();
        QCOMPARE(f.find<QLineEdit>("WorkModelMo")->text(), QStringLiteral("7,8"));
        f.find<QDateEdit>("WorkModelValidFrom")->setDate(QDate(2025, 1, 1));
        f.type("WorkModelMo", QStringLiteral("4"));
        f.find<QPushButton>("WorkModelSave")->click();
        QCOMPARE(readWorkModel(f.db()).size(), size_t(2));

        // Choosing the first one and moving its date changes it, adds nothing.
        f.choose("WorkModelList", 0);
        QCOMPARE(f.find<QLineEdit>("WorkModelMo")->text(), QStringLiteral("7,8"));
        f.find<QDateEdit>("WorkModelValidFrom")->setDate(QDate(2024, 4, 1));
        f.find<QPushButton>("WorkModelSave")->click();
        stored = readWorkModel(f.db());
        QCOMPARE(stored.size(), size_t(2));
        QCOMPARE(stored[0].validFrom, QDate(2024, 4, 1));
        QCOMPARE(stored[1].weekdayHours[0], 4.0);

        // Delete asks; "Nein" keeps it, "Ja" deletes the chosen one.
        f.choose("WorkModelList", 1);
        f.find<QPushButton>("WorkModelDelete")->click();
        QCOMPARE(readWorkModel(f.db()).size(), size_t(2));
        f.dialogs.yesNoAnswers.enqueue(true);
        f.find<QPushButton>("WorkModelDelete")->click();
        stored = readWorkModel(f.db());
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored[0].validFrom, QDate(2024, 4, 1));
        QCOMPARE(f.find<QTableWidget>("WorkModelList")->rowCount(), 1);
    }

    // Coming back, the list has the version valid today chosen (before the first takes effect, that one) and the
    // fields show it: "Speichern" changes it, "Neu" starts one dated today.
    void reentryChoosesTheVersionValidToday_data()
    {
        QTest::addColumn<QList<QDate>>("versions");
        QTest::addColumn<int>("chosen");
        QTest::newRow("one begun") << QList<QDate>{QDate(2026, 9, 1)} << 0;
        QTest::newRow("past, current, coming")
            << QList<QDate>{QDate(2024, 1, 1), QDate(2026, 9, 1), QDate(2026, 10, 1)} << 1;
        QTest::newRow("begins today") << QList<QDate>{QDate(2025, 1, 1), TestToday} << 1;
        QTest::newRow("none begun yet") << QList<QDate>{QDate(2026, 10, 1), QDate(2027, 1, 1)} << 0;
    }
    void reentryChoosesTheVersionValidToday()
    {
        QFETCH(QList<QDate>, versions);
        QFETCH(int, chosen);
        AccountPageFixture f;
        for (int v = 0; v < versions.size(); ++v)
            saveWorkModelVersion(
                f.db(), checkedWorkModelVersion(
                            {versions[v], {QString::number(v + 1), "8", "8", "8", "8", "", ""}, "30", "1", "N"}));
        f.reenter();
        const QList<QTableWidgetItem*> selected = f.find<QTableWidget>("WorkModelList")->selectedItems();
        QVERIFY(!selected.isEmpty());
        QCOMPARE(selected.first()->row(), chosen);
        QCOMPARE(f.find<QDateEdit>("WorkModelValidFrom")->date(), versions[chosen]);
        QCOMPARE(f.find<QLineEdit>("WorkModelMo")->text(), QStringLiteral("%1,0").arg(chosen + 1));
        QVERIFY(f.find<QPushButton>("WorkModelDelete")->isEnabled());

        f.type("WorkModelMo", QStringLiteral("6,5"));
        f.find<QPushButton>("WorkModelSave")->click();
        QVERIFY2(f.dialogs.messages.isEmpty(), qPrintable(f.dialogs.messages.join(QLatin1Char('\n'))));
        std::vector<WorkModelVersion> stored = readWorkModel(f.db());
        QCOMPARE(stored.size(), size_t(versions.size()));
        QCOMPARE(stored[size_t(chosen)].weekdayHours[0], 6.5);

        f.find<QPushButton>("WorkModelNew")->click();
        QVERIFY(f.find<QTableWidget>("WorkModelList")->selectedItems().isEmpty());
        QCOMPARE(f.find<QDateEdit>("WorkModelValidFrom")->date(), TestToday);
    }

    // The fields of a letter or number code say what it means: on their label, the field and the list's column
    // as tooltip, to a screen reader as the field's description, and on each choice.
    void codedFieldsExplained_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QStringList>("meanings");
        QTest::newRow("24./31.12.") << QByteArray("WorkModelHalfDays") << QByteArray("WorkModelList") << 9
                                    << "Heiligabend und Silvester: ganzer Arbeitstag / halber Tag / frei"
                                    << QStringList{"ganzer Arbeitstag", "halber Tag", "frei"};
        QTest::newRow("Verfall") << QByteArray("WorkModelLapse") << QByteArray("WorkModelList") << 10
                                 << "Resturlaub verfällt am 31. März: ja / nein" << QStringList{"nein", "ja"};
        QTest::newRow("Art") << QByteArray("BookingKind") << QByteArray("BookingList") << 1
                             << "Buchung: Stunden / Urlaubstage" << QStringList{"Stunden", "Urlaubstage"};
    }
    void codedFieldsExplained()
    {
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, list);
        QFETCH(int, column);
        QFETCH(QString, explanation);
        QFETCH(QStringList, meanings);
        AccountPageFixture f;
        auto* box = f.find<QComboBox>(field.constData());
        QCOMPARE(box->toolTip(), explanation);
        QCOMPARE(box->accessibleDescription(), explanation);
        const QList<QLabel*> labels = f.find("TabItem_Account")->findChildren<QLabel*>();
        const auto caption =
            std::find_if(labels.begin(), labels.end(), [&](const QLabel* label) { return label->buddy() == box; });
        QVERIFY(caption != labels.end());
        QCOMPARE((*caption)->toolTip(), explanation);
        QCOMPARE(f.find<QTableWidget>(list.constData())->horizontalHeaderItem(column)->toolTip(), explanation);
        QStringList shown;
        for (int item = 0; item < box->count(); ++item)
            shown << box->itemData(item, Qt::ToolTipRole).toString();
        QCOMPARE(shown, meanings);
    }

    // Wochenstunden and Arbeitstage fill the weekdays; a day set by hand afterwards is saved as set, and
    // Wochenstunden shows the sum of the days. A chosen version shows its week.
    void weeklyHoursFillTheWeekdays()
    {
        AccountPageFixture f;
        const auto days = [&] {
            QStringList texts;
            for (const char* day : WorkModelDayColumns)
                texts << f.find<QLineEdit>(qPrintable(QStringLiteral("WorkModel") + QString::fromLatin1(day)))->text();
            return texts;
        };
        auto* week = f.find<QLineEdit>("WorkModelWeekHours");
        auto* workDays = f.find<QSpinBox>("WorkModelWorkDays");
        QCOMPARE(week->text(), QStringLiteral("40"));
        QCOMPARE(workDays->value(), 5);

        week->clear();
        QTest::keyClicks(week, QStringLiteral("38,5"));
        QCOMPARE(days(), (QStringList{"7,7", "7,7", "7,7", "7,7", "7,7", "", ""}));
        workDays->setValue(4);
        QCOMPARE(days(), (QStringList{"9,63", "9,63", "9,62", "9,62", "", "", ""}));
        // Text that is no week's hours leaves the days alone.
        QTest::keyClicks(week, QStringLiteral("x"));
        QCOMPARE(days(), (QStringList{"9,63", "9,63", "9,62", "9,62", "", "", ""}));

        auto* friday = f.find<QLineEdit>("WorkModelFr");
        QTest::keyClicks(friday, QStringLiteral("3"));
        QCOMPARE(week->text(), QStringLiteral("41,5"));
        f.find<QPushButton>("WorkModelSave")->click();
        QVERIFY2(f.dialogs.messages.isEmpty(), qPrintable(f.dialogs.messages.join(QLatin1Char('\n'))));
        const std::vector<WorkModelVersion> stored = readWorkModel(f.db());
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored[0].weekdayHours, (std::array<double, 7>{9.63, 9.63, 9.62, 9.62, 3, 0, 0}));

        saveWorkModelVersion(
            f.db(), checkedWorkModelVersion({QDate(2020, 1, 1), {"6", "6", "6", "", "", "", ""}, "30", "1", "N"}));
        f.reenter();
        f.choose("WorkModelList", 0);
        QCOMPARE(week->text(), QStringLiteral("18"));
        QCOMPARE(workDays->value(), 3);
    }

    // A wrong value is refused with a message naming its field; nothing is stored and the fields keep the text.
    void wrongVersionValueKeepsTheFields_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        QTest::newRow("over 24 hours") << QByteArray("WorkModelMo") << "24,5"
                                       << "Feld \"Mo\"";
        QTest::newRow("decimal point") << QByteArray("WorkModelSo") << "7.5"
                                       << "Feld \"So\"";
        QTest::newRow("negative hours") << QByteArray("WorkModelMi") << "-1"
                                        << "Feld \"Mi\"";
        QTest::newRow("over 366 days") << QByteArray("WorkModelVacationDays") << "367"
                                       << "Feld \"Urlaubstage\"";
        QTest::newRow("no days") << QByteArray("WorkModelVacationDays") << ""
                                 << "Feld \"Urlaubstage\"";
    }
    void wrongVersionValueKeepsTheFields()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        QFETCH(QString, named);
        AccountPageFixture f;
        f.type("WorkModelDi", QStringLiteral("7,5"));
        f.type(field.constData(), text);
        f.find<QPushButton>("WorkModelSave")->click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY2(f.dialogs.messages[0].startsWith(named), qPrintable(f.dialogs.messages[0]));
        QCOMPARE(readWorkModel(f.db()).size(), size_t(0));
        QCOMPARE(f.find<QLineEdit>(field.constData())->text(), text);
        QCOMPARE(f.find<QLineEdit>("WorkModelDi")->text(), QStringLiteral("7,5"));
    }

    // A second version on a stored version's date is refused; the one stored keeps its values.
    void twoVersionsOnOneDate()
    {
        AccountPageFixture f;
        f.find<QDateEdit>("WorkModelValidFrom")->setDate(QDate(2024, 1, 1));
        f.find<QPushButton>("WorkModelSave")->click();
        f.find<QPushButton>("WorkModelNew")->click();
        f.find<QDateEdit>("WorkModelValidFrom")->setDate(QDate(2024, 1, 1));
        f.type("WorkModelMo", QStringLiteral("3"));
        f.find<QPushButton>("WorkModelSave")->click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].startsWith(QStringLiteral("Feld \"gültig ab\"")));
        QCOMPARE(f.find<QLineEdit>("WorkModelMo")->text(), QStringLiteral("3"));
        const std::vector<WorkModelVersion> stored = readWorkModel(f.db());
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored[0].weekdayHours[0], 8.0);
    }

    void bookingAddedChangedDeleted()
    {
        AccountPageFixture f;
        f.find<QDateEdit>("BookingDate")->setDate(QDate(2024, 3, 1));
        f.find<QComboBox>("BookingKind")->setCurrentText(QStringLiteral("U"));
        f.type("BookingValue", QStringLiteral("12,5"));
        f.type("BookingText", QStringLiteral("Resturlaub alt"));
        f.find<QPushButton>("BookingSave")->click();
        QVERIFY(f.dialogs.messages.isEmpty());
        std::vector<AccountBooking> stored = readAccountBookings(f.db());
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored[0].kind, BookingKind::VacationDays);
        QCOMPARE(stored[0].value, 12.5);
        QCOMPARE(stored[0].text, QStringLiteral("Resturlaub alt"));
        QCOMPARE(f.listed("BookingList", 0, 0), QStringLiteral("01.03.2024"));
        QCOMPARE(f.listed("BookingList", 0, 2), QStringLiteral("12,5"));

        // After a save the saved booking stays chosen: a second save changes it.
        f.type("BookingValue", QStringLiteral("-8"));
        f.find<QComboBox>("BookingKind")->setCurrentText(QStringLiteral("S"));
        f.find<QPushButton>("BookingSave")->click();
        stored = readAccountBookings(f.db());
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored[0].kind, BookingKind::Hours);
        QCOMPARE(stored[0].value, -8.0);

        f.find<QPushButton>("BookingNew")->click();
        f.type("BookingValue", QStringLiteral("1"));
        f.find<QPushButton>("BookingSave")->click();
        QCOMPARE(readAccountBookings(f.db()).size(), size_t(2));

        f.choose("BookingList", 0);
        QCOMPARE(f.find<QLineEdit>("BookingValue")->text(), QStringLiteral("-8"));
        f.dialogs.yesNoAnswers.enqueue(true);
        f.find<QPushButton>("BookingDelete")->click();
        stored = readAccountBookings(f.db());
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored[0].value, 1.0);
    }

    // A booking another program wrote with a decimal point is listed, marked, with its stored texts in the
    // fields; corrected, it is saved in its own place and the account counts it.
    // The start of use waits for a version; then it books the hours and the days left on the version's first day,
    // lists the bookings and changes them in their place when booked again. A wrong value is named and stores
    // nothing.
    void startOfUseBooked()
    {
        AccountPageFixture f;
        QVERIFY(!f.find<QPushButton>("StartOfUseBook")->isEnabled());
        f.find<QDateEdit>("WorkModelValidFrom")->setDate(QDate(2026, 12, 1));
        f.find<QPushButton>("WorkModelSave")->click();
        QVERIFY(f.find<QPushButton>("StartOfUseBook")->isEnabled());
        QVERIFY2(f.find<QLabel>("StartOfUseDay")->text().contains(QStringLiteral("01.12.2026")),
                 qPrintable(f.find<QLabel>("StartOfUseDay")->text()));
        // 30 days from 1 December grant 3 (2,5 rounded up): that is what is left until something is booked.
        QCOMPARE(f.find<QLineEdit>("StartOfUseVacationLeft")->text(), QStringLiteral("3"));

        f.type("StartOfUseHours", QStringLiteral("12,5"));
        f.type("StartOfUseVacationLeft", QStringLiteral("5"));
        f.find<QPushButton>("StartOfUseBook")->click();
        QVERIFY(f.dialogs.messages.isEmpty());
        std::vector<AccountBooking> stored = readAccountBookings(f.db());
        QCOMPARE(stored.size(), size_t(2));
        for (const AccountBooking& booking : stored)
            QCOMPARE(booking.date, QDate(2026, 12, 1));
        QCOMPARE(stored[0].kind, BookingKind::Hours);
        QCOMPARE(stored[0].value, 12.5);
        QCOMPARE(stored[0].text, QStringLiteral("Stunden-Übertrag"));
        QCOMPARE(stored[1].kind, BookingKind::VacationDays);
        QCOMPARE(stored[1].value, 2.0);
        QCOMPARE(stored[1].text, QStringLiteral("Resturlaub am Starttag"));
        QCOMPARE(f.find<QTableWidget>("BookingList")->rowCount(), 2);

        f.type("StartOfUseVacationLeft", QStringLiteral("4,5"));
        f.find<QPushButton>("StartOfUseBook")->click();
        stored = readAccountBookings(f.db());
        QCOMPARE(stored.size(), size_t(2));
        QCOMPARE(stored[0].value, 12.5);
        QCOMPARE(stored[1].value, 1.5);

        f.type("StartOfUseHours", QStringLiteral("12.5"));
        f.find<QPushButton>("StartOfUseBook")->click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY2(f.dialogs.messages[0].startsWith(QStringLiteral("Feld \"Stunden-Übertrag\"")),
                 qPrintable(f.dialogs.messages[0]));
        QCOMPARE(readAccountBookings(f.db()).size(), size_t(2));

        f.reenter();
        QCOMPARE(f.find<QLineEdit>("StartOfUseHours")->text(), QStringLiteral("12,5"));
        QCOMPARE(f.find<QLineEdit>("StartOfUseVacationLeft")->text(), QStringLiteral("4,5"));
    }

    // "Buchen" is a button of the keyboard as every other: a frame shows its focus, Return books.
    void startOfUseBookedByKeyboard()
    {
        AccountPageFixture f;
        QApplication::setActiveWindow(f.form.get());
        f.find<QDateEdit>("WorkModelValidFrom")->setDate(QDate(2026, 12, 1));
        f.find<QPushButton>("WorkModelSave")->click();
        f.type("StartOfUseHours", QStringLiteral("12,5"));
        auto* book = f.find<QPushButton>("StartOfUseBook");
        book->clearFocus();
        const QImage before = book->grab().toImage();
        book->setFocus(Qt::TabFocusReason);
        QVERIFY(book->hasFocus());
        QVERIFY(book->grab().toImage() != before);
        QTest::keyClick(book, Qt::Key_Return);
        QVERIFY(f.dialogs.messages.isEmpty());
        // The days left are what the year grants from 1 December: only the hours are booked.
        const std::vector<AccountBooking> stored = readAccountBookings(f.db());
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored[0].kind, BookingKind::Hours);
        QCOMPARE(stored[0].value, 12.5);
    }

    void unreadableBookingListedAndCorrected()
    {
        AccountPageFixture f;
        saveWorkModelVersion(
            f.db(),
            checkedWorkModelVersion({QDate(2024, 1, 1), {"8,0", "8,0", "8,0", "8,0", "8,0", "", ""}, "30", "1", "N"}));
        f.execElsewhere("INSERT INTO Kontobuchung (ID, Datum, Art, Wert, Text) VALUES (7, '2024-03-01', 'S', '8.5', "
                        "'Übertrag')");
        const double without = f.form->session().readWorkAccount(2024).accountAt(QDate(2024, 3, 1));
        f.reenter();
        QCOMPARE(f.find<QTableWidget>("BookingList")->rowCount(), 1);
        QCOMPARE(f.listed("BookingList", 0, 0), QStringLiteral("2024-03-01 (nicht lesbar)"));
        QCOMPARE(f.listed("BookingList", 0, 2), QStringLiteral("8.5"));

        f.choose("BookingList", 0);
        QCOMPARE(f.find<QDateEdit>("BookingDate")->date(), QDate(2024, 3, 1));
        QCOMPARE(f.find<QLineEdit>("BookingValue")->text(), QStringLiteral("8.5"));
        QCOMPARE(f.find<QLineEdit>("BookingText")->text(), QStringLiteral("Übertrag"));
        f.type("BookingValue", QStringLiteral("8,5"));
        f.find<QPushButton>("BookingSave")->click();
        QVERIFY2(f.dialogs.messages.isEmpty(), qPrintable(f.dialogs.messages.join(QLatin1Char('\n'))));
        const std::vector<AccountBooking> stored = readAccountBookings(f.db());
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored[0].id, qint64(7));
        QCOMPARE(stored[0].value, 8.5);
        QCOMPARE(f.listed("BookingList", 0, 0), QStringLiteral("01.03.2024"));
        const WorkAccount account = f.form->session().readWorkAccount(2024);
        QVERIFY(account.unreadableRows().isEmpty());
        QCOMPARE(account.accountAt(QDate(2024, 3, 1)), without + 8.5);
    }

    // Versions another program wrote that cannot be read are listed; one is corrected in its place, one deleted.
    void unreadableVersionsCorrectedAndDeleted()
    {
        AccountPageFixture f;
        f.execElsewhere("INSERT INTO Arbeitszeitmodell (GueltigAb, Mo, Urlaubstage, Halbtage, Verfall) VALUES "
                        "('2023-06-01', '8,0', 'zwölf', '1', 'N'), ('2024-13-01', '8,0', '30', '1', 'Q'), "
                        "('irgendwann', '8,0', '30', '1', 'N')");
        f.reenter();
        QCOMPARE(f.find<QTableWidget>("WorkModelList")->rowCount(), 3);
        QCOMPARE(f.listed("WorkModelList", 0, 0), QStringLiteral("2023-06-01 (nicht lesbar)"));
        QCOMPARE(f.listed("WorkModelList", 0, 8), QStringLiteral("zwölf"));
        QCOMPARE(f.listed("WorkModelList", 1, 0), QStringLiteral("2024-13-01 (nicht lesbar)"));

        f.choose("WorkModelList", 0);
        QCOMPARE(f.find<QDateEdit>("WorkModelValidFrom")->date(), QDate(2023, 6, 1));
        QCOMPARE(f.find<QLineEdit>("WorkModelVacationDays")->text(), QStringLiteral("zwölf"));
        f.type("WorkModelVacationDays", QStringLiteral("30"));
        f.find<QPushButton>("WorkModelSave")->click();
        QVERIFY2(f.dialogs.messages.isEmpty(), qPrintable(f.dialogs.messages.join(QLatin1Char('\n'))));

        // A letter that is none of the choices leaves the choice empty: the user chooses before it is stored.
        f.choose("WorkModelList", 1);
        QCOMPARE(f.find<QComboBox>("WorkModelLapse")->currentText(), QString());
        f.dialogs.yesNoAnswers.enqueue(true);
        f.find<QPushButton>("WorkModelDelete")->click();
        QCOMPARE(f.dialogs.questions.last(),
                 QStringLiteral("Soll die Version gültig ab \"2024-13-01\" gelöscht werden?"));
        // Only the chosen row goes, not every other one whose date names no day.
        const std::vector<StoredWorkModelRow> stored = readWorkModelRows(f.db().connection());
        QCOMPARE(stored.size(), size_t(2));
        QVERIFY(stored[0].version);
        QCOMPARE(stored[0].version->validFrom, QDate(2023, 6, 1));
        QCOMPARE(stored[0].version->vacationDays, 30.0);
        QCOMPARE(stored[1].storedValidFrom, QStringLiteral("irgendwann"));
        QCOMPARE(f.find<QTableWidget>("WorkModelList")->rowCount(), 2);
    }

    // "Neu" and "Speichern" beside a version that cannot be read store the new version and report no failure; the
    // unreadable one stays listed, the saved one chosen.
    void newVersionBesideAnUnreadableOne()
    {
        AccountPageFixture f;
        f.execElsewhere("INSERT INTO Arbeitszeitmodell (GueltigAb, Mo, Urlaubstage, Halbtage, Verfall) VALUES "
                        "('2024-01-01', '8,0', '30', '1', 'Q')");
        f.reenter();
        f.find<QPushButton>("WorkModelNew")->click();
        f.find<QDateEdit>("WorkModelValidFrom")->setDate(QDate(2025, 1, 1));
        f.find<QPushButton>("WorkModelSave")->click();
        QVERIFY2(f.dialogs.messages.isEmpty(), qPrintable(f.dialogs.messages.join(QLatin1Char('\n'))));
        const std::vector<StoredWorkModelRow> stored = readWorkModelRows(f.db().connection());
        QCOMPARE(stored.size(), size_t(2));
        QVERIFY(!stored[0].version);
        QVERIFY(stored[1].version);
        QCOMPARE(stored[1].version->validFrom, QDate(2025, 1, 1));
        QCOMPARE(f.listed("WorkModelList", 0, 0), QStringLiteral("2024-01-01 (nicht lesbar)"));
        QCOMPARE(f.listed("WorkModelList", 1, 0), QStringLiteral("01.01.2025"));
        const QList<QTableWidgetItem*> chosen = f.find<QTableWidget>("WorkModelList")->selectedItems();
        QVERIFY(!chosen.isEmpty());
        QCOMPARE(chosen.first()->row(), 1);
    }

    void wrongBookingValueKeepsTheFields()
    {
        AccountPageFixture f;
        f.type("BookingValue", QStringLiteral("12.5"));
        f.type("BookingText", QStringLiteral("Übertrag"));
        f.find<QPushButton>("BookingSave")->click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].startsWith(QStringLiteral("Feld \"Wert\"")));
        QCOMPARE(f.find<QLineEdit>("BookingValue")->text(), QStringLiteral("12.5"));
        QCOMPARE(f.find<QLineEdit>("BookingText")->text(), QStringLiteral("Übertrag"));
        QCOMPARE(readAccountBookings(f.db()).size(), size_t(0));
    }

    // A save while another program holds the database's write lock fails as one statement: the message shows,
    // nothing is stored, and the fields keep the text.
    void saveDuringALockChangesNothing()
    {
        AccountPageFixture f;
        f.type("WorkModelMo", QStringLiteral("6,5"));
        SQLite::Database other(f.form->session().databasePath().toStdString(), SQLite::OPEN_READWRITE);
        lockAgainstEveryone(other);
        f.find<QPushButton>("WorkModelSave")->click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.find<QLineEdit>("WorkModelMo")->text(), QStringLiteral("6,5"));
        releaseLock(other);
        QCOMPARE(readWorkModel(f.db()).size(), size_t(0));
        f.find<QPushButton>("WorkModelSave")->click();
        QCOMPARE(readWorkModel(f.db()).size(), size_t(1));
    }

    // On by default; the box stores its state in the database, and a state that cannot be stored springs back.
    void lawCheckBox()
    {
        AccountPageFixture f;
        auto* box = f.find<QCheckBox>("cbAccount_Arbeitszeitgesetz");
        QCOMPARE(box->text(), QStringLiteral("Arbeitszeitgesetz prüfen"));
        QVERIFY(box->isChecked());
        box->click();
        QVERIFY(!readLawCheckEnabled(f.db()));
        f.form->showPage(PageId::Setup);
        f.find<QPushButton>("btnSetup_Account")->click();
        QVERIFY(!box->isChecked());

        SQLite::Database other(f.form->session().databasePath().toStdString(), SQLite::OPEN_READWRITE);
        lockAgainstEveryone(other);
        box->click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(!box->isChecked());
        releaseLock(other);
        QVERIFY(!readLawCheckEnabled(f.db()));
    }

    // "Angaben zur Person": the fields show what is stored on every entry, Return in a field stores the four at once
    // as kept (trimmed, on one line), and a save that cannot be stored shows the message and keeps what was typed.
    void personalDetailsStored()
    {
        AccountPageFixture f;
        QApplication::setActiveWindow(f.form.get());
        QCOMPARE(f.find<QGroupBox>("PersonalDetails")->title(), QStringLiteral("Angaben zur Person"));
        auto* name = f.find<QLineEdit>("PersonalDetailsName");
        auto* department = f.find<QLineEdit>("PersonalDetailsDepartment");
        QVERIFY(name->text().isEmpty());
        QTest::keyClicks(name, QStringLiteral(" Erika  Schulz "));
        QTest::keyClicks(f.find<QLineEdit>("PersonalDetailsNumber"), QStringLiteral("4711"));
        QTest::keyClicks(f.find<QLineEdit>("PersonalDetailsEmployer"), QStringLiteral("Muster & Co. GmbH"));
        QTest::keyClicks(department, QStringLiteral("Einkauf"));
        QTest::keyClick(department, Qt::Key_Return);
        QVERIFY(f.dialogs.messages.isEmpty());
        const PersonalDetails stored = readPersonalDetails(f.db());
        QCOMPARE((QStringList{stored.name, stored.personnelNumber, stored.employer, stored.department}),
                 (QStringList{"Erika Schulz", "4711", "Muster & Co. GmbH", "Einkauf"}));
        QCOMPARE(name->text(), QStringLiteral("Erika Schulz"));

        f.execElsewhere("UPDATE Einstellung SET Wert = 'Vertrieb' WHERE Name = 'Abteilung'");
        department->setText(QStringLiteral("ungespeichert"));
        f.reenter();
        QCOMPARE(department->text(), QStringLiteral("Vertrieb"));

        SQLite::Database other(f.form->session().databasePath().toStdString(), SQLite::OPEN_READWRITE);
        lockAgainstEveryone(other);
        name->setText(QStringLiteral("Erika Schmidt"));
        f.find<QPushButton>("PersonalDetailsSave")->click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(name->text(), QStringLiteral("Erika Schmidt"));
        releaseLock(other);
        QCOMPARE(readPersonalDetails(f.db()).name, QStringLiteral("Erika Schulz"));
        f.find<QPushButton>("PersonalDetailsSave")->click();
        QCOMPARE(readPersonalDetails(f.db()).name, QStringLiteral("Erika Schmidt"));
    }

    // Details that cannot be read when the page is entered again leave the fields as they were, typed text and all.
    void personalDetailsKeptWhileUnreadable()
    {
        REQUIRE_LOCK_THAT_BLOCKS_READS();
        AccountPageFixture f;
        auto* name = f.find<QLineEdit>("PersonalDetailsName");
        name->setText(QStringLiteral("Erika Schulz"));
        f.form->session().database().connection().setBusyTimeout(0);
        SQLite::Database other(f.form->session().databasePath().toStdString(), SQLite::OPEN_READWRITE);
        lockAgainstEveryone(other);
        f.reenter();
        QVERIFY(!f.dialogs.messages.isEmpty());
        QCOMPARE(name->text(), QStringLiteral("Erika Schulz"));
        releaseLock(other);
        f.reenter();
        QCOMPARE(name->text(), QString());
    }

    // Every control of the page carries its label as accessible name and lies in the Tab chain.
    void controlsNamedAndReachedByTab()
    {
        AccountPageFixture f;
        QWidget* page = f.find("TabItem_Account");
        QList<QWidget*> chain;
        for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain())
            if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled())
                chain << w;
        const QList<QWidget*> controls = page->findChildren<QWidget*>();
        int checked = 0;
        for (QWidget* control : controls) {
            if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control) &&
                !qobject_cast<QAbstractSpinBox*>(control) && !qobject_cast<QAbstractButton*>(control) &&
                !qobject_cast<QTableWidget*>(control))
                continue;
            // The line edit inside a date box is reached through its box; hidden and disabled controls by none.
            if (qobject_cast<QAbstractSpinBox*>(control->parentWidget()) || !control->isEnabled() ||
                !control->isVisibleTo(page))
                continue;
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(chain.contains(control), qPrintable(control->objectName()));
            ++checked;
        }
        // 11 version fields with Wochenstunden and Arbeitstage below them, 4 booking fields, 2 lists, "Neu" and
        // "Speichern" twice ("Löschen" waits for a choice), the check box, the 4 personal details with their button
        // and the back button.
        QCOMPARE(checked, 30);

        // Tab goes as the controls stand: each list, its fields from left to right, then its buttons.
        const auto reachedInOrder = [&](const QStringList& names) {
            QList<qsizetype> at;
            for (const QString& name : names)
                at << chain.indexOf(f.find(qPrintable(name)));
            return !at.contains(-1) && std::is_sorted(at.begin(), at.end());
        };
        QStringList version = {QStringLiteral("WorkModelList"), QStringLiteral("WorkModelValidFrom")};
        for (const char* day : WorkModelDayColumns)
            version << QStringLiteral("WorkModel") + QString::fromLatin1(day);
        version << QStringLiteral("WorkModelVacationDays") << QStringLiteral("WorkModelHalfDays")
                << QStringLiteral("WorkModelLapse") << QStringLiteral("WorkModelWeekHours")
                << QStringLiteral("WorkModelWorkDays") << QStringLiteral("WorkModelNew")
                << QStringLiteral("WorkModelSave");
        QVERIFY(reachedInOrder(version));
        QVERIFY(
            reachedInOrder({QStringLiteral("BookingList"), QStringLiteral("BookingDate"), QStringLiteral("BookingKind"),
                            QStringLiteral("BookingValue"), QStringLiteral("BookingText"), QStringLiteral("BookingNew"),
                            QStringLiteral("BookingSave")}));
        QVERIFY(reachedInOrder({QStringLiteral("BookingSave"), QStringLiteral("PersonalDetailsName"),
                                QStringLiteral("PersonalDetailsNumber"), QStringLiteral("PersonalDetailsEmployer"),
                                QStringLiteral("PersonalDetailsDepartment"), QStringLiteral("PersonalDetailsSave"),
                                QStringLiteral("ButtonAccountClose")}));
    }
};

QTEST_MAIN(TestAppAccountSettings)
#include "test_app_account_settings.moc"
