#pragma once

// One change of a day on the session's undo stack: a save in the editor, a paste or a delete. It keeps the
// day's row as stored before the change and the row after it (none: no row), and writes either of them back
// through the one save path (savePlanEntry) or the delete, then tells the session (Session::dayChanged).

#include "storage/PlanDatabase.h"

#include <QDate>
#include <QUndoCommand>
#include <memory>
#include <optional>

class Session;

class DayChange : public QUndoCommand
{
public:
    // Each function reads the day's stored row, writes the change and puts it on the session's undo stack.
    // They throw std::exception with a German message when the row cannot be read or the write fails; then
    // nothing is written and the undo stack stays as it was.

    // The editor's save of entry ("Eintrag 16.12.2026 speichern").
    static void save(Session& session, const PlanDayEntry& entry);
    // A paste of entry over its day ("Eintrag 16.12.2026 einfügen"). An empty entry makes the day empty: its row
    // is removed, and a day without a row is left alone with nothing put on the stack.
    static void paste(Session& session, const PlanDayEntry& entry);
    // The delete of the day's row ("Eintrag 16.12.2026 löschen"); a day without a row is left alone and
    // nothing is put on the stack.
    static void remove(Session& session, const QDate& day);

    // Write the row after the change, or the one before it. Once the change is done, either applies only while
    // the day's row is still what this change left there: a row another program changed since is kept, and the
    // German message says so. A write that fails or is refused throws, and QUndoStack then leaves its index
    // where it was.
    void redo() override;
    void undo() override;

private:
    DayChange(Session& session, const QString& action, const QDate& day, std::optional<PlanDayEntry> after);
    static void push(Session& session, std::unique_ptr<DayChange> change);
    void apply(const std::optional<PlanDayEntry>& row, const QString& action);
    void write(const std::optional<PlanDayEntry>& row);

    Session& m_session;
    QDate m_day;
    std::optional<PlanDayEntry> m_before;
    std::optional<PlanDayEntry> m_after;
    // The day's row as this change last left it (none: no row), read back after each write; unset until the
    // change is first done.
    std::optional<std::optional<PlanDayEntry>> m_left;
};
