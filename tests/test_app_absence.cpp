// Vacation, sickness or a day off entered for a range from the plan by keyboard: Ctrl+U and the menus ask for the
// range through the dialog seam, the working days without an entry are written in one step that Ctrl+Z takes back,
// and the days that hold an entry are named; the question itself is answered by keys.

#include "FormFixture.h"
#include "StoredRows.h"
#include "app/AbsenceRangeDialog.h"
#include "storage/WorkModelStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QTableView>

Q_DECLARE_METATYPE(AbsenceRange)

namespace {

// A key as the keyboard sends it, to the focused widget.
void press(QKeyCombination key)
{
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
}

const QKeyCombination CtrlU(Qt::CTRL, Qt::Key_U);
const QKeyCombination CtrlZ(Qt::CTRL, Qt::Key_Z);
const QKeyCombination CtrlY(Qt::CTRL, Qt::Key_Y);

// The window in front with the plan of October 2026, which begins on a Thursday, and the keyboard on a day.
struct AbsenceFixture : FormFixture
{
    AbsenceFixture() { QApplication::setActiveWindow(&open()); }

    // Enters the plan on the month, as the start page's button does.
    void showPlan(int year = 2026, int month = 10)
    {
        form->session().setMonth(year, month);
        form->showPage(PageId::Plan);
        grid = find<QTableView>("StringGrid_Plan");
    }

    void selectDay(int day) const
    {
        grid->selectRow(day - 1);
        grid->setFocus();
    }

    // The identifier the plan shows on each day of the month from first to last, "-" for none.
    QString shownKinds(int first, int last) const
    {
        QString kinds;
        for (int day = first; day <= last; ++day) {
            const QString kind = cell("StringGrid_Plan", 1, day - 1);
            kinds += kind.isEmpty() ? QStringLiteral("-") : kind;
        }
        return kinds;
    }

    QStringList rows() const { return storedRows(form->session().databasePath()); }

    QTableView* grid = nullptr;
};

} // namespace

class TestAppAbsence : public QObject
{
    Q_OBJECT

private slots:
    // Monday 5 to Sunday 11 October: the four working days without an entry get the vacation, the Wednesday with
    // its work day stays and is named; Ctrl+Z takes the whole range back, Ctrl+Y brings it again.
    void rangeEnteredAndUndoneByKeys()
    {
        AbsenceFixture f;
        f.store(QDate(2026, 10, 7), QStringLiteral("A"), QStringLiteral("Messe"));
        f.showPlan();
        f.selectDay(5);
        const QStringList before = f.rows();
        f.dialogs.absenceRangeAnswers.enqueue(AbsenceRange{QDate(2026, 10, 5), QDate(2026, 10, 11), DayKind::Vacation});

        press(CtrlU);
        QCOMPARE(f.dialogs.absenceRangeRequests,
                 (QList<AbsenceRange>{{QDate(2026, 10, 5), QDate(2026, 10, 5), DayKind::Vacation}}));
        QCOMPARE(f.shownKinds(4, 12), QStringLiteral("-UUAUU---"));
        QCOMPARE(f.dialogs.messages,
                 QStringList{"4 Tage wurden eingetragen. Diese Tage haben schon einen Eintrag und bleiben, wie sie "
                             "sind:"});
        QCOMPARE(f.dialogs.informativeTexts, QStringList{"07.10.2026"});
        QCOMPARE(f.rows().size(), 5);
        const QStringList after = f.rows();

        press(CtrlZ);
        QCOMPARE(f.rows(), before);
        QCOMPARE(f.shownKinds(4, 12), QStringLiteral("---A-----"));
        press(CtrlY);
        QCOMPARE(f.rows(), after);
        QCOMPARE(f.shownKinds(4, 12), QStringLiteral("-UUAUU---"));
    }

