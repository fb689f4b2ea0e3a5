#pragma once

// The one reader of the plan's stored days: a row of Plan turned into the typed day, and the one rule for the
// row a day shows when rows disagree about their day. The month, the single day and the year read through it.

#include "PlanDatabase.h"
#include "PlanDayEntry.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A row that could not be read: its day (invalid when the date itself was unreadable), the reason, and its Datum
// as stored, by which a list in date order places a row of no day.
struct UnreadablePlanRow
{
    QDate day;
    QString message;
    QString datum;
};

// The entries of the days first to last as the plan shows them: index d holds the d-th day from first, or
// nothing for a day without a row. A day's own row is the one whose ID and Datum both name it. Rows where they
// disagree (written by another program, restored from elsewhere) are shown as well and kept as they are: on
// the day their Datum names, or, when it names none, on the day of their ID; a day's own row comes first.
struct PlanMonthEntries
{
    std::vector<std::optional<PlanDayEntry>> days;
    // Rows that could not be read; the rows after them are read all the same.
    QList<UnreadablePlanRow> unreadable;
    // One sentence for each day that shows or holds a disagreeing row: "Der Eintrag vom ... ist unstimmig: ...".
    QStringList mismatched;
};

// What a working time that cannot be read does to its row.
enum class UnreadableTime {
    // The row cannot be read: it is reported and shows nothing, so that nothing is edited or written on the
    // strength of a guess (the plan, the editor, the overview).
    RowUnreadable,
    // The times are left invalid and the day shows its other values (the year's calendar, which only shows).
    TimesInvalid
};

// Which columns a row gives its entry.
enum class DayColumns {
    // As the plan shows the day: working time, hours and activity of a work day only; any other day has
    // midnight and empty texts there.
    Shown,
    // Every column in the forms the save path writes, whatever the identifier, so that writing the entry back
    // gives the same row again (undo).
    Stored
};

// The entry of the row at the query's cursor, shown on day. Throws std::exception with a German message when
// a value cannot be read, unless unreadableTime leaves an unreadable working time invalid.
PlanDayEntry readPlanDayEntry(const PlanQuery& row, const QDate& day, UnreadableTime unreadableTime,
                              DayColumns columns = DayColumns::Shown);

// How one reading walks its rows.
struct PlanRowsReading
{
    PlanRowsReading(const QDate& first, const QDate& last, const QDate& lastReported)
        : first(first), last(last), lastReported(lastReported)
    {
    }

    // The days read.
    QDate first;
    QDate last;
    // Rows of the days after it are read but never reported, neither when they cannot be read nor when they
    // disagree about their day.
    QDate lastReported;
    // Whether a row of the dated select whose Datum names no day is reported.
    bool reportsRowsOfNoDay = true;
    UnreadableTime unreadableTime = UnreadableTime::RowUnreadable;
    // Called with every row of the dated select and its Datum text before the row is read.
    std::function<void(const PlanQuery& row, const QString& datum)> eachDatedRow;
};

// Reads the days by the one rule. dated holds the rows whose Datum should name a day from first to last (in the
// table's order: of two disagreeing rows on one day the later one shows); undated selects the rows under the ID of
// such a day whose Datum lies outside dated's range, of which those that name no day show on their ID's day. An ID
// is the key of one row: when every day's own row is among the dated ones, no day has another row under its ID,
// and undated is never selected. Throws std::exception when a select fails.
PlanMonthEntries readPlanRows(PlanQuery& dated, const std::function<std::unique_ptr<PlanQuery>()>& undated,
                              const PlanRowsReading& reading);

// The sentence that reports a disagreeing row shown on the day: "Der Eintrag vom ... ist unstimmig: reason".
QString mismatchSentence(const QDate& shownOn, const QString& reason);
// Why a row whose ID and Datum do not agree is odd. named is the day its Datum names, invalid when it names
// none.
QString mismatchReason(const QString& id, const QString& datum, const QDate& named);
