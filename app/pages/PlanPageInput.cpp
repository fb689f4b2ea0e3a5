// The plan's two menus and the pointer, gesture and key input on its grid.

#include "PlanPage.h"

#include "StampActions.h"
#include "app/models/PlanMonthModel.h"
#include "app/widgets/EventHook.h"
#include "app/widgets/MenuList.h"
#include "app/widgets/RightBottomAnchor.h"
#include "core/Clock.h"

#include <QGestureEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QtMath>
#include <algorithm>

namespace {

// The plan page at its design size; the menus keep their design distances to its right and bottom edges.
constexpr QSize PlanPageDesignSize(774, 563);
// The pop-up's items, and its width, wide enough for "Urlaub eintragen…" in the menu's font.
constexpr int PopupItemHeight = 38;
constexpr int PopupWidth = 140;
// The pop-up keeps this distance above the bottom of the window.
constexpr int PopupBottomMargin = 30;
// The page menu's items; wide enough for "Als Tabelle speichern…" and "Wiederherstellen" in the menu's font.
constexpr int PageMenuItemHeight = 44;
constexpr int PageMenuWidth = 160;
// Items get lower than that where the menu would reach above this line (below the top tool bar) at the design size.
constexpr int PageMenuHighestTop = 60;
// Never lower than a line of the menu's font with room around it.
constexpr int PageMenuLowestItem = 28;

} // namespace

void PlanPage::createMenus()
{
    m_popup = new MenuList(this, QStringLiteral("lbPlanPopup"));
    m_popup->setGeometry(349, 28, PopupWidth, 5 * PopupItemHeight + 1);
    m_popup->setAccessibleName(QStringLiteral("Tag"));
    // Edit and delete have always stayed enabled in the pop-up; without a selected day their actions do nothing.
    m_popup->addActionItem(m_editAction, PopupItemHeight, MenuList::ItemEnabling::Always);
    m_popup->addActionItem(m_copyAction, PopupItemHeight);
    m_popup->addActionItem(m_pasteAction, PopupItemHeight);
    m_popup->addActionItem(m_deleteAction, PopupItemHeight, MenuList::ItemEnabling::Always);
    m_popup->addActionItem(m_absenceAction, PopupItemHeight);
    m_pageMenu = new MenuList(this, QStringLiteral("lbPlanMenu"));
    m_pageMenu->setGeometry(646, 460, 121, 44);
    m_pageMenu->setAccessibleName(QStringLiteral("Menü"));
    m_pageMenu->addActionItem(m_exportAction, PageMenuItemHeight);
    createPrintItems();
    createClosingItems();
    for (QAction* action :
         {m_absenceAction, m_stamps->comeIn(), m_stamps->goOut(), m_undoAction, m_redoAction, m_changeLogAction})
        m_pageMenu->addActionItem(action, PageMenuItemHeight);
    fitPageMenu();

    m_menuAnchor = new RightBottomAnchor(this, PlanPageDesignSize);
    m_menuAnchor->add(m_popup);
    m_menuAnchor->add(m_pageMenu);

    // A click on an item hides its menu before the item's action runs on the release.
    connect(m_popup, &MenuList::itemClickedOnce, m_popup, &MenuList::close);
    connect(m_pageMenu, &MenuList::itemClickedOnce, m_pageMenu, &MenuList::close);

    for (QWidget* control :
         {static_cast<QWidget*>(m_title), static_cast<QWidget*>(m_previousButton), static_cast<QWidget*>(m_nextButton),
          m_bottomBar, static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_editButton),
          static_cast<QWidget*>(m_deleteButton), static_cast<QWidget*>(m_currentMonthButton)})
        hookEvents(control, [this](QEvent* event) {
            if (event->type() == QEvent::MouseButtonPress)
                hideMenus();
            return false;
        });
}

void PlanPage::fitPageMenu()
{
    // The menu grows upwards and to the left: its right and bottom edges stay just above the bottom tool bar.
    // As many items as it holds stand in the room above the bottom tool bar; they get lower to fit.
    const QRect before = m_pageMenu->geometry();
    const int bottom = before.y() + before.height();
    const int count = std::max(1, m_pageMenu->count());
    const int itemHeight = std::clamp((bottom - PageMenuHighestTop) / count, PageMenuLowestItem, PageMenuItemHeight);
    const int height = m_pageMenu->count() * itemHeight;
    m_pageMenu->setGeometry(before.x() + before.width() - PageMenuWidth, bottom - height, PageMenuWidth, height);
    for (int row = 0; row < m_pageMenu->count(); ++row)
        m_pageMenu->item(row)->setSizeHint(QSize(PageMenuWidth, itemHeight));
}

