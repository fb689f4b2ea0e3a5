#pragma once

// A list box that serves as a pop-up menu on its page: hidden until popped up, drawn above the page with a
// drop shadow, items in Arial 14. A left click on an item (press and release on the same enabled item)
// reports itemClickedOnce; after it, every release of any button over an enabled item reports itemReleased.
// An open menu has the keyboard with its first enabled item chosen: Up and Down choose among the enabled items,
// Return, Enter and Space take the chosen one as a click does, and Escape closes the menu; the keyboard then returns
// where it was before. A screen reader knows the list as a pop-up menu of menu items.

#include <QHash>
#include <QListWidget>
#include <QPointer>

class QAction;

class MenuList : public QListWidget
{
    Q_OBJECT

public:
    MenuList(QWidget* page, const QString& name);

    // An item of the full width of the list and the given height.
    QListWidgetItem* addMenuItem(const QString& text, int height);
    // An item with the action's text and tooltip that triggers the action on every release over it. It is enabled
    // exactly while the action is, or always: such an item hands every release to its action, which does nothing while
    // disabled.
    enum class ItemEnabling { FollowsAction, Always };
    QListWidgetItem* addActionItem(QAction* action, int height, ItemEnabling enabling = ItemEnabling::FollowsAction);
    static void setItemEnabled(QListWidgetItem* item, bool enabled);

    // Leaves a strip of that height free at the top of the list for a header widget; the items start below it.
    void reserveHeader(int height);
    // From now on the menu stands in the middle of its page whenever it shows and whenever the page is resized.
    void keepCentredOnPage();

    // Shows the menu above everything else on its page, with its first enabled item chosen, and gives it the
    // keyboard.
    void popUp();
    // Hides the menu when it is visible.
    void close();

signals:
    void itemClickedOnce(QListWidgetItem* item);
    void itemReleased(QListWidgetItem* item, Qt::MouseButton button);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centreOnPage();
    // Chooses the next enabled item downwards (step 1) or upwards (step -1), wrapping around.
    void chooseNext(int step);
    // The chosen item, taken as a click takes it.
    void takeChosenItem();

    QListWidgetItem* m_pressedItem = nullptr;
    QHash<QListWidgetItem*, QAction*> m_actions;
    bool m_centred = false;
    // The widget that had the keyboard before the menu popped up.
    QPointer<QWidget> m_returnFocus;
};
