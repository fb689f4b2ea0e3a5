// The plan's two menus and the pointer, gesture and key input on its grid.

#include "PlanPage.h"

#include "EventHook.h"
#include "MenuList.h"
#include "RightBottomAnchor.h"

#include <QGestureEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QtMath>

namespace {

// The plan page at its design size; the menus keep their design distances to its right and bottom edges.
constexpr QSize PlanPageDesignSize(774, 563);
// The pop-up keeps this distance above the bottom of the window.
constexpr int PopupBottomMargin = 30;

} // namespace

void PlanPage::createMenus()
{
    lbPlanPopup = new MenuList(this, QStringLiteral("lbPlanPopup"));
    lbPlanPopup->setGeometry(349, 28, 114, 153);
    // Edit and delete have always stayed enabled in the pop-up; without a selected day their actions do nothing.
    lbPlanPopup->addActionItem(m_editAction, 38, MenuList::ItemEnabling::Always);
    lbPlanPopup->addActionItem(m_copyAction, 38);
    lbPlanPopup->addActionItem(m_pasteAction, 38);
    lbPlanPopup->addActionItem(m_deleteAction, 38, MenuList::ItemEnabling::Always);
    lbPlanMenu = new MenuList(this, QStringLiteral("lbPlanMenu"));
    lbPlanMenu->setGeometry(646, 460, 121, 44);
    lbPlanMenu->addActionItem(m_exportAction, 44);
    createPrintItems();

    FPlanMenuAnchor = new RightBottomAnchor(this, PlanPageDesignSize);
    FPlanMenuAnchor->add(lbPlanPopup);
    FPlanMenuAnchor->add(lbPlanMenu);

    // A click on an item hides its menu before the item's action runs on the release.
    connect(lbPlanPopup, &MenuList::itemClickedOnce, lbPlanPopup, &MenuList::close);
    connect(lbPlanMenu, &MenuList::itemClickedOnce, lbPlanMenu, &MenuList::close);

    for (QWidget* control :
         {static_cast<QWidget*>(LabelPlan), static_cast<QWidget*>(btnPlanPrev), static_cast<QWidget*>(btnPlanNext),
          ToolBar_Plan_Bottom, static_cast<QWidget*>(btnPlanClose), static_cast<QWidget*>(btnEdit),
          static_cast<QWidget*>(btnDelete), static_cast<QWidget*>(btnPlanNow)})
        hookEvents(control, [this](QEvent* event) {
            if (event->type() == QEvent::MouseButtonPress)
                hideMenus();
            return false;
        });
}

