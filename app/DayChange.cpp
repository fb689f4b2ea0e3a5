#include "DayChange.h"

#include "GermanFormat.h"
#include "PlanEntries.h"
#include "Session.h"
#include "StoredDayRow.h"

DayChange::DayChange(Session& session, const QString& action, const QDate& day, std::optional<PlanDayEntry> after)
    : m_session(session), m_day(day), m_before(readStoredDayRow(session.database(), day)), m_after(std::move(after))
{
    // The menu shows it after "Rückgängig: " and "Wiederherstellen: ".
    setText(QStringLiteral("Eintrag %1 %2").arg(GermanFormat::shortDate(day), action));
}

void DayChange::save(Session& session, const PlanDayEntry& entry)
{
    push(session, std::unique_ptr<DayChange>(new DayChange(session, QStringLiteral("speichern"), entry.Datum, entry)));
}

void DayChange::paste(Session& session, const PlanDayEntry& entry)
{
    push(session, std::unique_ptr<DayChange>(new DayChange(session, QStringLiteral("einfügen"), entry.Datum, entry)));
}

void DayChange::remove(Session& session, const QDate& day)
{
    std::unique_ptr<DayChange> change(new DayChange(session, QStringLiteral("löschen"), day, std::nullopt));
    if (change->m_before)
        push(session, std::move(change));
}

void DayChange::push(Session& session, std::unique_ptr<DayChange> change)
{
    // QUndoStack::push runs redo() before it takes the command: when the write throws, the stack has not
    // changed and the command is deleted here.
    session.undoStack().push(change.get());
    // The stack owns the command from here on.
    static_cast<void>(change.release());
}

void DayChange::redo()
{
    write(m_after);
}

void DayChange::undo()
{
    write(m_before);
}

void DayChange::write(const std::optional<PlanDayEntry>& row)
{
    // Both ways refuse a row under the day's ID that names another day, as the editor and the plan always have.
    if (row)
        savePlanEntry(m_session.database(), *row);
    else
        deletePlanEntry(m_session.database(), m_day);
    emit m_session.dayChanged(m_day);
}
