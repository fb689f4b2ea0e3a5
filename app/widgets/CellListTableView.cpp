/*
 * Gives the table view an accessible interface of role List whose children are the model's cells.
 * Qt gets it from a factory that the first view installs; the list then makes a child for a cell
 * when it is asked for one and keeps it by number. The view's focus and selection events name
 * cells by the same number, so listIndex and CellItemFace::cell must stay each other's inverse.
 */
#include "CellListTableView.h"

#include "AccessibleChildren.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace {

// With 31 columns, row 2, column 4 is 2 * 31 + 4 = 66; CellItemFace::cell gets back 66 / 31 = 2
// and 66 % 31 = 4.
int listIndex(const QAbstractItemModel* model, int row, int column)
{
    return row * model->columnCount() + column;
}

// Cell `index` of the list: row index / columns, column index % columns.
class CellItemFace : public QAccessibleInterface
{
public:
    CellItemFace(QTableView* view, int index) : m_view(view), m_index(index) {}

    bool isValid() const override
    {
        // A model that shrank leaves items past its end, which turn invalid here. A model without
        // columns makes the product 0, so a valid item never divides by zero in cell().
        return m_view && m_view->model() && m_index < m_view->model()->rowCount() * m_view->model()->columnCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? cell().data(Qt::AccessibleTextRole).toString() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // visualRect counts from the viewport's corner, not the view's, so the viewport does the
        // mapping to the screen.
        const QRect bounds = m_view->visualRect(cell());
        return QRect(m_view->viewport()->mapToGlobal(bounds.topLeft()), bounds.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Nothing below may run for an invalid item, since cell() uses the view and the model
        // unchecked.
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const QModelIndex index = cell();
        state.disabled = !index.flags().testFlag(Qt::ItemIsEnabled);
        state.focusable = !state.disabled;
        state.selectable = !state.disabled;
        state.selected = m_view->selectionModel() && m_view->selectionModel()->isSelected(index);
        state.focused = m_view->hasFocus() && m_view->currentIndex() == index;
        // This follows the view alone: a cell scrolled out of sight is not marked invisible.
        state.invisible = !m_view->isVisible();
        return state;
    }

private:
    // Callers check isValid() first. The model index is worked out anew each time, because a kept
    // one would go stale when the model changes.
    QModelIndex cell() const
    {
        const int columns = m_view->model()->columnCount();
        return m_view->model()->index(m_index / columns, m_index % columns);
    }

    // Becomes null when the view is destroyed, which makes the item invalid instead of leaving it
    // a dangling pointer.
    QPointer<QTableView> m_view;
    // A place in the list, not a fixed cell: if the number of columns changes, the same item
    // stands for another cell.
    int m_index;
};

// Only the children and the focus are answered here; the rest comes from QAccessibleWidget.
class CellListFace : public QAccessibleWidget
{
public:
    explicit CellListFace(QTableView* view) : QAccessibleWidget(view, QAccessible::List) {}

    int childCount() const override
    {
        const QAbstractItemModel* model = view()->model();
        return model ? model->rowCount() * model->columnCount() : 0;
    }

    QAccessibleInterface* child(int index) const override
    {
        // Checked against the model as it is now, so no item is made or handed out for a place
        // beyond its end.
        if (index < 0 || index >= childCount())
            return nullptr;
        return m_children.at(index, [&] { return new CellItemFace(view(), index); });
    }

    int indexOfChild(const QAccessibleInterface* child) const override { return m_children.indexOf(child); }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point comes in screen coordinates, while indexAt expects those of the viewport.
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(listIndex(view()->model(), index.row(), index.column())) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = view()->currentIndex();
        return view()->hasFocus() && current.isValid()
                   ? child(listIndex(view()->model(), current.row(), current.column()))
                   : nullptr;
    }

private:
    QTableView* view() const { return static_cast<QTableView*>(widget()); }

    AccessibleChildren m_children;
};

// A null result tells Qt that this factory does not serve the object, so it goes on to its other
// ones. The cast also accepts subclasses of CellListTableView.
QAccessibleInterface* cellListFace(const QString&, QObject* object)
{
    auto* view = qobject_cast<CellListTableView*>(object);
    return view ? new CellListFace(view) : nullptr;
}

} // namespace

CellListTableView::CellListTableView(QWidget* parent) : QTableView(parent)
{
    // The static's initializer runs once per program, so further views do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(cellListFace);
        return true;
    }();
    Q_UNUSED(installed);
}

void CellListTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Without the keyboard focus a change of the current cell is not reported, as it would draw
    // the reader to a view the user is not in.
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(listIndex(model(), current.row(), current.column()));
        QAccessible::updateAccessibility(&event);
    }
    // Past the table view's own report, which numbers the cells of a table with headers.
    QAbstractItemView::currentChanged(current, previous); // NOLINT(bugprone-parent-virtual-call)
}

void CellListTableView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (QAccessible::isActive()) {
        // Only the first cell of each selection is reported. value(0) of an empty list is an
        // invalid index, which the loop skips; moving a single selection from cell 3 to cell 4
        // reports 4 as added and 3 as removed.
        const std::pair<QModelIndex, QAccessible::Event> changes[] = {
            {selected.indexes().value(0), QAccessible::SelectionAdd},
            {deselected.indexes().value(0), QAccessible::SelectionRemove}};
        for (const auto& [index, kind] : changes) {
            if (!index.isValid())
                continue;
            QAccessibleEvent event(this, kind);
            event.setChild(listIndex(model(), index.row(), index.column()));
            QAccessible::updateAccessibility(&event);
        }
    }
    // Skips the table view's own report as currentChanged does; the base call is still needed to
    // repaint the changed cells.
    QAbstractItemView::selectionChanged(selected, deselected); // NOLINT(bugprone-parent-virtual-call)
}
