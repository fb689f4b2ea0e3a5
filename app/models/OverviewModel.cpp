#include "OverviewModel.h"

#include "core/Clock.h"
#include "core/GermanFormat.h"
#include "core/GermanNames.h"
#include "core/PlanSetup.h"
#include "core/TextLines.h"
#include "core/TimeBlocks.h"
#include "storage/PlanDatabase.h"

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// The display text of one day: the date, the identifier line (a work day with its time, hours and activity)
// and the remark if there is one, each ending in CR LF.
QString cardText(const PlanDayEntry& entry, const QString& kennung)
{
    QString text =
        DayNames[entry.Datum.dayOfWeek()] + QLatin1Char(' ') + GermanFormat::shortDate(entry.Datum) + LineBreak;
    if (entry.isWorkDay()) {
        text += kennung + QStringLiteral(" | ") + blocksText(entry.timeBlocks()) + QStringLiteral(" | ") +
                entry.Stunden + QStringLiteral(" Std | ") + entry.Taetigkeit;
    } else {
        text += kennung;
    }
    text += LineBreak;
    if (!entry.Bemerkung.isEmpty())
        text += entry.Bemerkung + LineBreak;
    return text;
}

OverviewCard card(const PlanDayEntry& entry)
{
    OverviewCard card;
    card.date = entry.Datum;
    card.kennung = entry.Kennung.trimmed();
    card.text = cardText(entry, card.kennung);
    card.lines = textLines(card.text);
    return card;
}

// Where a row that could not be read stands among the month's rows in date order: by its day, or by its Datum
// text when it names none.
QString dateOrderKey(const UnreadablePlanRow& row)
{
    return row.day.isValid() ? PlanDatabase::storedDate(row.day) : row.datum;
}

// The card as a screen reader says it: its lines and the identifier line's parts one after the other, without
// the line breaks and the bars that only lay the card out.
QString spokenCardText(const OverviewCard& card)
{
    QStringList parts;
    for (const QString& line : card.lines)
        for (const QString& part : line.split(QLatin1Char('|')))
            if (!part.trimmed().isEmpty())
                parts << part.trimmed();
    return parts.join(QStringLiteral(", "));
}

} // namespace

OverviewMonth overviewMonth(const PlanMonthEntries& month)
{
    // A row that cannot be read takes its place in date order, and the rows from it on stay empty: the
    // overview shows no card after a row it could not show, and the message names that row.
    OverviewMonth overview;
    const UnreadablePlanRow* firstUnreadable = nullptr;
    for (const UnreadablePlanRow& row : month.unreadable)
        if (!firstUnreadable || dateOrderKey(row) < dateOrderKey(*firstUnreadable))
            firstUnreadable = &row;
    if (firstUnreadable)
        overview.unreadable = firstUnreadable->message;
    const QString emptyFrom = firstUnreadable ? dateOrderKey(*firstUnreadable) : QString();
    overview.rowCount = int(month.unreadable.size());
    for (const std::optional<PlanDayEntry>& entry : month.days) {
        if (!entry)
            continue;
        ++overview.rowCount;
        if (!firstUnreadable || PlanDatabase::storedDate(entry->Datum) < emptyFrom)
            overview.cards.append(card(*entry));
    }
    return overview;
}

OverviewModel::OverviewModel(QObject* parent) : QAbstractTableModel(parent) {}

int OverviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int OverviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant OverviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const OverviewCard* shown = card(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return shown ? shown->text : QString();
    case Qt::AccessibleTextRole:
        return shown ? spokenCardText(*shown) : QString();
    case DayLookRole:
        if (shown)
            return QVariant::fromValue(dayLook(shown->date, shown->kennung, Clock::today(), m_setup));
        return QVariant();
    default:
        return QVariant();
    }
}

const OverviewCard* OverviewModel::card(int row) const
{
    if (row < 0 || row >= int(m_rows.size()) || !m_rows[size_t(row)])
        return nullptr;
    return &*m_rows[size_t(row)];
}

void OverviewModel::clear()
{
    beginResetModel();
    for (auto& row : m_rows)
        row.reset();
    endResetModel();
}

void OverviewModel::setMonth(const OverviewMonth& month)
{
    beginResetModel();
    m_rows.assign(size_t(month.rowCount), std::nullopt);
    for (qsizetype row = 0; row < month.cards.size() && row < month.rowCount; ++row)
        m_rows[size_t(row)] = month.cards[row];
    endResetModel();
}

void OverviewModel::setSetup(const PlanSetup& setup)
{
    m_setup = setup;
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {DayLookRole});
}
