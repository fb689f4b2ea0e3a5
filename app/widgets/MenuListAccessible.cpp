/*
 * Describes each MenuList to assistive tools as a menu instead of a plain list. The installed
 * factory answers Qt's query with a MenuListFace, and its child, childAt and focusChild lead to a
 * MenuItemFace for the row, obtained through m_children. A row's face keeps only the list and a
 * row number and looks the item up at each question, so it speaks for whatever item stands in that
 * row at the time.
 */
#include "MenuListAccessible.h"

#include "AccessibleChildren.h"
#include "MenuList.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace {

// Row r of the menu list: the item Qt's list would report as a row of a list.
class MenuItemFace : public QAccessibleInterface
{
public:
    MenuItemFace(QListWidget* menu, int row) : m_menu(menu), m_row(row) {}

    // False once the list is destroyed, which empties the QPointer, or once the list has become
    // shorter than this row. text, rect and state check this through item() before they touch an
    // entry.
    bool isValid() const override { return m_menu && m_row < m_menu->count(); }
    // A QListWidgetItem is no QObject, so there is none to give.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_menu ? m_menu->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_menu.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        const QListWidgetItem* entry = item();
        if (!entry)
            return QString();
        if (kind == QAccessible::Name)
            return entry->text();
        if (kind == QAccessible::Description)
            return entry->toolTip();
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        const QListWidgetItem* entry = item();
        if (!entry)
            return QRect();
        const QRect bounds = m_menu->visualItemRect(entry);
        // The item's rectangle is relative to the viewport, not the list: under a reserved header
        // of 30 pixels the first item's top is 0 here but 30 below the list's top.
        return QRect(m_menu->viewport()->mapToGlobal(bounds.topLeft()), bounds.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QListWidgetItem* entry = item();
        if (!entry) {
            state.invalid = true;
            return state;
        }
        state.disabled = !entry->flags().testFlag(Qt::ItemIsEnabled);
        state.focusable = !state.disabled;
        state.selectable = !state.disabled;
        state.selected = entry->isSelected();
        // The current item alone is not enough: as in chooseNext and takeChosenItem, it counts as
        // chosen only while it is also selected.
        state.focused = m_menu->hasFocus() && m_menu->currentItem() == entry && entry->isSelected();
        state.invisible = !m_menu->isVisible();
        return state;
    }

private:
    QListWidgetItem* item() const { return isValid() ? m_menu->item(m_row) : nullptr; }

    QPointer<QListWidget> m_menu;
    int m_row;
};

// The menu list as a pop-up menu. Its children are its items by row, as the list reports them in its focus events.
class MenuListFace : public QAccessibleWidget
{
public:
    explicit MenuListFace(QListWidget* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    int childCount() const override { return menu()->count(); }

    QAccessibleInterface* child(int index) const override
    {
        // Checked first, so that no face is made for a row the list does not have.
        if (index < 0 || index >= childCount())
            return nullptr;
        return m_children.at(index, [&] { return new MenuItemFace(menu(), index); });
    }

    int indexOfChild(const QAccessibleInterface* child) const override { return m_children.indexOf(child); }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The reverse of the mapping in MenuItemFace::rect: from the screen to the viewport, where
        // itemAt expects its point. A point on no item gives null.
        const QListWidgetItem* entry = menu()->itemAt(menu()->viewport()->mapFromGlobal(QPoint(x, y)));
        return entry ? child(menu()->row(entry)) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        return menu()->hasFocus() && menu()->currentItem() ? child(menu()->currentRow()) : nullptr;
    }

private:
    // The cast holds because the constructor takes nothing but a QListWidget.
    QListWidget* menu() const { return static_cast<QListWidget*>(widget()); }

    AccessibleChildren m_children;
};

QAccessibleInterface* menuListFace(const QString&, QObject* object)
{
    // The factory is asked about other objects as well; null for them lets Qt go on to its other
    // factories.
    auto* menu = qobject_cast<MenuList*>(object);
    return menu ? new MenuListFace(menu) : nullptr;
}

} // namespace

void exposeMenuListsAsMenus()
{
    // The initialiser of a static local runs once, however many menus are constructed.
    static const bool installed = [] {
        QAccessible::installFactory(menuListFace);
        return true;
    }();
    Q_UNUSED(installed);
}
