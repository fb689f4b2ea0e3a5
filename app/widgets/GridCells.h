#pragma once

// Cell access on the string grids, column first as the grids are addressed throughout the program.

#include <QTableWidget>

inline QString Cells(const QTableWidget* grid, int col, int row)
{
    const QTableWidgetItem* item = grid->item(row, col);
    return item ? item->text() : QString();
}

inline void SetCell(QTableWidget* grid, int col, int row, const QString& text)
{
    if (QTableWidgetItem* item = grid->item(row, col))
        item->setText(text);
    else
        grid->setItem(row, col, new QTableWidgetItem(text));
}

// Holds a grid's repainting back until it goes out of scope, also when an exception passes.
class UpdateBracket
{
public:
    explicit UpdateBracket(QTableWidget* grid) : m_grid(grid), m_wasEnabled(grid->updatesEnabled())
    {
        m_grid->setUpdatesEnabled(false);
    }
    ~UpdateBracket() { m_grid->setUpdatesEnabled(m_wasEnabled); }
    UpdateBracket(const UpdateBracket&) = delete;
    UpdateBracket& operator=(const UpdateBracket&) = delete;

private:
    QTableWidget* m_grid;
    bool m_wasEnabled;
};
