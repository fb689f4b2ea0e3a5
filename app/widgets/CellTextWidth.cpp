#include "CellTextWidth.h"

#include <QAbstractItemView>
#include <QStyle>

int cellTextWidth(const QAbstractItemView* view, const QString& text)
{
    // The delegate keeps the focus frame's margin and one pixel more free on either side.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return view->fontMetrics().horizontalAdvance(text) + 2 * margin;
}
