/*
 * Serves logged changes to a view as a read-only table. setRows takes the rows over and describes
 * the changed fields of each one once; data passes display and tooltip requests on to text, which
 * reads both lists by the same row number. The two lists must therefore be filled together and in
 * the same order.
 */
#include "ChangeLogModel.h"

ChangeLogModel::ChangeLogModel(QObject* parent) : QAbstractTableModel(parent) {}

void ChangeLogModel::setRows(std::vector<ChangeLog::Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_fields.clear();
    for (const ChangeLog::Row& row : m_rows)
        m_fields << ChangeLog::describeDifference(row);
    endResetModel();
}

int ChangeLogModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ChangeLogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString ChangeLogModel::text(int row, int column) const
{
    // Not range-checked here: data has already turned away invalid indexes and rows past the end.
    const ChangeLog::Row& logged = m_rows[size_t(row)];
    switch (column) {
    case When:
        // A time another program wrote in another form shows as it is stored.
        return logged.when.isValid() ? logged.when.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) : logged.whenText;
    case Day:
        // An invalid day leaves the cell empty.
        return logged.day.isValid() ? logged.day.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    case Action:
        return logged.action;
    case Fields:
        return m_fields.at(row);
    }
    return {};
}

QVariant ChangeLogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return text(index.row(), index.column());
    return {};
}

QVariant ChangeLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case When:
        return QStringLiteral("Zeitpunkt");
    case Day:
        return QStringLiteral("Tag");
    case Action:
        return QStringLiteral("Änderung");
    case Fields:
        return QStringLiteral("Vorher → Nachher");
    }
    return {};
}
