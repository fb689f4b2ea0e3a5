#include "MenuList.h"

#include "MenuItemDelegate.h"
#include "ToolBar.h"

#include <QAction>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QtMath>

MenuList::MenuList(QWidget* page, const QString& name) : QListWidget(page)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The page's own control (the grid) keeps the keyboard while a menu is open.
    setFocusPolicy(Qt::NoFocus);
    MenuItemDelegate::install(this);
    // The shadow of every menu: three pixels away towards the lower right (45 degrees), soft, 60 per cent black.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(3 * M_SQRT1_2, 3 * M_SQRT1_2);
    shadow->setBlurRadius(8);
    shadow->setColor(QColor(0, 0, 0, 153));
    setGraphicsEffect(shadow);
    hide();
    connect(this, &MenuList::itemReleased, this, [this](QListWidgetItem* item) {
        if (QAction* action = m_actions.value(item))
            action->trigger();
    });
}

QListWidgetItem* MenuList::addMenuItem(const QString& text, int height)
{
    auto* item = new QListWidgetItem(text, this);
    item->setFont(arialFont(14));
    item->setSizeHint(QSize(width(), height));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

QListWidgetItem* MenuList::addActionItem(QAction* action, int height, ItemEnabling enabling)
{
    QListWidgetItem* item = addMenuItem(action->text(), height);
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
    move((page->width() - width()) / 2, (page->height() - height()) / 2);
}

void MenuList::popUp()
{
    setCurrentRow(-1);
    show();
    raise();
}

void MenuList::close()
{
    if (isVisible())
        hide();
}

void MenuList::mousePressEvent(QMouseEvent* event)
{
    m_pressedItem = event->button() == Qt::LeftButton ? itemAt(event->position().toPoint()) : nullptr;
    QListWidget::mousePressEvent(event);
}

void MenuList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidgetItem* item = itemAt(event->position().toPoint());
    const Qt::MouseButton button = event->button();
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
