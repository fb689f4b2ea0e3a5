#pragma once

// Draws the items of the list boxes that serve as menus: white, the item under the pointer lightly
// tinted, the chosen one in the tool-bar tint, disabled items grey, the text a little off the left edge.
// A delegate costs far less at start-up than a style sheet doing the same.

#include "core/PlanColors.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

class MenuItemDelegate : public QStyledItemDelegate
{
public:
    // Installs the delegate on a menu list and lets it see the pointer for the hover tint.
    static void install(QAbstractItemView* menu)
    {
        menu->setItemDelegate(new MenuItemDelegate(menu));
        menu->viewport()->setAttribute(Qt::WA_Hover);
        menu->setMouseTracking(true);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool enabled = index.flags() & Qt::ItemIsEnabled;
        QColor background = QColor::fromRgba(PlanColors::White);
        if (option.state & QStyle::State_Selected)
            background = QColor::fromRgba(PlanColors::ToolBarTint);
        else if (enabled && (option.state & QStyle::State_MouseOver))
            background = QColor(0xDC, 0xEE, 0xFA);
        painter->save();
        painter->fillRect(option.rect, background);
        const QVariant font = index.data(Qt::FontRole);
        painter->setFont(font.isValid() ? font.value<QFont>() : option.font);
        painter->setPen(enabled ? QColor(Qt::black) : QColor(0xA0, 0xA0, 0xA0));
        painter->drawText(option.rect.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

private:
    using QStyledItemDelegate::QStyledItemDelegate;
};
