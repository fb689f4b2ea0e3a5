/*
 * Runs a list widget as a pop-up menu in which mouse and keyboard end in the same two signals.
 * popUp notes the focused widget, shows the list and chooses an item; a mouse release or
 * takeChosenItem then emits the signals, and the constructor's connection turns itemReleased into
 * a trigger of the item's action. hideEvent hands the keyboard back, whichever way the menu came
 * to be hidden.
 */
#include "MenuList.h"

#include "MenuItemDelegate.h"
#include "MenuListAccessible.h"
#include "ToolBar.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QtMath>

MenuList::MenuList(QWidget* page, const QString& name) : QListWidget(page)
{
    // This comes first because Qt keeps the accessible interface it once made for an object; a
    // factory installed later would not replace it.
    exposeMenuListsAsMenus();
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
    MenuItemDelegate::install(this);
    // The shadow of every menu: three pixels away towards the lower right (45 degrees), soft, 60 per cent black.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    // Each axis gets 3 × 0.7071, about 2.12 pixels, which makes the diagonal 3 long. The alpha of
    // 153 out of 255 below is the 60 per cent.
    shadow->setOffset(3 * M_SQRT1_2, 3 * M_SQRT1_2);
    shadow->setBlurRadius(8);
    shadow->setColor(QColor(0, 0, 0, 153));
    setGraphicsEffect(shadow);
    hide();
    // The button is not looked at, so a right-button release triggers too. An item made by
    // addMenuItem alone has no entry in m_actions, gets null here and only sends its signals.
    connect(this, &MenuList::itemReleased, this, [this](QListWidgetItem* item) {
        if (QAction* action = m_actions.value(item))
            action->trigger();
    });
}

