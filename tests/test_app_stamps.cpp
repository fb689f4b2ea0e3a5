// "Kommen" and "Gehen" by keyboard with the clock pinned: each stamp is a save of the day on the undo stack, the
// start page says since when the user is on duty, a second block leaves the gap as the break, and a block left open
// from a day before is asked about when the program starts, never ended by a guess.

#include "FormFixture.h"
#include "StoredRows.h"
#include "app/TimeQuestionDialog.h"
#include "storage/OpenBlock.h"
#include "storage/PlanEntries.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>

namespace {

void press(QKeyCombination key)
{
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
}

const QKeyCombination CtrlK(Qt::CTRL, Qt::Key_K);
const QKeyCombination CtrlG(Qt::CTRL, Qt::Key_G);
const QKeyCombination CtrlZ(Qt::CTRL, Qt::Key_Z);
const QKeyCombination CtrlY(Qt::CTRL, Qt::Key_Y);

// The window in front on the start page, on the test's day.
struct StampFixture : FormFixture
{
    StampFixture() { QApplication::setActiveWindow(&open()); }

    void at(int hour, int minute, int second = 0) { clock.pin(QDateTime(TestToday, QTime(hour, minute, second))); }
    QString onDuty() const { return find<QLabel>("Label_StartImDienst")->text(); }
    std::optional<PlanDayEntry> day(const QDate& date = TestToday) const
    {
        return readPlanDay(form->session().database(), date);
    }
    std::optional<OpenBlock> openBlock() const { return OpenBlocks::read(form->session().database()); }
};

} // namespace

class TestAppStamps : public QObject
{
    Q_OBJECT

private slots:
    // Kommen at 07:58:20 begins a block at 07:58, Gehen at 12:00:40 ends it at 12:01; Kommen at 12:31 and Gehen at
    // 16:30 make the second block, the half hour between them the break. Ctrl+Z takes the last Gehen back: the block
    // is open again.
    void twoBlocksStampedOnTheStartPage()
    {
        StampFixture f;
        auto* comeIn = f.find<QPushButton>("btnStartKommen");
        auto* goOut = f.find<QPushButton>("btnStartGehen");
        QVERIFY(f.onDuty().isEmpty());
        QVERIFY(comeIn->isEnabled());
        QVERIFY(!goOut->isEnabled());

        f.at(7, 58, 20);
        press(CtrlK);
        QCOMPARE(f.onDuty(), QStringLiteral("Seit 07:58 im Dienst"));
        QCOMPARE(f.openBlock(), (OpenBlock{TestToday, QTime(7, 58)}));
        QVERIFY(f.day());
        QCOMPARE(f.day()->Kennung, QStringLiteral("A"));
        QVERIFY(!comeIn->isEnabled());
        QVERIFY(goOut->isEnabled());

        f.at(12, 0, 40);
        press(CtrlG);
        QVERIFY(f.onDuty().isEmpty());
        QVERIFY(!f.openBlock());
        QCOMPARE(f.day()->VonZeit, QTime(7, 58));
        QCOMPARE(f.day()->BisZeit, QTime(12, 1));
        QCOMPARE(f.day()->Stunden, QStringLiteral("4,05"));
        QVERIFY(f.day()->blocks.isEmpty());

        f.at(12, 31);
        press(CtrlK);
        QCOMPARE(f.onDuty(), QStringLiteral("Seit 12:31 im Dienst"));
        f.at(16, 30);
        press(CtrlG);
        const PlanDayEntry day = *f.day();
        QCOMPARE(day.VonZeit, QTime(7, 58));
        QCOMPARE(day.BisZeit, QTime(16, 30));
        QCOMPARE(day.blocks, (QList<TimeBlock>{{QTime(7, 58), QTime(12, 1), 0}, {QTime(12, 31), QTime(16, 30), 0}}));
        // 8:02 of work with a break of 30 minutes.
        QCOMPARE(day.Stunden, QStringLiteral("8,03"));

        // The keys of the plan are the same.
        f.form->showPage(PageId::Plan);
        press(CtrlZ);
        QCOMPARE(f.openBlock(), (OpenBlock{TestToday, QTime(12, 31)}));
        QCOMPARE(f.day()->BisZeit, QTime(12, 1));
        QVERIFY(f.find<QToolButton>("btnPlanGehen")->isEnabled());
        QVERIFY(!f.find<QToolButton>("btnPlanKommen")->isEnabled());
        press(CtrlY);
        QVERIFY(!f.openBlock());
        QCOMPARE(*f.day(), day);
        QCOMPARE(f.form->session().undoStack().undoText(), QStringLiteral("Gehen 16.09.2026 16:30"));
    }

    // Hours the user typed stay when a block is added; hours the program proposed follow the blocks.
    void typedHoursStay()
    {
        StampFixture f;
        f.store(TestToday, QStringLiteral("A"), QStringLiteral("Kunde"));
        PlanDayEntry typed = *f.day();
        typed.VonZeit = QTime(7, 0);
        typed.BisZeit = QTime(11, 0);
        typed.Stunden = QStringLiteral("3,5");
        savePlanEntry(f.form->session().database(), typed);
        f.at(13, 0);
        press(CtrlK);
        f.at(15, 0);
        press(CtrlG);
        QCOMPARE(f.day()->Stunden, QStringLiteral("3,5"));
        QCOMPARE(f.day()->blocks, (QList<TimeBlock>{{QTime(7, 0), QTime(11, 0), 0}, {QTime(13, 0), QTime(15, 0), 0}}));
        QCOMPARE(f.day()->Bemerkung, QStringLiteral("Kunde"));
    }

