// Typing into the program's time and date fields as people write a time or a day: after Tab, after a click into
// the field and after Ctrl+A the typed text replaces the value, and Tab or Return leaves it in the field; a text
// that names no time or day leaves the value from before. The editor stores typed times however it is saved, and
// every date and time field of the window is typed into.

#include "FormFixture.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <SQLiteCpp/Database.h>

namespace {

const QStringList TimeFields = {QStringLiteral("Edit_VonZeit"), QStringLiteral("Edit_BisZeit")};
const QStringList DateFields = {QStringLiteral("WorkModelValidFrom"), QStringLiteral("BookingDate")};

// The window, active so that the keyboard reaches it.
struct TypingFixture : FormFixture
{
    TypingFixture()
    {
        open();
        QApplication::setActiveWindow(form.get());
    }

    // The editor on a day of the plan, as the user opens it.
    void openEditor() const
    {
        form->showPage(PageId::Plan);
        find<QTableView>("StringGrid_Plan")->selectRow(4);
        find<QToolButton>("btnEdit")->click();
    }

    void openAccountPage() const
    {
        form->showPage(PageId::Setup);
        find<QPushButton>("btnSetup_Account")->click();
    }

    QDateTimeEdit* field(const QString& name) const { return find<QDateTimeEdit>(name.toLatin1().constData()); }
};

// Puts the keyboard into the field the way the row names: Tab reaching it, a click into its text (the cursor
// then stands in a full section), or the click followed by Ctrl+A.
void enter(QDateTimeEdit* field, const QString& entry)
{
    if (entry == QStringLiteral("Tab")) {
        field->setFocus(Qt::TabFocusReason);
        return;
    }
    auto* line = field->findChild<QLineEdit*>();
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(line->width() / 4, line->height() / 2));
    if (entry == QStringLiteral("Strg+A"))
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
}

// Types the text as a German keyboard does: the colon is Shift and the full stop, Shift pressed first on its own.
void typeOnKeyboard(QWidget* field, const QString& typed)
{
    for (const QChar c : typed) {
        if (c != QLatin1Char(':')) {
            QTest::keyClicks(field, QString(c));
            continue;
        }
        QTest::keyPress(field, Qt::Key_Shift);
        QTest::keyClick(field, ':', Qt::ShiftModifier);
        QTest::keyRelease(field, Qt::Key_Shift, Qt::ShiftModifier);
    }
}

// Types the text into the field entered so and leaves it by the key; Tab takes the keyboard to the next control.
void typeInto(QDateTimeEdit* field, const QString& entry, const QString& typed, Qt::Key leave)
{
    enter(field, entry);
    QVERIFY(field->hasFocus());
    typeOnKeyboard(field, typed);
    QTest::keyClick(field, leave);
    if (leave == Qt::Key_Tab)
        QVERIFY(!field->hasFocus());
}

void addTypingColumns()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("leave");
}

} // namespace

class TestAppTyping : public QObject
{
    Q_OBJECT

private slots:
    // An invalid expected time stands for the value the field held before.
    void typedTime_data()
    {
        addTypingColumns();
        QTest::addColumn<QTime>("expected");
        QTest::newRow("7:30") << "Tab"
                              << "7:30" << int(Qt::Key_Tab) << QTime(7, 30);
        QTest::newRow("0730") << "Tab"
                              << "0730" << int(Qt::Key_Tab) << QTime(7, 30);
        QTest::newRow("730") << "Tab"
                             << "730" << int(Qt::Key_Tab) << QTime(7, 30);
        QTest::newRow("7.30") << "Tab"
                              << "7.30" << int(Qt::Key_Tab) << QTime(7, 30);
        QTest::newRow("hour alone") << "Tab"
                                    << "17" << int(Qt::Key_Tab) << QTime(17, 0);
        QTest::newRow("after a click") << "Klick"
                                       << "07:30" << int(Qt::Key_Tab) << QTime(7, 30);
        QTest::newRow("after Ctrl+A") << "Strg+A"
                                      << "07:30" << int(Qt::Key_Tab) << QTime(7, 30);
        QTest::newRow("Backspace") << "Tab"
                                   << "7:45\b\b30" << int(Qt::Key_Tab) << QTime(7, 30);
        QTest::newRow("no such hour") << "Tab"
                                      << "25:00" << int(Qt::Key_Tab) << QTime();
        QTest::newRow("no such minute") << "Klick"
                                        << "7:60" << int(Qt::Key_Tab) << QTime();
        QTest::newRow("five digits") << "Tab"
                                     << "07300" << int(Qt::Key_Tab) << QTime();
    }
    void typedTime()
    {
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        QFETCH(int, leave);
        QFETCH(QTime, expected);
        TypingFixture f;
        f.openEditor();
        for (const QString& name : TimeFields) {
            QDateTimeEdit* field = f.field(name);
            const QTime before = field->time();
            // Unlike what the rows that name no time pass through on their way ("2", "7:"), so that the value put
            // back is seen.
            QVERIFY(before != QTime(2, 0) && before != QTime(7, 0));
            typeInto(field, entry, typed, Qt::Key(leave));
            if (QTest::currentTestFailed())
                return;
            const QTime held = expected.isValid() ? expected : before;
            QCOMPARE(field->time(), held);
            QCOMPARE(field->text(), held.toString(QStringLiteral("HH:mm")));
        }
    }

