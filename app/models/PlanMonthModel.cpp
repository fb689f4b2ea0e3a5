/*
 * Keeps one month of plan days and answers a view's questions about them by role. setMonth
 * replaces the whole month, and setEntry and refreshDay replace one day in it. The texts and the
 * broken rules are worked out when entries arrive and stored with the row, so data only looks them
 * up; the day's look is computed on each request instead. A row's rules depend on the following
 * day too, which is why a changed entry also touches the row above and why the first day of the
 * next month is kept.
 */
#include "PlanMonthModel.h"

#include "PlanCellDescription.h"
#include "core/Clock.h"
#include "core/DayKind.h"
#include "core/GermanFormat.h"
#include "core/TimeBlocks.h"
#include "storage/WorkingTimeLawReading.h"

#include <algorithm>

namespace {

// The grid shows this many empty rows before its first month is built.
constexpr int DesignRows = 31;

// Looked up by column number, so the order must match PlanColumn.
const char* const Headers[PlanMonthModel::ColumnCount] = {"Tag", "", "Arbeitszeit", "Std.", "Tätigkeit", "Bemerkung"};

// entryAt returns a reference, so a row out of range needs an empty entry that outlives the call.
const std::optional<PlanDayEntry> NoEntry;

} // namespace

// The first rows have neither date nor entry, so rowOf finds no day and setEntry does nothing
// until setMonth has run.
PlanMonthModel::PlanMonthModel(QObject* parent) : QAbstractTableModel(parent), m_days(DesignRows) {}

int PlanMonthModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_days.size());
}

int PlanMonthModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PlanMonthModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), PlanColumn(index.column()));
    case DateRole:
        return dateAt(index.row());
    case EntryRole:
        if (const std::optional<PlanDayEntry>& entry = entryAt(index.row()))
            return QVariant::fromValue(*entry);
        return QVariant();
    case DayLookRole:
        return QVariant::fromValue(dayLookAt(index.row()));
    case WorkingTimeRulesRole:
        return int(workingTimeRulesAt(index.row()));
    case Qt::ToolTipRole:
        // The hours cell names the working-time rules its day breaks.
        if (PlanColumn(index.column()) == PlanColumn::Stunden)
            if (const QStringList lines = workingTimeRuleLines(index.row()); !lines.isEmpty())
                return lines.join(QLatin1Char('\n'));
        return QVariant();
    case Qt::AccessibleTextRole:
        // The identifier is read with its word: a bare "A" reads as a letter; a half day with both halves.
        if (PlanColumn(index.column()) == PlanColumn::Kennung && entryAt(index.row()) &&
            entryAt(index.row())->isHalfDay())
            return halfDayLabel(dayKindFromText(entryAt(index.row())->Kennung), entryAt(index.row())->secondHalf);
        // Half days have been answered above. An identifier without a label falls through to the
        // invalid QVariant, which leaves the reader with the display text.
        if (PlanColumn(index.column()) == PlanColumn::Kennung)
            if (const QString label = dayKindLabel(dayKindFromText(text(index.row(), PlanColumn::Kennung)));
                !label.isEmpty())
                return label;
        return QVariant();
    case Qt::AccessibleDescriptionRole: {
        // What the painting shows of the day and the rules the day breaks, on every cell of the row, so that a
        // reader hears them wherever it enters the row.
        QStringList lines;
        if (const QString marks = planCellDescription(dateAt(index.row()), dayLookAt(index.row())); !marks.isEmpty())
            lines << marks;
        lines << workingTimeRuleLines(index.row());
        return lines.join(QLatin1Char('\n'));
    }
    default:
        return QVariant();
    }
}

QVariant PlanMonthModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The identifier column shows no header; a screen reader names it all the same.
    if (role == Qt::AccessibleTextRole && PlanColumn(section) == PlanColumn::Kennung)
        return QStringLiteral("Kennung");
    // The remaining roles, such as alignment or font, keep Qt's defaults.
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromUtf8(Headers[section]);
}

Qt::ItemFlags PlanMonthModel::flags(const QModelIndex& index) const
{
    // Cells change only by the program: never editable.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void PlanMonthModel::setMonth(const QDate& first, std::vector<std::optional<PlanDayEntry>> days,
                              std::optional<PlanDayEntry> dayAfter)
{
    // A reset, not dataChanged, because the number of rows can differ from month to month.
    beginResetModel();
    // An invalid first day gives a model without rows.
    const int count = first.isValid() ? first.daysInMonth() : 0;
    m_days.assign(size_t(count), Day());
    for (int row = 0; row < count; ++row) {
        m_days[size_t(row)].date = first.addDays(row);
        if (size_t(row) < days.size())
            m_days[size_t(row)].entry = std::move(days[size_t(row)]);
    }
    m_dayAfter = std::move(dayAfter);
    // A second pass, because a row's rules read the entry of the next row, and those of the last
    // row read m_dayAfter: all entries must be in place first.
    for (int row = 0; row < count; ++row) {
        updateWorkingTimeRules(row);
        updateTexts(row);
    }
    endResetModel();
}

