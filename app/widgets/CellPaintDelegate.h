#pragma once

// A grid delegate that lets Qt draw a cell as usual and then hands the cell to a painting routine, which
// adds its marks on top. The plan, overview and report grids each pass their form handler.

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>
#include <functional>

class CellPaintDelegate : public QStyledItemDelegate
{
public:
    // Called after the default drawing with the painter, the cell's column, its rectangle and its row.
    using CellPainter = std::function<void(QPainter* canvas, int column, const QRect& bounds, int row)>;

    // Grids whose routine draws every text itself let Qt draw only the background: the cell's own text
    // would peek out where the routine leaves part of the cell unpainted. Such grids show no focus frame.
    enum DefaultDrawing { TextAndBackground, BackgroundOnly };

    CellPaintDelegate(CellPainter paintCell, QObject* parent, DefaultDrawing drawing = TextAndBackground)
        : QStyledItemDelegate(parent), m_paintCell(std::move(paintCell)), m_drawing(drawing)
    {
    }

    // Says of a cell whether the routine covers it whole with an opaque fill and draws its text itself: Qt then
    // draws the cell without its text, which nobody would see, and lays out no text for it.
    using CoversCell = std::function<bool(const QModelIndex& index)>;
    void setCoversCell(CoversCell coversCell) { m_coversCell = std::move(coversCell); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool covered = m_coversCell && m_coversCell(index);
        if (m_drawing == TextAndBackground && !covered) {
            QStyledItemDelegate::paint(painter, option, index);
        } else {
            QStyleOptionViewItem item(option);
            initStyleOption(&item, index);
            item.text.clear();
            if (m_drawing == BackgroundOnly)
                item.state &= ~QStyle::State_HasFocus;
            QStyle* style = option.widget ? option.widget->style() : QApplication::style();
            style->drawControl(QStyle::CE_ItemViewItem, &item, painter, option.widget);
        }
        // The routine may change pen, brush and font freely; the view's painter gets them back unchanged.
        painter->save();
        m_paintCell(painter, index.column(), option.rect, index.row());
        painter->restore();
    }

private:
    CellPainter m_paintCell;
    DefaultDrawing m_drawing;
    CoversCell m_coversCell;
};
