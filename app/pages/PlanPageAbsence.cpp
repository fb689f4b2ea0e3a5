// "Urlaub eintragen…": vacation, sickness or a day off over a range of days, entered in one step that one
// "Rückgängig" takes back.

#include "PlanPage.h"

#include "app/models/PlanMonthModel.h"
#include "app/session/DayChange.h"
#include "app/session/DialogSeam.h"
#include "app/session/ErrorReport.h"
#include "app/widgets/WaitCursor.h"
#include "calendar/Holidays.h"
#include "core/Clock.h"
#include "core/GermanFormat.h"
#include "storage/WorkModelStore.h"

void PlanPage::enterAbsenceRange()
{
    hideMenus();
    // The range starts on the selected day, or on today when none is.
    const QDate selected = m_model->dateAt(selectedRow());
    const QDate start = selected.isValid() ? selected : Clock::today();
    AbsenceRange proposed{start, start, DayKind::Vacation};
    while (const std::optional<AbsenceRange> answer = session().dialogs().askAbsenceRange(proposed)) {
        const QString problem = absenceRangeProblem(*answer);
        if (problem.isEmpty()) {
            enterAbsence(*answer);
            return;
        }
        session().dialogs().showMessage(problem);
        // Asked again with what was typed, so that only the wrong day needs typing again.
        proposed = *answer;
    }
}

void PlanPage::enterAbsence(const AbsenceRange& range)
{
    runAction(
        session().dialogs(),
        [&] {
            WaitCursor busy;
            // A model that cannot be read is reported: which days have a target is no guess.
            const HolidayRegion region = session().setup().Region;
            const QList<QDate> days = absenceDays(range, readWorkModel(session().database()),
                                                  [region](int year) { return holidayDates(region, year); });
            const bool oneDay = range.first == range.last;
            const QString first = GermanFormat::shortDate(range.first);
            if (days.isEmpty()) {
                session().dialogs().showMessage(
                    (oneDay ? QStringLiteral("Der %1").arg(first)
                            : QStringLiteral("Vom %1 bis %2").arg(first, GermanFormat::shortDate(range.last))) +
                    QStringLiteral(" ist kein Tag mit Sollzeit; es wurde nichts eingetragen."));
                return;
            }
            QList<PlanDayEntry> entries;
            for (const QDate& day : days) {
                PlanDayEntry entry;
                entry.Datum = day;
                entry.Kennung = dayKindLetter(range.kind);
                entry.VonZeit = QTime(0, 0);
                entry.BisZeit = QTime(0, 0);
                entries.append(entry);
            }
            // The plan shows each written day through the session's report of the change.
            const QList<QDate> held = DayChange::fillEmptyDays(session(), absenceRangeText(range), entries);
            if (held.isEmpty())
                return;
            if (oneDay) {
                session().dialogs().showMessage(
                    QStringLiteral("Der %1 hat schon einen Eintrag; es wurde nichts eingetragen.").arg(first));
                return;
            }
            QStringList named;
            for (const QDate& day : held)
                named << GermanFormat::shortDate(day);
            const qsizetype written = days.size() - held.size();
            session().dialogs().showMessage(
                written == 0 ? QStringLiteral("Jeder Tag mit Sollzeit hat schon einen Eintrag; es wurde nichts "
                                              "eingetragen:")
                             : QStringLiteral("%1 eingetragen. Diese Tage haben schon einen Eintrag und bleiben, wie "
                                              "sie sind:")
                                   .arg(written == 1 ? QStringLiteral("1 Tag wurde")
                                                     : QStringLiteral("%1 Tage wurden").arg(written)),
                named.join(QStringLiteral(", ")));
        },
        FailureText::AsThrown);
}