void PlanMonthModel::setEntry(const QDate& day, std::optional<PlanDayEntry> entry)
{
    const int row = rowOf(day);
    if (row < 0)
        return;
    m_days[size_t(row)].entry = std::move(entry);
    updateTexts(row);
    // The day before rests before this one: its rules change with it.
    const int from = std::max(0, row - 1);
    // A change in row 15 checks rows 14 and 15 again; a change in row 0 has no row above it and
    // checks only itself.
    for (int changed = from; changed <= row; ++changed)
        updateWorkingTimeRules(changed);
    // No roles are named, so views take every role of both rows as changed, the rules of the row
    // above included.
    emit dataChanged(index(from, 0), index(row, ColumnCount - 1));
}

void PlanMonthModel::refreshDay(PlanDatabase& database, const QDate& day)
{
    // The row is looked up first, so a day outside the shown month costs no database read. If the
    // read throws, setEntry is not reached and the row keeps its old entry.
    if (rowOf(day) >= 0)
        setEntry(day, readPlanDay(database, day));
}

void PlanMonthModel::clearTexts()
{
    if (m_days.empty())
        return;
    // The dates go as well, so rowOf returns -1 for every day and setEntry and refreshDay change
    // nothing until the next setMonth.
    for (Day& day : m_days)
        day = Day();
    m_dayAfter.reset();
    emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void PlanMonthModel::setSetup(const PlanSetup& setup)
{
    m_setup = setup;
    // Without rows there is no valid index to report. Only the roles that depend on the look are
    // named, since texts and rules do not use the settings.
    if (!m_days.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1),
                         {DayLookRole, Qt::AccessibleDescriptionRole});
}

DayLook PlanMonthModel::dayLookAt(int row) const
{
    const std::optional<PlanDayEntry>& entry = entryAt(row);
    // Nothing is stored here: today's date and the settings are read anew each time, so a repaint
    // is enough to show a change in either.
    return dayLook(dateAt(row), text(row, PlanColumn::Kennung), Clock::today(), m_setup,
                   entry ? entry->secondHalf : DayKind::None);
}

void PlanMonthModel::setWorkingTimeLawChecked(bool checked)
{
    if (checked == m_workingTimeLawChecked)
        return;
    // Only the answer of workingTimeRulesAt changes. The stored rules are kept up to date while
    // the check is off, so switching it on needs no new calculation.
    m_workingTimeLawChecked = checked;
    if (!m_days.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1),
                         {WorkingTimeRulesRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

QDate PlanMonthModel::dateAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_days[size_t(row)].date : QDate();
}

const std::optional<PlanDayEntry>& PlanMonthModel::entryAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_days[size_t(row)].entry : NoEntry;
}

int PlanMonthModel::rowOf(const QDate& day) const
{
    // The rows hold consecutive days from the first row on.
    const QDate first = dateAt(0);
    // The first row has no date before the first setMonth, after clearTexts and in a model without
    // rows.
    if (!first.isValid() || !day.isValid())
        return -1;
    const qint64 row = first.daysTo(day);
    // With 1 December in row 0, 16 December is 15 days on and lies in row 15. The range is tested
    // before the 64-bit distance is used as an index or narrowed to int.
    return row >= 0 && row < rowCount() && m_days[size_t(row)].date == day ? int(row) : -1;
}

QString PlanMonthModel::text(int row, PlanColumn column) const
{
    return row >= 0 && row < rowCount() ? m_days[size_t(row)].texts[size_t(column)] : QString();
}

void PlanMonthModel::updateTexts(int row)
{
    Day& day = m_days[size_t(row)];
    // Emptied first, so that a removed entry, or one that is no longer a work day, leaves no old
    // text behind.
    day.texts = {};
    if (day.date.isValid())
        day.texts[size_t(PlanColumn::Tag)] = GermanFormat::dayLabel(day.date.day(), day.date.dayOfWeek());
    if (!day.entry)
        return;
    const PlanDayEntry& entry = *day.entry;
    day.texts[size_t(PlanColumn::Kennung)] = entry.Kennung;
    // Working time, hours and activity show on work days only, whatever the row holds there.
    if (entry.isWorkDay()) {
        day.texts[size_t(PlanColumn::Arbeitszeit)] = blocksText(entry.timeBlocks());
        day.texts[size_t(PlanColumn::Stunden)] = entry.Stunden;
        day.texts[size_t(PlanColumn::Taetigkeit)] = entry.Taetigkeit;
    }
    day.texts[size_t(PlanColumn::Bemerkung)] = entry.Bemerkung;
}

WorkingTimeRules PlanMonthModel::workingTimeRulesAt(int row) const
{
    // The switch is applied here, so the role, the tooltip and the accessible description all fall
    // silent together.
    return m_workingTimeLawChecked && row >= 0 && row < rowCount() ? m_days[size_t(row)].rules : WorkingTimeRules();
}

QStringList PlanMonthModel::workingTimeRuleLines(int row) const
{
    return workingTimeRuleTexts(workingTimeRulesAt(row));
}

void PlanMonthModel::updateWorkingTimeRules(int row)
{
    Day& day = m_days[size_t(row)];
    // The last row has no row below it: in a month of 31 days, row 30 takes the entry kept in
    // m_dayAfter.
    const std::optional<PlanDayEntry>& next = row + 1 < rowCount() ? m_days[size_t(row) + 1].entry : m_dayAfter;
    // A day without an entry breaks no rules. A missing next entry is passed on as nullopt, not as
    // an empty working day.
    day.rules = day.entry ? brokenWorkingTimeRules(workingTimeDay(*day.entry),
                                                   next ? std::optional(workingTimeDay(*next)) : std::nullopt)
                          : WorkingTimeRules();
}
