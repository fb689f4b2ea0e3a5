#pragma once

// The rows of the change log for one month, newest first, as the page "Änderungen" lists them: when, which day,
// what was done, and the fields it changed. Read-only: the log is never changed through the window.

#include "storage/ChangeLog.h"

#include <QAbstractTableModel>
#include <vector>

class ChangeLogModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { When, Day, Action, Fields, ColumnCount };

    explicit ChangeLogModel(QObject* parent = nullptr);

    // Shows rows in their order (newest first).
    void setRows(std::vector<ChangeLog::Row> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Display: "02.01.2027 17:45:10", "16.12.2026" (empty for a change of no single day), the action, the changed
    // fields; the tooltip holds the whole text of the cell.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString text(int row, int column) const;

    std::vector<ChangeLog::Row> m_rows;
    // The changed fields of each row, described once when the rows are set.
    QStringList m_fields;
};
