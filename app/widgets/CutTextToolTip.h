#pragma once

// A grid cell too narrow for its text shows it cut short ("10…"); pointing at such a cell shows the whole text
// as its tooltip. Cells whose text fits show their model's own tooltip, if any.

class QAbstractItemView;

void showCutTextsAsToolTips(QAbstractItemView* view);
