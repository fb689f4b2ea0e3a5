#pragma once

// The width a cell of a view needs to show a text uncut: the text in the view's font and the margins the item
// delegate leaves free on either side of it.

#include <QFont>
#include <QHash>
#include <QString>

class QAbstractItemView;

int cellTextWidth(const QAbstractItemView* view, const QString& text);

// cellTextWidth for the cells of one view, remembering the texts measured in its font: a month shown after another
// brings mostly the same day labels, identifiers, times and activities, and measuring a text lays it out whole.
class CellTextWidths
{
public:
    explicit CellTextWidths(const QAbstractItemView* view) : m_view(view) {}

    int width(const QString& text);

private:
    const QAbstractItemView* m_view;
    // The font the remembered widths were measured in; another one measures anew.
    QFont m_font;
    QHash<QString, int> m_advances;
};
