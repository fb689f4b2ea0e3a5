#pragma once

// The accessible interfaces a widget's own interface makes for its items, by index. They live in Qt's cache,
// are made when a screen reader first asks for one, and go with their owner.

#include <QAccessible>
#include <QHash>
#include <functional>

class AccessibleChildren
{
public:
    AccessibleChildren() = default;
    AccessibleChildren(const AccessibleChildren&) = delete;
    AccessibleChildren& operator=(const AccessibleChildren&) = delete;
    ~AccessibleChildren()
    {
        for (const QAccessible::Id id : std::as_const(m_ids))
            QAccessible::deleteAccessibleInterface(id);
    }

    // The item at the index, made by `make` the first time.
    QAccessibleInterface* at(int index, const std::function<QAccessibleInterface*()>& make) const
    {
        QAccessible::Id& id = m_ids[index];
        if (!id)
            id = QAccessible::registerAccessibleInterface(make());
        return QAccessible::accessibleInterface(id);
    }

    // The index of an item made here, or -1.
    int indexOf(const QAccessibleInterface* child) const
    {
        for (auto it = m_ids.cbegin(); it != m_ids.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }

private:
    mutable QHash<int, QAccessible::Id> m_ids;
};