void PlanPage::hookGrid()
{
    QWidget* viewport = StringGrid_Plan->viewport();
    viewport->grabGesture(Qt::TapAndHoldGesture);

    // The header belongs to the grid as well: its presses and releases count as the grid's.
    for (QWidget* surface : {viewport, StringGrid_Plan->horizontalHeader()->viewport()}) {
        hookEvents(surface, [this, surface](QEvent* event) {
            const QEvent::Type type = event->type();
            // Qt recognises a mouse button held down as a long tap too; only a touch may arm the pop-up, a
            // mouse has its right button. The press that starts a gesture says which it was.
            if (type == QEvent::TouchBegin || type == QEvent::MouseButtonPress)
                m_pressedByTouch = static_cast<QPointerEvent*>(event)->pointingDevice()->type() ==
                                   QInputDevice::DeviceType::TouchScreen;
            if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                type == QEvent::MouseButtonRelease) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                const QPointF point = surface->mapTo(StringGrid_Plan, mouse->position());
                if (type == QEvent::MouseButtonRelease) {
                    StringGrid_PlanMouseUp(mouse->button(), point);
                } else {
                    // Qt reports the second press of a double click as the double click itself.
                    StringGrid_PlanMouseDown(mouse->button(), point);
                    if (type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton)
                        StringGrid_PlanDblClick();
                }
                // The right button is the pop-up's alone: the grid would otherwise clear its selection on a
                // press below the last row.
                return mouse->button() == Qt::RightButton;
            }
            if (type == QEvent::Gesture) {
                auto* gestures = static_cast<QGestureEvent*>(event);
                QGesture* tapAndHold = gestures->gesture(Qt::TapAndHoldGesture);
                if (!tapAndHold)
                    return false;
                if (!m_pressedByTouch) {
                    gestures->ignore(tapAndHold);
                    return true;
                }
                // Accepted in every state, so that the finished gesture is delivered too.
                gestures->accept(tapAndHold);
                if (tapAndHold->state() == Qt::GestureFinished)
                    StringGrid_PlanGesture(GestureLongTap);
                return true;
            }
            return false;
        });
    }

    hookEvents(StringGrid_Plan, [this](QEvent* event) {
        if (event->type() == QEvent::KeyPress)
            triggerByKey(static_cast<QKeyEvent*>(event));
        // A press on the grid's frame.
        else if (event->type() == QEvent::MouseButtonPress)
            hideMenus();
        return false;
    });

    // The scroll bar is part of the grid: a press on it hides the menus as any press on the grid does, and
    // it opens no menu of its own beside the plan's (nor hands its right click on to the page).
    QScrollBar* scrollBar = StringGrid_Plan->verticalScrollBar();
    scrollBar->setContextMenuPolicy(Qt::PreventContextMenu);
    hookEvents(scrollBar, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress)
            hideMenus();
        return false;
    });
}

void PlanPage::StringGrid_PlanDblClick()
{
    EditPlanEntry();
}

void PlanPage::StringGrid_PlanGesture(int GestureID)
{
    if (GestureID == GestureLongTap)
        FIsLongTap = true;
    else if (GestureID == GestureDoubleTap)
        EditPlanEntry();
}

void PlanPage::StringGrid_PlanMouseDown(Qt::MouseButton Button, const QPointF& point)
{
    hideMenus();
    if (Button != Qt::RightButton)
        return;
    // The header row and the space below the last row hold no day: the selection then stays.
    QWidget* viewport = StringGrid_Plan->viewport();
    const QPoint inViewport = viewport->mapFrom(StringGrid_Plan, point).toPoint();
    if (!viewport->rect().contains(inViewport))
        return;
    if (const int row = StringGrid_Plan->rowAt(inViewport.y()); row >= 0)
        StringGrid_Plan->selectRow(row);
}

void PlanPage::StringGrid_PlanMouseUp(Qt::MouseButton Button, const QPointF& point)
{
    if (!FIsLongTap && Button != Qt::RightButton)
        return;
    FIsLongTap = false;

    // The point stays in grid coordinates and is used on the page as it is; only the window's whole size
    // (frame included) limits it.
    const int width = window()->frameGeometry().width();
    const int height = window()->frameGeometry().height();
    double x = std::max(0.0, point.x());
    double y = std::max(0.0, point.y());
    if (x + lbPlanPopup->width() > width)
        x = width - lbPlanPopup->width();
    if (y + lbPlanPopup->height() > height - PopupBottomMargin)
        y = height - PopupBottomMargin - lbPlanPopup->height();
    FPlanMenuAnchor->place(lbPlanPopup, QPoint(qFloor(x), qFloor(y)));

    lbPlanPopup->popUp();
}

void PlanPage::btnMenuClick()
{
    lbPlanPopup->hide();
    if (!lbPlanMenu->isHidden()) {
        lbPlanMenu->clearSelection();
        lbPlanMenu->hide();
        return;
    }
    lbPlanMenu->popUp();
    // Laid out again, so that its item has its full size as soon as the menu shows.
    lbPlanMenu->doItemsLayout();
}

// Hidden, not only closed while shown: a menu of a page that is not on screen must not reappear with it.
void PlanPage::hideMenus()
{
    lbPlanMenu->hide();
    lbPlanPopup->hide();
}
