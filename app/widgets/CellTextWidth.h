#pragma once

// The width a cell of a view needs to show a text uncut: the text in the view's font and the margins the item
// delegate leaves free on either side of it.

#include <QString>

class QAbstractItemView;

int cellTextWidth(const QAbstractItemView* view, const QString& text);
