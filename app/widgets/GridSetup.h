#pragma once

class QTableView;

// What every grid of the program shares: Arial at the given size, rows of a fixed height, columns of fixed
// widths, no editing, no wrapping, no horizontal scroll bar, Tab to the next control, and a focus frame while
// it has the keyboard (the painted cells cover the style's mark of the current cell).
void setupGrid(QTableView* grid, int fontPixels, int rowHeight);

// The look the overview and the report share beside that: no header, no lines, no selection, the first column
// 400 wide until the resize handler fits it. The grid's model is set first, so that its first column is there
// to be sized.
void setupPaintedGrid(QTableView* grid, int fontPixels, int rowHeight);
