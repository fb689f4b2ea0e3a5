#include "OverviewModel.h"

#include "Clock.h"
#include "DayKind.h"
#include "GermanFormat.h"
#include "GermanNames.h"
#include "PlanDatabase.h"
#include "PlanSetup.h"
#include "TextLines.h"

#include <exception>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// The display text of one stored row: the date, the identifier line (a work day with its time, hours and
// activity) and the remark if there is one, each ending in CR LF.
QString cardText(const PlanQuery& query, const QDate& datum, const QString& kennung)
{
    QString text = DayNames[datum.dayOfWeek()] + QLatin1Char(' ') + GermanFormat::shortDate(datum) + LineBreak;
    if (dayKindFromText(kennung) == DayKind::Work) {
        text += kennung + QStringLiteral(" | ") +
                GermanFormat::workingTime(query.timeField("VonZeit"), query.timeField("BisZeit")) +
                QStringLiteral(" | ") + query.textField("Stunden") + QStringLiteral(" Std | ") +
                query.textField("Taetigkeit");
    } else {
        text += kennung;
    }
    text += LineBreak;
    const QString bemerkung = query.textField("Bemerkung");
    if (!bemerkung.isEmpty())
        text += bemerkung + LineBreak;
    return text;
}

OverviewCard readCard(const PlanQuery& query)
{
    OverviewCard card;
    card.date = query.dateField("Datum");
    card.kennung = query.textField("Kennung").trimmed();
    card.text = cardText(query, card.date, card.kennung);
    card.lines = textLines(card.text);
    return card;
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

OverviewMonth readOverviewMonth(PlanDatabase& database, const QDate& first, const QDate& last)
{
    // Rows are read until one cannot be read and counted to the end, so that the grid gets the month's row
    // count and the rows from the unreadable one on stay empty.
    OverviewMonth month;
    for (auto query = database.selectOverviewMonth(first, last); !query->eof(); query->next(), ++month.rowCount) {
        if (!month.unreadable.isEmpty())
            continue;
        try {
            month.cards.append(readCard(*query));
        } catch (const std::exception& error) {
            month.unreadable = QString::fromUtf8(error.what());
        }
    }
    return month;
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

void OverviewModel::setSetup(const TPlanSetup& setup)
{
    m_setup = setup;
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {DayLookRole});
}
