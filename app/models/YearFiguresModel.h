#pragma once

// The year's figures as a table: the twelve months and their total as rows, the figures as columns (the
// account's three only once a work model exists). The texts are those of yearFigureText.

#include "core/YearFigures.h"

#include <QAbstractTableModel>

class YearFiguresModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit YearFiguresModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The model is reset once; the columns follow whether there is an account.
    void setFigures(const YearFigures& figures);
    const YearFigures& figures() const { return m_figures; }

private:
    YearFigures m_figures;
    QList<YearFigureColumn> m_columns;
};