    // An invalid expected date stands for the value the field held before; the program's clock is in 2026.
    void typedDate_data()
    {
        addTypingColumns();
        QTest::addColumn<QDate>("expected");
        const QDate december(2026, 12, 1);
        QTest::newRow("1.12.2026") << "Tab"
                                   << "1.12.2026" << int(Qt::Key_Tab) << december;
        QTest::newRow("01.12.2026 after a click") << "Klick"
                                                  << "01.12.2026" << int(Qt::Key_Tab) << december;
        QTest::newRow("01.12.26") << "Tab"
                                  << "01.12.26" << int(Qt::Key_Tab) << december;
        QTest::newRow("01122026") << "Tab"
                                  << "01122026" << int(Qt::Key_Tab) << december;
        QTest::newRow("011226") << "Klick"
                                << "011226" << int(Qt::Key_Tab) << december;
        QTest::newRow("1.12.26 after Ctrl+A") << "Strg+A"
                                              << "1.12.26" << int(Qt::Key_Tab) << december;
        QTest::newRow("no year is this year") << "Tab"
                                              << "3.2." << int(Qt::Key_Tab) << QDate(2026, 2, 3);
        QTest::newRow("another century") << "Tab"
                                         << "1.12.1999" << int(Qt::Key_Tab) << QDate(1999, 12, 1);
        QTest::newRow("Return") << "Klick"
                                << "24.12.2027" << int(Qt::Key_Return) << QDate(2027, 12, 24);
        QTest::newRow("no such day") << "Klick"
                                     << "31.02.2026" << int(Qt::Key_Tab) << QDate();
        QTest::newRow("three-digit year") << "Tab"
                                          << "1.12.202" << int(Qt::Key_Tab) << QDate();
        QTest::newRow("seven digits") << "Tab"
                                      << "0112202" << int(Qt::Key_Tab) << QDate();
    }
    void typedDate()
    {
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        QFETCH(int, leave);
        QFETCH(QDate, expected);
        TypingFixture f;
        f.openAccountPage();
        for (const QString& name : DateFields) {
            QDateTimeEdit* field = f.field(name);
            const QDate before = field->date();
            // Unlike "1.12.20", which the three-digit year passes through.
            QVERIFY(before != QDate(2020, 12, 1));
            typeInto(field, entry, typed, Qt::Key(leave));
            if (QTest::currentTestFailed())
                return;
            const QDate held = expected.isValid() ? expected : before;
            QCOMPARE(field->date(), held);
            QCOMPARE(field->text(), held.toString(QStringLiteral("dd.MM.yyyy")));
        }
    }

    // The field holds the typed value while the keyboard is still in it: "Speichern" clicked (it takes no
    // keyboard), Return and Ctrl+S all store the typed times.
    void typedTimesStored_data()
    {
        QTest::addColumn<QString>("save");
        QTest::newRow("Speichern") << "Speichern";
        QTest::newRow("Return") << "Return";
        QTest::newRow("Strg+S") << "Strg+S";
    }
    void typedTimesStored()
    {
        QFETCH(QString, save);
        TypingFixture f;
        f.openEditor();
        auto* von = f.field(QStringLiteral("Edit_VonZeit"));
        enter(von, QStringLiteral("Klick"));
        QTest::keyClicks(von, QStringLiteral("645"));
        QTest::keyClick(von, Qt::Key_Tab);
        auto* bis = f.field(QStringLiteral("Edit_BisZeit"));
        QVERIFY(bis->hasFocus());
        QTest::keyClicks(bis, QStringLiteral("15:15"));
        if (save == QStringLiteral("Speichern"))
            QTest::mouseClick(f.find<QToolButton>("btnSaveEdit"), Qt::LeftButton);
        else if (save == QStringLiteral("Return"))
            QTest::keyClick(bis, Qt::Key_Return);
        else
            QTest::keyClick(bis, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(f.form->currentPage(), PageId::Plan);

        SQLite::Database db(f.form->session().databasePath().toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement query(db, "SELECT VonZeit, BisZeit FROM Plan");
        QVERIFY(query.executeStep());
        QCOMPARE(QString::fromStdString(query.getColumn(0).getString()), QStringLiteral("06:45:00.000"));
        QCOMPARE(QString::fromStdString(query.getColumn(1).getString()), QStringLiteral("15:15:00.000"));
        QVERIFY(!query.executeStep());
    }

    // The tables above type into every date and time field the window has, on any of its pages.
    void everyFieldTyped()
    {
        TypingFixture f;
        for (int page = int(PageId::Start); page <= int(PageId::Year); ++page)
            f.form->showPage(PageId(page));
        QStringList found;
        for (const QDateTimeEdit* field : f.form->findChildren<QDateTimeEdit*>())
            found << field->objectName();
        found.sort();
        QStringList typed = TimeFields + DateFields;
        typed.sort();
        QCOMPARE(found, typed);
    }
};

QTEST_MAIN(TestAppTyping)
#include "test_app_typing.moc"