QListWidgetItem* MenuList::addMenuItem(const QString& text, int height)
{
    auto* item = new QListWidgetItem(text, this);
    item->setFont(arialFont(14));
    // The width is read once, here, so the list needs its final width before items are added.
    item->setSizeHint(QSize(width(), height));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

QListWidgetItem* MenuList::addActionItem(QAction* action, int height, ItemEnabling enabling)
{
    QListWidgetItem* item = addMenuItem(action->text(), height);
    // The map and the connections below hold bare pointers: the item has to stay in the list as
    // long as the action can still signal, and the action has to live as long as the item can be
    // taken.
    m_actions.insert(item, action);
    // The item's tooltip is the action's, which names its keys.
    item->setToolTip(action->toolTip());
    connect(action, &QAction::changed, this, [item, action] { item->setToolTip(action->toolTip()); });
    if (enabling == ItemEnabling::FollowsAction) {
        setItemEnabled(item, action->isEnabled());
        connect(action, &QAction::enabledChanged, this, [item](bool enabled) { setItemEnabled(item, enabled); });
    }
    return item;
}

void MenuList::setItemEnabled(QListWidgetItem* item, bool enabled)
{
    // chooseNext, takeChosenItem and mouseReleaseEvent test this one flag, and the delegate greys
    // the text by it; the other flags stay as they are.
    item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
}

void MenuList::reserveHeader(int height)
{
    setViewportMargins(0, height, 0, 0);
}

void MenuList::keepCentredOnPage()
{
    m_centred = true;
    parentWidget()->installEventFilter(this);
    centreOnPage();
}

void MenuList::centreOnPage()
{
    const QWidget* page = parentWidget();
    // On a page 800 wide, a menu 300 wide starts at (800 - 300) / 2 = 250.
    move((page->width() - width()) / 2, (page->height() - height()) / 2);
}

void MenuList::popUp()
{
    // Drops the choice of the last opening, so that chooseNext below starts from the top.
    setCurrentRow(-1);
    // Must run before setFocus moves the keyboard. The menu itself is ruled out so that a second
    // popUp on an open menu keeps the widget remembered first.
    if (QWidget* focused = QApplication::focusWidget(); focused && focused != this && focused->window() == window())
        m_returnFocus = focused;
    show();
    raise();
    setFocus(Qt::PopupFocusReason);
    // The first enabled item is chosen, so that Return takes it at once; chosen with the keyboard here, the
    // screen reader hears of it.
    chooseNext(1);
    QAccessibleEvent opened(this, QAccessible::PopupMenuStart);
    QAccessible::updateAccessibility(&opened);
}

void MenuList::close()
{
    if (isVisible())
        hide();
}

namespace {

bool isMenuKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

} // namespace

bool MenuList::event(QEvent* event)
{
    // The menu's keys are the menu's while it has the keyboard, whatever shortcut its page gives them.
    if (event->type() == QEvent::ShortcutOverride && isMenuKey(static_cast<QKeyEvent*>(event)->key())) {
        // An accepted override makes Qt deliver the key as an ordinary key press, which then
        // reaches keyPressEvent, instead of running the shortcut.
        event->accept();
        return true;
    }
    return QListWidget::event(event);
}

void MenuList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Down:
        chooseNext(1);
        break;
    case Qt::Key_Up:
        chooseNext(-1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        takeChosenItem();
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        // Nothing else the menu does reaches the controls behind it either.
        QListWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void MenuList::chooseNext(int step)
{
    const int rows = count();
    // With nothing chosen the search starts just outside the list: at -1 going down, at rows going
    // up.
    int row = currentItem() && currentItem()->isSelected() ? currentRow() : (step > 0 ? -1 : rows);
    for (int tried = 0; tried < rows; ++tried) {
        // Adding rows keeps the remainder from going negative: in a list of 4, Up from row 0 gives
        // (0 - 1 + 4) % 4 = 3. Each row is tried once at most, so a list of disabled items ends
        // the loop unchanged, and an empty one never gets to the division.
        row = (row + step + rows) % rows;
        if (item(row)->flags().testFlag(Qt::ItemIsEnabled)) {
            setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
}

void MenuList::takeChosenItem()
{
    QListWidgetItem* chosen = currentItem();
    if (!chosen || !chosen->isSelected() || !chosen->flags().testFlag(Qt::ItemIsEnabled))
        return;
    // The same order as for a mouse click. A slot on the first signal must not delete the item,
    // since the second still passes it.
    emit itemClickedOnce(chosen);
    emit itemReleased(chosen, Qt::LeftButton);
}

void MenuList::hideEvent(QHideEvent* event)
{
    // Hidden while it has the keyboard: the keyboard goes back where it was, not to the next control in turn.
    if (hasFocus() && m_returnFocus && m_returnFocus->isVisible())
        m_returnFocus->setFocus(Qt::PopupFocusReason);
    // Forgotten even when the keyboard had already moved elsewhere and was left there, so the next
    // popUp starts afresh.
    m_returnFocus = nullptr;
    QAccessibleEvent closed(this, QAccessible::PopupMenuEnd);
    QAccessible::updateAccessibility(&closed);
    QListWidget::hideEvent(event);
}

void MenuList::mousePressEvent(QMouseEvent* event)
{
    // A press of any other button clears the mark, so a right press in between keeps the left
    // release from counting as a click.
    m_pressedItem = event->button() == Qt::LeftButton ? itemAt(event->position().toPoint()) : nullptr;
    QListWidget::mousePressEvent(event);
}

void MenuList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidgetItem* item = itemAt(event->position().toPoint());
    const Qt::MouseButton button = event->button();
    // Pressed on row 2 and released on row 3, this is false: itemClickedOnce stays out, but row 3
    // still reports itemReleased.
    const bool click = button == Qt::LeftButton && item && item == m_pressedItem;
    m_pressedItem = nullptr;
    QListWidget::mouseReleaseEvent(event);
    if (!item || !item->flags().testFlag(Qt::ItemIsEnabled))
        return;
    // The click comes first: it hides the menu before an item's action opens a dialog.
    if (click)
        emit itemClickedOnce(item);
    emit itemReleased(item, button);
}

void MenuList::showEvent(QShowEvent* event)
{
    // The event filter watches only the page's size; this catches a change of the menu's own size
    // since it was last placed.
    if (m_centred)
        centreOnPage();
    QListWidget::showEvent(event);
}

bool MenuList::eventFilter(QObject* watched, QEvent* event)
{
    if (m_centred && watched == parentWidget() && event->type() == QEvent::Resize)
        centreOnPage();
    return QListWidget::eventFilter(watched, event);
}
