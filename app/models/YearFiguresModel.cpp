/*
 * Shows one set of yearly figures as a read-only table whose columns depend on the figures
 * themselves. setFigures() stores the figures and derives the column list; the queries then turn a
 * column number into its YearFigureColumn and leave the text to the yearFigure functions.
 */
#include "YearFiguresModel.h"

// The header declares m_figures before m_columns, so the figures exist when the columns are
// derived from them. Swapping the two members would break this.
YearFiguresModel::YearFiguresModel(QObject* parent)
    : QAbstractTableModel(parent), m_columns(yearFigureColumns(m_figures))
{
}

int YearFiguresModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : YearFigureRowCount;
}

int YearFiguresModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant YearFiguresModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= m_columns.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return yearFigureText(m_figures, index.row(), m_columns[index.column()]);
    case Qt::AccessibleTextRole:
        // Row name, header and value together, so that the cell can be understood when read out
        // alone.
        return yearFigureRowName(index.row()) + QStringLiteral(", ") + yearFigureHeader(m_columns[index.column()]) +
               QStringLiteral(": ") + yearFigureText(m_figures, index.row(), m_columns[index.column()]);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

QVariant YearFiguresModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return yearFigureRowName(section);
    return section >= 0 && section < m_columns.size() ? yearFigureHeader(m_columns[section]) : QString();
}

void YearFiguresModel::setFigures(const YearFigures& figures)
{
    beginResetModel();
    m_figures = figures;
    // Has to come after the assignment and inside the reset, as the number of columns can change.
    m_columns = yearFigureColumns(m_figures);
    endResetModel();
}
