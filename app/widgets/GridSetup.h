#pragma once

class QTableWidget;

// The look the overview and the report share: no header, no lines, no selection, no editing, rows of a
// fixed height, the first column 400 wide until the resize handler fits it, Arial at the given size.
void setupPaintedGrid(QTableWidget* grid, int fontPixels, int rowHeight);
