#include "CellTextWidth.h"

#include <QAbstractItemView>
#include <QStyle>

namespace {

// Remarks are seldom the same twice: beyond this many texts the remembered ones are forgotten.
constexpr qsizetype MostRemembered = 4096;

int cellMargins(const QAbstractItemView* view)
{
    // The delegate keeps the focus frame's margin and one pixel more free on either side.
    return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
}

} // namespace

int cellTextWidth(const QAbstractItemView* view, const QString& text)
{
    return view->fontMetrics().horizontalAdvance(text) + cellMargins(view);
}

int CellTextWidths::width(const QString& text)
{
    if (m_view->font() != m_font || m_advances.size() >= MostRemembered) {
        m_advances.clear();
        m_font = m_view->font();
    }
    auto known = m_advances.constFind(text);
    if (known == m_advances.constEnd())
        known = m_advances.insert(text, m_view->fontMetrics().horizontalAdvance(text));
    return *known + cellMargins(m_view);
}
