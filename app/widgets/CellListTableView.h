#pragma once

// A table view that a screen reader knows as a list of its cells, row by row, each named by the model's
// accessible text. Qt's table view is a table of rows, which a reader like Orca reads out whole when the keyboard
// enters a row: in a calendar of twelve months that is 31 days at a time. A cell's accessible text names all a
// user needs of it (its day, entry, holiday and marks), so the reader says the one cell the keyboard is on.

#include <QTableView>

class CellListTableView : public QTableView
{
    Q_OBJECT

public:
    explicit CellListTableView(QWidget* parent);

protected:
    // The keyboard's cell is reported by its place in the list, where Qt's table would report its place in a
    // table with headers.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};
