#include "DayChange.h"

#include "Session.h"
#include "core/GermanFormat.h"
#include "storage/PlanEntries.h"
#include "storage/StoredDayRow.h"

#include <stdexcept>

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
    // A row without content would count as an entry of the day (deleting it asks) while the plan shows none.
    std::optional<PlanDayEntry> after;
    if (!entry.isEmpty())
        after = entry;
    std::unique_ptr<DayChange> change(new DayChange(session, QStringLiteral("einfügen"), entry.Datum, after));
    if (change->m_before || change->m_after)
        push(session, std::move(change));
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
    apply(m_after, QStringLiteral("Wiederherstellen"));
}

void DayChange::undo()
{
    apply(m_before, QStringLiteral("Rückgängig"));
}

void DayChange::apply(const std::optional<PlanDayEntry>& row, const QString& action)
{
    // Another program (a second instance on a shared folder, a synced copy, a database tool) may have written
    // the day since: writing over it would lose its change without a word.
    if (m_left && readStoredDayRow(m_session.database(), m_day) != *m_left)
        throw std::runtime_error(QStringLiteral("Der Eintrag vom %1 wurde inzwischen geändert; %2 ist nicht möglich.")
                                     .arg(GermanFormat::shortDate(m_day), action)
                                     .toStdString());
    write(row);
    m_left = readStoredDayRow(m_session.database(), m_day);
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
