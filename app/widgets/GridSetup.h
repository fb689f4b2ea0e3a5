#pragma once

class QTableView;

// The look the overview and the report share: no header, no lines, no selection, no editing, rows of a
// fixed height, the first column 400 wide until the resize handler fits it, Arial at the given size, a focus
// frame while it has the keyboard. The
// grid's model is set first, so that its first column is there to be sized.
void setupPaintedGrid(QTableView* grid, int fontPixels, int rowHeight);
