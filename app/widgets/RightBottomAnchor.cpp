/*
 * Remembers how far each child is from the page's right and bottom edges and moves it when the
 * page, watched through an event filter, is resized. A second add or place for the same child
 * replaces its earlier distance.
 */
#include "RightBottomAnchor.h"

#include <QEvent>
#include <QWidget>

RightBottomAnchor::RightBottomAnchor(QWidget* page, const QSize& designSize)
    : QObject(page), m_page(page), m_designSize(designSize)
{
    page->installEventFilter(this);
}

void RightBottomAnchor::add(QWidget* child)
{
    // On a design width of 800, a child at x 600 and 150 wide gets distance 50; a page 1000 wide
    // then puts it at x 800.
    const QPoint distance(m_designSize.width() - child->x() - child->width(),
                          m_designSize.height() - child->y() - child->height());
    m_distances.insert(child, distance);
}

void RightBottomAnchor::place(QWidget* child, const QPoint& topLeft)
{
    child->move(topLeft);
    m_distances.insert(child, QPoint(m_page->width() - topLeft.x() - child->width(),
                                     m_page->height() - topLeft.y() - child->height()));
}

bool RightBottomAnchor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_page && event->type() == QEvent::Resize) {
        for (auto it = m_distances.cbegin(); it != m_distances.cend(); ++it) {
            QWidget* child = it.key();
            child->move(m_page->width() - it.value().x() - child->width(),
                        m_page->height() - it.value().y() - child->height());
        }
    }
    return QObject::eventFilter(watched, event);
}
