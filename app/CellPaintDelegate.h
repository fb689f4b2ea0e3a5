#pragma once

// A grid delegate that lets Qt draw a cell as usual and then hands the cell to a painting routine, which
// adds its marks on top. The plan, overview and report grids each pass their form handler.

#include <QPainter>
#include <QStyledItemDelegate>
#include <functional>

class CellPaintDelegate : public QStyledItemDelegate
{
public:
    // Called after the default drawing with the painter, the cell's column, its rectangle and its row.
    using CellPainter = std::function<void(QPainter* canvas, int column, const QRect& bounds, int row)>;

    CellPaintDelegate(CellPainter paintCell, QObject* parent)
        : QStyledItemDelegate(parent), m_paintCell(std::move(paintCell))
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // The routine may change pen, brush and font freely; the view's painter gets them back unchanged.
        painter->save();
        m_paintCell(painter, index.column(), option.rect, index.row());
        painter->restore();
    }

private:
    CellPainter m_paintCell;
};
