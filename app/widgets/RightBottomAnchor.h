#pragma once

// Keeps free-standing children of a page at their distance from the page's right and bottom edges when the
// page is resized, as the plan's two menus are.

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;

class RightBottomAnchor : public QObject
{
public:
    RightBottomAnchor(QWidget* page, const QSize& designSize);

    // Anchors a child at its current position, taken as a position on the page at its design size.
    void add(QWidget* child);
    // Moves a child to a position on the page at its current size; it keeps its new distances from then on.
    void place(QWidget* child, const QPoint& topLeft);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_page;
    QSize m_designSize;
    // Distance of each child's right edge from the page's right edge, and of its bottom from the bottom.
    QHash<QWidget*, QPoint> m_distances;
};