    // Kommen on a day entered as vacation asks first ("Nein" preselected); no leaves the day as it is.
    void comingInOnAnAbsenceAsks()
    {
        StampFixture f;
        f.store(TestToday, QStringLiteral("U"), QStringLiteral("Ostsee"));
        const QStringList before = storedRows(f.form->session().databasePath());
        f.at(9, 0);
        press(CtrlK);
        QCOMPARE(f.dialogs.questions,
                 QStringList{"Der 16.09.2026 ist als \"U - Urlaub\" eingetragen. Trotzdem Kommen stempeln?"});
        QCOMPARE(f.dialogs.questionDefaults, QList<bool>{false});
        QCOMPARE(storedRows(f.form->session().databasePath()), before);
        QVERIFY(!f.openBlock());
    }

    void blockLeftOpenIsAskedAtStart_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("end typed") << true;
        QTest::newRow("left open") << false;
    }
    // A block begun yesterday at 22:00 and never ended: the next start asks; the end typed (06:15, past midnight)
    // ends it on its day; without it the block stays open and the start page says since when.
    void blockLeftOpenIsAskedAtStart()
    {
        QFETCH(bool, enter);
        StampFixture f;
        const QDate yesterday = TestToday.addDays(-1);
        f.clock.pin(QDateTime(yesterday, QTime(22, 0)));
        press(CtrlK);
        f.form.reset();

        f.at(9, 0);
        f.dialogs.yesNoAnswers.enqueue(enter);
        f.dialogs.timeAnswers.enqueue(QTime(6, 15));
        QApplication::setActiveWindow(&f.open());
        QCoreApplication::processEvents();
        QCOMPARE(f.dialogs.questions, QStringList{"Der Arbeitstag vom 15.09.2026 hat kein Ende. Ende eintragen?"});
        QCOMPARE(f.dialogs.questionDefaults, QList<bool>{true});
        if (enter) {
            QCOMPARE(f.dialogs.timeQuestions,
                     QStringList{"Ende des Arbeitstags vom 15.09.2026 (begonnen um 22:00):|22:00"});
            QVERIFY(!f.openBlock());
            QCOMPARE(f.day(yesterday)->VonZeit, QTime(22, 0));
            QCOMPARE(f.day(yesterday)->BisZeit, QTime(6, 15));
            QVERIFY(f.onDuty().isEmpty());
        } else {
            QVERIFY(f.dialogs.timeQuestions.isEmpty());
            QCOMPARE(f.openBlock(), (OpenBlock{yesterday, QTime(22, 0)}));
            QCOMPARE(f.onDuty(), QStringLiteral("Seit 15.09.2026, 22:00 im Dienst"));
            // Kommen today asks again, and begins nothing while the block stays open.
            press(CtrlK);
            QCOMPARE(f.dialogs.questions.size(), 2);
            QCOMPARE(f.openBlock(), (OpenBlock{yesterday, QTime(22, 0)}));
        }
    }

    // A night shift ended by Gehen after midnight while the program ran belongs to the day it began.
    void nightShiftEndsOnItsDay()
    {
        StampFixture f;
        const QDate yesterday = TestToday.addDays(-1);
        f.clock.pin(QDateTime(yesterday, QTime(22, 0)));
        press(CtrlK);
        f.at(6, 0);
        press(CtrlG);
        QVERIFY(f.dialogs.questions.isEmpty());
        QCOMPARE(f.day(yesterday)->BisZeit, QTime(6, 0));
        QCOMPARE(f.day(yesterday)->Stunden, QStringLiteral("7,5"));
        QVERIFY(!f.day());
    }

    // Gehen a day or more after Kommen guesses no end: it asks, and "Nein" leaves the block open.
    void goingOutADayLaterAsks()
    {
        StampFixture f;
        f.clock.pin(QDateTime(TestToday.addDays(-1), QTime(7, 0)));
        press(CtrlK);
        f.at(8, 0);
        press(CtrlG);
        QCOMPARE(f.dialogs.questions, QStringList{"Der Arbeitstag vom 15.09.2026 hat kein Ende. Ende eintragen?"});
        QCOMPARE(f.openBlock(), (OpenBlock{TestToday.addDays(-1), QTime(7, 0)}));
    }

    // The question for the end is answered by keys: the time typed as people write it, Return.
    void endTypedByKeys()
    {
        TestHome home;
        TimeQuestionDialog dialog(QStringLiteral("Ende?"), QTime(22, 0));
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), dialog.findChild<QTimeEdit*>(QStringLiteral("Edit_Zeit")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("615"));
        press(QKeyCombination(Qt::Key_Return));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.time(), QTime(6, 15));
    }
};

QTEST_MAIN(TestAppStamps)
#include "test_app_stamps.moc"
