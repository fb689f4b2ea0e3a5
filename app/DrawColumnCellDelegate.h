#pragma once

// Owner drawing for the overview and report grids: the item's own painting runs first, then the form's
// draw handler paints the cell on top of it.

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>
#include <functional>

class DrawColumnCellDelegate : public QStyledItemDelegate
{
public:
    // The handler gets the painter, the column, the cell rectangle and the row.
    using Handler = std::function<void(QPainter* canvas, int column, const QRect& bounds, int row)>;

    DrawColumnCellDelegate(QObject* parent, Handler handler)
        : QStyledItemDelegate(parent), m_handler(std::move(handler))
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        // The handlers draw every text of these grids themselves; the item's own text would only peek out
        // where a handler leaves a part of the cell unpainted. Neither grid shows a focus frame.
        item.text.clear();
        item.state &= ~QStyle::State_HasFocus;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        painter->save();
        m_handler(painter, index.column(), option.rect, index.row());
        painter->restore();
    }

private:
    Handler m_handler;
};