void PlanPage::hookGrid()
{
    QWidget* viewport = m_grid->viewport();
    viewport->grabGesture(Qt::TapAndHoldGesture);

    // The header belongs to the grid as well: its presses and releases count as the grid's.
    for (QWidget* surface : {viewport, m_grid->horizontalHeader()->viewport()}) {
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
                const QPointF point = surface->mapTo(m_grid, mouse->position());
                if (type == QEvent::MouseButtonRelease) {
                    handleGridRelease(mouse->button(), point);
                } else {
                    // Qt reports the second press of a double click as the double click itself.
                    handleGridPress(mouse->button(), point);
                    if (type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton)
                        editOnDoubleClick();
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
                    handleGesture(GestureLongTap);
                return true;
            }
            return false;
        });
    }

    hookEvents(m_grid, [this](QEvent* event) {
        if (event->type() == QEvent::KeyPress)
            triggerByKey(static_cast<QKeyEvent*>(event));
        // A press on the grid's frame.
        else if (event->type() == QEvent::MouseButtonPress)
            hideMenus();
        else if (event->type() == QEvent::FocusIn)
            showCurrentRowOnKeyboardArrival(static_cast<QFocusEvent*>(event)->reason());
        return false;
    });

    // The scroll bar is part of the grid: a press on it hides the menus as any press on the grid does, and
    // it opens no menu of its own beside the plan's (nor hands its right click on to the page).
    QScrollBar* scrollBar = m_grid->verticalScrollBar();
    scrollBar->setContextMenuPolicy(Qt::PreventContextMenu);
    hookEvents(scrollBar, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress)
            hideMenus();
        return false;
    });
}

void PlanPage::editOnDoubleClick()
{
    editSelectedDay();
}

void PlanPage::handleGesture(int gestureId)
{
    if (gestureId == GestureLongTap)
        m_longTapArmed = true;
    else if (gestureId == GestureDoubleTap)
        editSelectedDay();
}

void PlanPage::handleGridPress(Qt::MouseButton button, const QPointF& point)
{
    hideMenus();
    if (button != Qt::RightButton)
        return;
    // The header row and the space below the last row hold no day: the selection then stays.
    QWidget* viewport = m_grid->viewport();
    const QPoint inViewport = viewport->mapFrom(m_grid, point).toPoint();
    if (!viewport->rect().contains(inViewport))
        return;
    if (const int row = m_grid->rowAt(inViewport.y()); row >= 0)
        m_grid->selectRow(row);
}

void PlanPage::handleGridRelease(Qt::MouseButton button, const QPointF& point)
{
    if (!m_longTapArmed && button != Qt::RightButton)
        return;
    m_longTapArmed = false;

    // At the pointer: its first item lies under it.
    popUpAt(m_grid->mapTo(this, point));
}

void PlanPage::popUpAt(const QPointF& point)
{
    // Only the window's whole size (frame included) limits it.
    const int width = window()->frameGeometry().width();
    const int height = window()->frameGeometry().height();
    double x = std::max(0.0, point.x());
    double y = std::max(0.0, point.y());
    if (x + m_popup->width() > width)
        x = width - m_popup->width();
    if (y + m_popup->height() > height - PopupBottomMargin)
        y = height - PopupBottomMargin - m_popup->height();
    m_menuAnchor->place(m_popup, QPoint(qFloor(x), qFloor(y)));

    m_popup->popUp();
}

void PlanPage::popUpAtSelectedCell()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    m_grid->scrollTo(m_model->index(row, 0));
    // Just below the current cell, from its left edge, so that the day stays in sight.
    const QRect cell = m_grid->visualRect(m_model->index(row, std::max(0, m_grid->currentIndex().column())));
    m_pageMenu->hide();
    popUpAt(m_grid->viewport()->mapTo(this, cell.bottomLeft() + QPoint(0, 1)));
}

void PlanPage::selectToday()
{
    const int row = m_model->rowOf(Clock::today());
    if (row >= 0)
        m_grid->selectRow(row);
}

void PlanPage::focusSelectedDay()
{
    // Without a selected day the current cell goes to today, selecting nothing: the arrows start from there, and
    // edit and delete wait for a day the user chose.
    const int selected = selectedRow();
    const int row = selected >= 0 ? selected : std::max(0, m_model->rowOf(Clock::today()));
    if (row < m_model->rowCount()) {
        const int column = std::max(0, m_grid->currentIndex().column());
        m_grid->selectionModel()->setCurrentIndex(m_model->index(row, column), QItemSelectionModel::NoUpdate);
        m_grid->scrollTo(m_model->index(row, column));
    }
    m_grid->setFocus(Qt::OtherFocusReason);
}

void PlanPage::togglePageMenu()
{
    m_popup->hide();
    if (!m_pageMenu->isHidden()) {
        m_pageMenu->clearSelection();
        m_pageMenu->hide();
        return;
    }
    m_pageMenu->popUp();
    // Laid out again, so that its item has its full size as soon as the menu shows.
    m_pageMenu->doItemsLayout();
}

bool PlanPage::closeMenuByBackKey()
{
    if (!m_popup->isVisible() && !m_pageMenu->isVisible())
        return false;
    hideMenus();
    return true;
}

// Hidden, not only closed while shown: a menu of a page that is not on screen must not reappear with it.
void PlanPage::hideMenus()
{
    m_pageMenu->hide();
    m_popup->hide();
}

void PlanPage::showCurrentRowOnKeyboardArrival(Qt::FocusReason reason)
{
    // Qt gives a grid reached by the keyboard a current cell but selects nothing, and the day's own paint
    // covers the style's mark of that cell: with no day selected, the row of the current cell (the first
    // day, when there is none) is selected, so that the keyboard's user sees where the arrows start.
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
        return;
    if (selectedRow() >= 0)
        return;
    const QModelIndex current = m_grid->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    if (!m_model->dateAt(row).isValid())
        return;
    m_grid->selectionModel()->setCurrentIndex(m_model->index(row, std::max(0, current.column())),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
