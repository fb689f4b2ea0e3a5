#pragma once

// One change of days on the session's undo stack: a save in the editor, a paste or a delete of a day, an absence
// entered over a range of days, or a stamp of "Kommen" or "Gehen". It keeps each day's row as stored before the change
// and the row after it (none: no row), for a stamp also the open block, and writes either of them back through the one
// save path (writePlanDays: the save or the delete, all days and the open block in one transaction), then tells the
// session of each day (Session::dayChanged).

#include "storage/OpenBlock.h"
#include "storage/PlanDatabase.h"

#include <QDate>
#include <QList>
#include <QUndoCommand>
#include <memory>
#include <optional>
#include <vector>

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
    // The entries of a range ("Urlaub 05.10.2026 bis 09.10.2026 eintragen" for the text "Urlaub 05.10.2026 bis
    // 09.10.2026"), one per day, written in one step onto the days that hold no entry yet (no row, or one with neither
    // identifier nor remark); a day that holds one is left as it is. Returns those days, in the entries' order;
    // nothing is put on the stack when no day is left to write.
    static QList<QDate> fillEmptyDays(Session& session, const QString& text, const QList<PlanDayEntry>& entries);
    // A stamp: the day saved as entry and the block begun by "Kommen" set to open (none: ended), in one write
    // ("Kommen 16.09.2026 07:58", "Gehen 16.09.2026 16:30").
    static void stamp(Session& session, const QString& text, const PlanDayEntry& entry,
                      const std::optional<OpenBlock>& open);

    // Write the rows after the change, or the ones before it. Once the change is done, either applies only while
    // every day's row is still what this change left there: a row another program changed since is kept, and the
    // German message says so. A write that fails or is refused throws, nothing is written, and QUndoStack then
    // leaves its index where it was.
    void redo() override;
    void undo() override;

private:
    struct DayRows
    {
        QDate day;
        std::optional<PlanDayEntry> before;
        std::optional<PlanDayEntry> after;
        // The day's row as this change last left it (none: no row), read back after each write; unset until the
        // change is first done.
        std::optional<std::optional<PlanDayEntry>> left;
    };

    DayChange(Session& session, const QString& text, std::vector<DayRows> days);
    // The change of one day ("Eintrag 16.12.2026 <action>") to the row after, its row before read now.
    static std::unique_ptr<DayChange> ofDay(Session& session, const QString& action, const QDate& day,
                                            std::optional<PlanDayEntry> after);
    static void push(Session& session, std::unique_ptr<DayChange> change);
    // Writes each day's row after the change (or before it) back.
    void apply(bool after, const QString& action);

    Session& m_session;
    std::vector<DayRows> m_days;
    // The open block before and after a stamp, and as the stamp last left it; none for every other change.
    struct OpenBlockRows
    {
        std::optional<OpenBlock> before;
        std::optional<OpenBlock> after;
        std::optional<std::optional<OpenBlock>> left;
    };
    std::optional<OpenBlockRows> m_openBlock;
};