    // The work model says which days have a target, the chosen state which are holidays: Monday 4 to Sunday
    // 10 January 2027 with a week of Monday to Thursday in Bayern leaves out Epiphany and the Friday.
    void modelAndStateChooseTheDays()
    {
        AbsenceFixture f;
        PlanSetup setup = f.form->session().setup();
        setup.Region = HolidayRegion::Bayern;
        f.form->session().saveSetup(setup);
        WorkModelVersion week;
        week.validFrom = QDate(2026, 1, 1);
        week.weekdayHours = {8, 8, 8, 8, 0, 0, 0};
        week.vacationDays = 30;
        saveWorkModelVersion(f.form->session().database(), week);
        f.showPlan(2027, 1);
        f.selectDay(4);
        f.dialogs.absenceRangeAnswers.enqueue(AbsenceRange{QDate(2027, 1, 4), QDate(2027, 1, 10), DayKind::Sick});

        press(CtrlU);
        QCOMPARE(f.shownKinds(4, 10), QStringLiteral("KK-K---"));
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void rangeThatWritesNothingSaysSo_data()
    {
        QTest::addColumn<AbsenceRange>("range");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("named");
        QTest::newRow("a weekend") << AbsenceRange{QDate(2026, 10, 10), QDate(2026, 10, 11), DayKind::DayOff}
                                   << "Vom 10.10.2026 bis 11.10.2026 ist kein Tag mit Sollzeit; es wurde nichts "
                                      "eingetragen."
                                   << "";
        QTest::newRow("a holiday") << AbsenceRange{QDate(2026, 10, 3), QDate(2026, 10, 3), DayKind::Vacation}
                                   << "Der 03.10.2026 ist kein Tag mit Sollzeit; es wurde nichts eingetragen."
                                   << "";
        QTest::newRow("a day with an entry") << AbsenceRange{QDate(2026, 10, 7), QDate(2026, 10, 7), DayKind::Vacation}
                                             << "Der 07.10.2026 hat schon einen Eintrag; es wurde nichts eingetragen."
                                             << "";
        QTest::newRow("days with entries")
            << AbsenceRange{QDate(2026, 10, 7), QDate(2026, 10, 11), DayKind::Sick}
            << "Jeder Tag mit Sollzeit hat schon einen Eintrag; es wurde nichts eingetragen:"
            << "07.10.2026, 08.10.2026, 09.10.2026";
    }
    void rangeThatWritesNothingSaysSo()
    {
        QFETCH(AbsenceRange, range);
        QFETCH(QString, message);
        QFETCH(QString, named);
        AbsenceFixture f;
        for (int day = 7; day <= 9; ++day)
            f.store(QDate(2026, 10, day), QStringLiteral("F"), QStringLiteral("Gleittag"));
        const QStringList before = f.rows();
        f.showPlan();
        f.selectDay(1);
        f.dialogs.absenceRangeAnswers.enqueue(range);
        press(CtrlU);
        QCOMPARE(f.dialogs.messages, QStringList{message});
        QCOMPARE(f.dialogs.informativeTexts, QStringList{named});
        QCOMPARE(f.rows(), before);
        QVERIFY(!f.form->session().undoStack().canUndo());
    }

    // A range that cannot be entered is named, and the question comes again with what was typed.
    void wrongRangeIsAskedAgain()
    {
        AbsenceFixture f;
        f.showPlan();
        f.selectDay(1);
        const AbsenceRange typed{QDate(2026, 10, 9), QDate(2026, 10, 5), DayKind::Vacation};
        f.dialogs.absenceRangeAnswers.enqueue(typed);
        press(CtrlU);
        QCOMPARE(f.dialogs.messages, QStringList{"Der letzte Tag (05.10.2026) liegt vor dem ersten (09.10.2026)."});
        QCOMPARE(f.dialogs.absenceRangeRequests.size(), 2);
        QCOMPARE(f.dialogs.absenceRangeRequests.last(), typed);
        QVERIFY(f.rows().isEmpty());
    }

    // The day's pop-up offers it as its last item: the Menu key, Up from the first item, Return.
    void popupOffersTheRange()
    {
        AbsenceFixture f;
        f.showPlan();
        f.selectDay(20);
        press(QKeyCombination(Qt::Key_Menu));
        auto* popup = f.find<QListWidget>("lbPlanPopup");
        QVERIFY(popup->isVisible());
        press(QKeyCombination(Qt::Key_Up));
        QCOMPARE(popup->currentItem()->text(), QStringLiteral("Urlaub eintragen…"));
        press(QKeyCombination(Qt::Key_Return));
        QVERIFY(popup->isHidden());
        QCOMPARE(f.dialogs.absenceRangeRequests,
                 (QList<AbsenceRange>{{QDate(2026, 10, 20), QDate(2026, 10, 20), DayKind::Vacation}}));
    }

    // The question by keys: the first day typed as people write it, Tab, the last day, Tab, "k" for sick, Return.
    // A first day typed past the last moves the last along; Escape cancels.
    void questionAnsweredByKeys()
    {
        TestHome home;
        const QDate proposed(2026, 9, 16);
        AbsenceRangeDialog dialog({proposed, proposed, DayKind::Vacation});
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* first = dialog.findChild<QDateEdit*>(QStringLiteral("Edit_UrlaubVon"));
        auto* last = dialog.findChild<QDateEdit*>(QStringLiteral("Edit_UrlaubBis"));
        QCOMPARE(QApplication::focusWidget(), first);

        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12.10."));
        press(QKeyCombination(Qt::Key_Tab));
        QCOMPARE(QApplication::focusWidget(), last);
        QCOMPARE(last->date(), QDate(2026, 10, 12));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("161026"));
        press(QKeyCombination(Qt::Key_Tab));
        QCOMPARE(QApplication::focusWidget(), dialog.findChild<QComboBox*>(QStringLiteral("ComboBox_UrlaubKennung")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("k"));
        press(QKeyCombination(Qt::Key_Return));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.range(), (AbsenceRange{QDate(2026, 10, 12), QDate(2026, 10, 16), DayKind::Sick}));

        AbsenceRangeDialog again(dialog.range());
        again.show();
        QApplication::setActiveWindow(&again);
        QVERIFY(QTest::qWaitForWindowActive(&again));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20.10.2026"));
        press(QKeyCombination(Qt::Key_Tab));
        QCOMPARE(again.range(), (AbsenceRange{QDate(2026, 10, 20), QDate(2026, 10, 20), DayKind::Sick}));
        press(QKeyCombination(Qt::Key_Escape));
        QCOMPARE(again.result(), int(QDialog::Rejected));
        QVERIFY(again.isHidden());
    }
};

QTEST_MAIN(TestAppAbsence)
#include "test_app_absence.moc"
