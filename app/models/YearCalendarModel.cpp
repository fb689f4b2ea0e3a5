/*
 * Shows one year as a grid of months by days, with every answer derived from the date behind a
 * cell. data() turns row and column into a date through dateAt, and entryOn turns that date into a
 * slot of the vector setYear handed over. Texts, looks and the stored entry all start from this
 * one lookup. Before the first setYear the year is 0, so every cell is empty. A new year resets
 * the model, while new settings only announce changed data.
 */
#include "YearCalendarModel.h"

#include "PlanMonthModel.h"
#include "calendar/Holidays.h"
#include "core/Clock.h"
#include "core/DayKind.h"
#include "core/GermanFormat.h"
#include "core/GermanNames.h"
#include "core/TimeBlocks.h"

namespace {

// entryOn returns a reference, so "no entry" needs an object that outlives the call.
const std::optional<PlanDayEntry> NoEntry;

// "A - Arbeit 08:00-16:30 8,0 Projekt" on a work day, the identifier alone on any other day; a kind's letter is
// said with its word, since a bare "A" reads as a letter.
QString entryText(const PlanDayEntry& entry)
{
    const QString label = entry.isHalfDay() ? halfDayLabel(dayKindFromText(entry.Kennung), entry.secondHalf)
                                            : dayKindLabel(dayKindFromText(entry.Kennung));
    // An identifier without a label is said as it is stored, so that an unknown kind still shows
    // up in the text.
    QStringList parts{label.isEmpty() ? entry.Kennung.trimmed() : label};
    if (entry.isWorkDay()) {
        if (entry.VonZeit.isValid() && entry.BisZeit.isValid())
            parts << blocksText(entry.timeBlocks());
        parts << entry.Stunden.trimmed() << entry.Taetigkeit.trimmed();
    }
    // An empty string equals QString(), so blank hours or a blank activity vanish here and join
    // leaves no double spaces.
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

} // namespace

YearCalendarModel::YearCalendarModel(QObject* parent) : QAbstractTableModel(parent) {}

int YearCalendarModel::rowCount(const QModelIndex& parent) const
{
    // A cell has no children: a table model answers 0 for any valid parent.
    return parent.isValid() ? 0 : MonthCount;
}

int YearCalendarModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : DayColumns;
}

QVariant YearCalendarModel::data(const QModelIndex& index, int role) const
{
    const QDate day = index.isValid() ? dateAt(index.row(), index.column()) : QDate();
    if (!day.isValid())
        return QVariant();
    const std::optional<PlanDayEntry>& entry = entryOn(day);
    switch (role) {
    case Qt::DisplayRole:
        return entry ? entry->Kennung : QString();
    case Qt::ToolTipRole:
        return describe(day, QStringLiteral("\n"));
    case Qt::AccessibleTextRole:
        return describe(day, QStringLiteral(", "));
    case DateRole:
        return day;
    case EntryRole:
        // The variant holds the plain PlanDayEntry, not the optional, so a caller tells a day
        // without entry by isValid() on the variant.
        return entry ? QVariant::fromValue(*entry) : QVariant();
    case DayLookRole:
        return QVariant::fromValue(dayLookOn(day));
    default:
        return QVariant();
    }
}

QVariant YearCalendarModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < DayColumns ? QString::number(section + 1) : QString();
    // MonthNames is read from index 1: section 0 takes MonthNames[1], section 11 takes
    // MonthNames[12].
    return section >= 0 && section < MonthCount ? MonthNames[size_t(section) + 1] : QString();
}

Qt::ItemFlags YearCalendarModel::flags(const QModelIndex& index) const
{
    // Only real days can be chosen; the calendar is never edited.
    return index.isValid() && dateAt(index.row(), index.column()).isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                                                            : Qt::NoItemFlags;
}

void YearCalendarModel::setYear(int year, std::vector<std::optional<PlanDayEntry>> days,
                                std::vector<WorkingTimeRules> rules)
{
    // Year, entries and rules change together inside the reset, so no view can read the new year
    // against the old days.
    beginResetModel();
    m_year = year;
    m_days = std::move(days);
    m_rules = std::move(rules);
    endResetModel();
}

void YearCalendarModel::setSetup(const PlanSetup& setup)
{
    m_setup = setup;
    // The settings decide both the looks and the holiday named in the tooltip, so the whole grid
    // is announced. Dates and entries stay, and without a reset the views keep their selection.
    emit dataChanged(index(0, 0), index(MonthCount - 1, DayColumns - 1));
}

QDate YearCalendarModel::dateAt(int row, int column) const
{
    if (row < 0 || row >= MonthCount || column < 0 || column >= DayColumns || m_year < 1 || m_year > 9999)
        return QDate();
    // QDate refuses a day the month lacks (30 February, 31 April).
    return QDate(m_year, row + 1, column + 1);
}

QModelIndex YearCalendarModel::indexOf(const QDate& day) const
{
    // The reverse of dateAt: 15 May gives row 4, column 14. A date of another year has no cell.
    return day.isValid() && day.year() == m_year ? index(day.month() - 1, day.day() - 1) : QModelIndex();
}

const std::optional<PlanDayEntry>& YearCalendarModel::entryOn(const QDate& day) const
{
    if (!day.isValid() || day.year() != m_year)
        return NoEntry;
    // The slot depends on the leap year: 1 March is index 59 in a common year and 60 in a leap
    // year, so the vector must have been built for m_year. A day past its end counts as a day
    // without entry.
    const size_t index = size_t(day.dayOfYear() - 1);
    return index < m_days.size() ? m_days[index] : NoEntry;
}

DayLook YearCalendarModel::dayLookOn(const QDate& day) const
{
    const std::optional<PlanDayEntry>& entry = entryOn(day);
    // Today is asked for at each call and not stored, so a repaint after midnight uses the new
    // date.
    return dayLook(day, entry ? entry->Kennung : QString(), Clock::today(), m_setup,
                   entry ? entry->secondHalf : DayKind::None);
}

QString YearCalendarModel::describe(const QDate& day, const QString& separator) const
{
    QStringList parts{GermanFormat::longDayName(day) + QStringLiteral(", ") + GermanFormat::shortDate(day)};
    if (const std::optional<PlanDayEntry>& entry = entryOn(day))
        parts << entryText(*entry);
    // Only the holiday flag of this look is used, so neither the identifier nor today's date is
    // passed.
    const DayLook look = dayLook(day, QString(), QDate(), m_setup);
    if (look.holiday)
        parts << holidayName(m_setup.Region, day);
    // The entry is asked for a second time so that the remark comes after the holiday.
    if (const std::optional<PlanDayEntry>& entry = entryOn(day))
        parts << entry->Bemerkung.trimmed();
    // The rules may be fewer than the days, or none at all, hence a bounds check of their own.
    if (const size_t index = size_t(day.dayOfYear() - 1); index < m_rules.size())
        parts << workingTimeRuleTexts(m_rules[index]);
    parts.removeAll(QString());
    return parts.join(separator);
}
