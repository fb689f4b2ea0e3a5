#include "GridSetup.h"

#include "FocusFrame.h"
#include "ToolBar.h"

#include <QHeaderView>
#include <QTableView>

void setupGrid(QTableView* grid, int fontPixels, int rowHeight)
{
    grid->setFont(arialFont(fontPixels));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next control; the arrow keys move within it.
    grid->setTabKeyNavigation(false);
    // The painted cells cover the style's mark of the current cell.
    showFocusFrame(grid, grid->viewport());
    grid->setWordWrap(false);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setMinimumSectionSize(0);
}

void setupPaintedGrid(QTableView* grid, int fontPixels, int rowHeight)
{
    grid->horizontalHeader()->hide();
    grid->setShowGrid(false);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    setupGrid(grid, fontPixels, rowHeight);
    grid->setColumnWidth(0, 400);
}
