#include "DayChange.h"

#include "Session.h"
#include "core/GermanFormat.h"
#include "storage/PlanEntries.h"
#include "storage/StoredDayRow.h"

#include <stdexcept>

DayChange::DayChange(Session& session, const QString& text, std::vector<DayRows> days)
    : m_session(session), m_days(std::move(days))
{
    // The menu shows it after "Rückgängig: " and "Wiederherstellen: ".
    setText(text);
}

std::unique_ptr<DayChange> DayChange::ofDay(Session& session, const QString& action, const QDate& day,
                                            std::optional<PlanDayEntry> after)
{
    std::vector<DayRows> days{{day, readStoredDayRow(session.database(), day), std::move(after), std::nullopt}};
    return std::unique_ptr<DayChange>(new DayChange(
        session, QStringLiteral("Eintrag %1 %2").arg(GermanFormat::shortDate(day), action), std::move(days)));
}

void DayChange::save(Session& session, const PlanDayEntry& entry)
{
    push(session, ofDay(session, QStringLiteral("speichern"), entry.Datum, entry));
}

void DayChange::paste(Session& session, const PlanDayEntry& entry)
{
    // A row without content would count as an entry of the day (deleting it asks) while the plan shows none.
    std::optional<PlanDayEntry> after;
    if (!entry.isEmpty())
        after = entry;
    std::unique_ptr<DayChange> change = ofDay(session, QStringLiteral("einfügen"), entry.Datum, after);
    if (change->m_days.front().before || change->m_days.front().after)
        push(session, std::move(change));
}

void DayChange::remove(Session& session, const QDate& day)
{
    std::unique_ptr<DayChange> change = ofDay(session, QStringLiteral("löschen"), day, std::nullopt);
    if (change->m_days.front().before)
        push(session, std::move(change));
}

QList<QDate> DayChange::fillEmptyDays(Session& session, const QString& text, const QList<PlanDayEntry>& entries)
{
    QList<QDate> held;
    std::vector<DayRows> days;
    for (const PlanDayEntry& entry : entries) {
        std::optional<PlanDayEntry> before = readStoredDayRow(session.database(), entry.Datum);
        if (before && !before->isEmpty())
            held.append(entry.Datum);
        else
            days.push_back({entry.Datum, std::move(before), entry, std::nullopt});
    }
    if (!days.empty())
        push(session,
             std::unique_ptr<DayChange>(new DayChange(session, text + QStringLiteral(" eintragen"), std::move(days))));
    return held;
}

void DayChange::stamp(Session& session, const QString& text, const PlanDayEntry& entry,
                      const std::optional<OpenBlock>& open)
{
    std::unique_ptr<DayChange> change = ofDay(session, QString(), entry.Datum, entry);
    change->setText(text);
    change->m_openBlock = OpenBlockRows{OpenBlocks::read(session.database()), open, std::nullopt};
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
    apply(true, QStringLiteral("Wiederherstellen"));
}

void DayChange::undo()
{
    apply(false, QStringLiteral("Rückgängig"));
}

void DayChange::apply(bool after, const QString& action)
{
    // The change log names the first doing by the change's own text, every later one as the menu does.
    const bool firstDoing = !m_days.empty() && !m_days.front().left;
    const QString logged = firstDoing ? text() : action + QStringLiteral(": ") + text();
    PlanDatabase& database = m_session.database();
    // Another program (a second instance on a shared folder, a synced copy, a database tool) may have written
    // a day since: writing over it would lose its change without a word.
    for (const DayRows& day : m_days)
        if (day.left && readStoredDayRow(database, day.day) != *day.left)
            throw std::runtime_error(
                QStringLiteral("Der Eintrag vom %1 wurde inzwischen geändert; %2 ist nicht möglich.")
                    .arg(GermanFormat::shortDate(day.day), action)
                    .toStdString());
    if (m_openBlock && m_openBlock->left && OpenBlocks::read(database) != *m_openBlock->left)
        throw std::runtime_error(
            QStringLiteral("Kommen und Gehen wurden inzwischen anders gestempelt; %1 ist nicht möglich.")
                .arg(action)
                .toStdString());
    // Both ways refuse a row under a day's ID that names another day, as the editor and the plan always have.
    std::vector<PlanDayWrite> writes;
    writes.reserve(m_days.size());
    for (const DayRows& day : m_days)
        writes.push_back({day.day, after ? day.after : day.before});
    std::function<void()> alongside;
    if (m_openBlock)
        alongside = [&] { OpenBlocks::write(database, after ? m_openBlock->after : m_openBlock->before); };
    writePlanDays(database, logged, writes, alongside);
    for (DayRows& day : m_days)
        day.left = readStoredDayRow(database, day.day);
    if (m_openBlock)
        m_openBlock->left = OpenBlocks::read(database);
    for (const DayRows& day : m_days)
        emit m_session.dayChanged(day.day);
}
