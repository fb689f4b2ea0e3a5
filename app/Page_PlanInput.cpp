// Menus and pointer, gesture and key input on the month plan.

#include "Unit_Dienstbogen.h"

#include "EventHook.h"
#include "KeyCodes.h"
#include "MenuItemDelegate.h"
#include "RightBottomAnchor.h"
#include "ToolBar.h"

#include <QGestureEvent>
#include <QGraphicsDropShadowEffect>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QtMath>
#include <memory>

namespace {

// The plan page at its design size; the menus keep their design distances to its right and bottom edges.
constexpr QSize PlanPageDesignSize(774, 563);
// The pop-up keeps this distance above the bottom of the window.
constexpr int PopupBottomMargin = 30;

// The menu is a hidden child of the page and no window of its own. It is therefore clipped to the
// page, needs raise() to lie above the grid, and does not close by itself on a press elsewhere;
// the press hooks on the grid and the tool-bar controls hide it.
QListWidget* makeMenu(QWidget* page, const QString& name, const QRect& designGeometry)
{
    auto* box = new QListWidget(page);
    box->setObjectName(name);
    box->setGeometry(designGeometry);
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid keeps the keyboard while a menu is open.
    box->setFocusPolicy(Qt::NoFocus);
    MenuItemDelegate::install(box);
    // A shadow three pixels away towards the lower right, soft and 60 per cent black.
    auto* shadow = new QGraphicsDropShadowEffect(box);
    // 3 * 0.7071 is about 2.12 on each axis, and the diagonal of the two is 3 again.
    shadow->setOffset(3 * M_SQRT1_2, 3 * M_SQRT1_2);
    shadow->setBlurRadius(8);
    // An alpha of 153 out of 255 is 0.6.
    shadow->setColor(QColor(0, 0, 0, 153));
    box->setGraphicsEffect(shadow);
    box->hide();
    return box;
}

// The constructor appends the item to the list, which then owns it, so the order of the calls is
// the order on screen. The box needs its geometry first because the item takes its width.
QListWidgetItem* addMenuItem(QListWidget* box, const QString& text, int height)
{
    auto* item = new QListWidgetItem(text, box);
    item->setFont(arialFont(14));
    item->setSizeHint(QSize(box->width(), height));
    return item;
}

// Changes the one flag and leaves the others. hookMenuItems tests the same flag, so a disabled
// item runs neither callback.
void setItemEnabled(QListWidgetItem* item, bool enabled)
{
    item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
}

// A click on an item (left button pressed and released on the same enabled item) runs onClick; then every
// release of any button on an enabled item runs onMouseUp for it.
void hookMenuItems(QListWidget* box, std::function<void()> onClick, std::function<void(QListWidgetItem*)> onMouseUp)
{
    // The press and the release arrive as two calls of the hook. The shared pointer keeps the
    // pressed item between them and stays the same one when the callback is copied.
    auto pressed = std::make_shared<QListWidgetItem*>(nullptr);
    EventHookGlobal::install(box->viewport(), [box, pressed, onClick, onMouseUp](QEvent* event) {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The hook sits on the viewport, so the position is already in the coordinates itemAt
        // expects. Beside the items it returns null.
        QListWidgetItem* item = box->itemAt(mouse->position().toPoint());
        if (event->type() == QEvent::MouseButtonPress) {
            *pressed = mouse->button() == Qt::LeftButton ? item : nullptr;
            return false;
        }
        // A press on "Kopieren" released on "Löschen" is no click, yet onMouseUp still runs for
        // "Löschen". Null compared with null also gives true here, which is why the item is tested
        // before anything runs.
        const bool click = mouse->button() == Qt::LeftButton && item == *pressed;
        *pressed = nullptr;
        if (item && item->flags().testFlag(Qt::ItemIsEnabled)) {
            if (click)
                onClick();
            onMouseUp(item);
        }
        return false;
    });
}

} // namespace

// The grid and the buttons must exist before this runs, since the hooks are installed on them
// directly.
void TForm_Dienstbogen::createPlanInput()
{
    // Four items of 38 make 152, which fits the height of 153 without scrolling. The position is
    // only a start value: StringGrid_PlanMouseUp places the pop-up anew each time it opens.
    lbPlanPopup = makeMenu(TabItem_Plan, QStringLiteral("lbPlanPopup"), QRect(349, 28, 114, 153));
    lbPlanPopupEdit = addMenuItem(lbPlanPopup, QStringLiteral("Bearbeiten"), 38);
    lbPlanPopupCopy = addMenuItem(lbPlanPopup, QStringLiteral("Kopieren"), 38);
    lbPlanPopupPaste = addMenuItem(lbPlanPopup, QStringLiteral("Einfügen"), 38);
    lbPlanPopupDelete = addMenuItem(lbPlanPopup, QStringLiteral("Löschen"), 38);
    // The right edge is at 646 + 121 = 767 and the bottom at 460 + 44 = 504, which leaves 7 pixels
    // to the right and 59 below on the 774 x 563 page.
    lbPlanMenu = makeMenu(TabItem_Plan, QStringLiteral("lbPlanMenu"), QRect(646, 460, 121, 44));
    lbPlanMenuExport = addMenuItem(lbPlanMenu, QStringLiteral("Exportieren"), 44);

    FPlanMenuAnchor = new RightBottomAnchor(TabItem_Plan, PlanPageDesignSize);
    FPlanMenuAnchor->add(lbPlanPopup);
    FPlanMenuAnchor->add(lbPlanMenu);

    // The click callback is the same for all four items and only hides the pop-up. The action is
    // chosen by the item under the release, and it starts after the hiding.
    hookMenuItems(
        lbPlanPopup, [this] { lbPlanPopupCopyClick(lbPlanPopup); },
        [this](QListWidgetItem* item) {
            if (item == lbPlanPopupEdit)
                lbPlanPopupEditMouseUp(lbPlanPopup);
            else if (item == lbPlanPopupCopy)
                lbPlanPopupCopyMouseUp(lbPlanPopup);
            else if (item == lbPlanPopupPaste)
                lbPlanPopupPasteMouseUp(lbPlanPopup);
            else if (item == lbPlanPopupDelete)
                lbPlanPopupDeleteMouseUp(lbPlanPopup);
        });
    hookMenuItems(
        lbPlanMenu, [this] { lbPlanMenuExportClick(lbPlanMenu); },
        [this](QListWidgetItem*) { lbPlanMenuExportMouseUp(lbPlanMenu); });

    hookPlanGrid();

    onClick(btnEdit, [this] { btnEditClick(btnEdit); });
    onClick(btnDelete, [this] { btnDeleteClick(btnDelete); });
    onClick(btnMenu, [this] { btnMenuClick(btnMenu); });
    // btnMenu is left out on purpose of its toggle: if its press hid the menu, the click that
    // follows would find it hidden and show it again.
    for (QWidget* control :
         {static_cast<QWidget*>(LabelPlan), static_cast<QWidget*>(btnPlanPrev), static_cast<QWidget*>(btnPlanNext),
          ToolBar_Plan_Bottom, static_cast<QWidget*>(btnPlanClose), static_cast<QWidget*>(btnEdit),
          static_cast<QWidget*>(btnDelete), static_cast<QWidget*>(btnPlanNow)})
        hidePlanMenusOnPress(control);
}

// Hides the menus on the press already, before the control's own click runs. The hook returns
// false, so the control still gets the press.
void TForm_Dienstbogen::hidePlanMenusOnPress(QWidget* control)
{
    EventHookGlobal::install(control, [this, control](QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress)
            LabelPlanMouseDown(control);
        return false;
    });
}

void TForm_Dienstbogen::hookPlanGrid()
{
    QWidget* viewport = StringGrid_Plan->viewport();
    // Without the grab the viewport receives no gesture events. The header does not grab it, so a
    // long tap counts on the rows only.
    viewport->grabGesture(Qt::TapAndHoldGesture);

    // The header belongs to the grid as well: its presses and releases count as the grid's.
    for (QWidget* surface : {viewport, StringGrid_Plan->horizontalHeader()->viewport()}) {
        EventHookGlobal::install(surface, [this, surface](QEvent* event) {
            const QEvent::Type type = event->type();
            if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                type == QEvent::MouseButtonRelease) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                // Header and viewport have different origins. Mapping both to the grid gives the
                // handlers one coordinate system.
                const QPointF point = surface->mapTo(StringGrid_Plan, mouse->position());
                if (type == QEvent::MouseButtonRelease) {
                    StringGrid_PlanMouseUp(StringGrid_Plan, mouse->button(), mouse->modifiers(), point.x(), point.y());
                } else {
                    // Qt reports the second press of a double click as the double click itself.
                    StringGrid_PlanMouseDown(StringGrid_Plan, mouse->button(), mouse->modifiers(), point.x(),
                                             point.y());
                    // The press handler has already run at this point, so the menus are hidden
                    // before the entry is opened.
                    if (type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton)
                        StringGrid_PlanDblClick(StringGrid_Plan);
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
                // Accepted in every state, so that the finished gesture is delivered too.
                gestures->accept(tapAndHold);
                // The finished gesture only sets FIsLongTap; the release that follows opens the
                // pop-up.
                if (tapAndHold->state() == Qt::GestureFinished) {
                    bool handled = false;
                    StringGrid_PlanGesture(StringGrid_Plan, GestureLongTap, handled);
                }
                return true;
            }
            return false;
        });
    }

    // Keys go to the table itself, not to its viewport, hence a hook of its own. It returns false,
    // so the table still handles keys such as the arrows.
    EventHookGlobal::install(StringGrid_Plan, [this](QEvent* event) {
        if (event->type() == QEvent::KeyPress) {
            const auto* keyEvent = static_cast<QKeyEvent*>(event);
            // The handler takes key and character by reference, so they need local variables; a
            // change to them would not reach the event.
            quint16 key = virtualKey(keyEvent);
            QChar character = keyChar(keyEvent);
            StringGrid_PlanKeyDown(StringGrid_Plan, key, character, keyEvent->modifiers());
        }
        return false;
    });
}

void TForm_Dienstbogen::StringGrid_PlanDblClick(QObject*)
{
    EditPlanEntry();
}

void TForm_Dienstbogen::StringGrid_PlanGesture(QObject*, int GestureID, bool&)
{
    if (GestureID == GestureLongTap)
        FIsLongTap = true;
    else if (GestureID == GestureDoubleTap)
        EditPlanEntry();
}

void TForm_Dienstbogen::StringGrid_PlanKeyDown(QObject*, quint16& Key, QChar&, Qt::KeyboardModifiers)
{
    if (Key == KeyCodes::Enter)
        EditPlanEntry();
    else if (Key == KeyCodes::Delete)
        DeletePlanEntry();
}

// Any press closes both menus. A right press also selects the row under the pointer, so that the
// pop-up opened by the release acts on that row.
void TForm_Dienstbogen::StringGrid_PlanMouseDown(QObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, double X,
                                                 double Y)
{
    lbPlanMenu->hide();
    lbPlanPopup->hide();
    if (Button != Qt::RightButton)
        return;
    // The header row and the space below the last row hold no day: the selection then stays.
    QWidget* viewport = StringGrid_Plan->viewport();
    // The point comes in grid coordinates while rowAt counts from the viewport. A press in the
    // header gives a negative y and stops at the next test; in a scrolled grid it could otherwise
    // match a row above the visible part.
    const QPoint point = viewport->mapFrom(StringGrid_Plan, QPointF(X, Y)).toPoint();
    if (!viewport->rect().contains(point))
        return;
    // rowAt returns -1 below the last row.
    if (const int row = StringGrid_Plan->rowAt(point.y()); row >= 0)
        StringGrid_Plan->selectRow(row);
}

// Opens the pop-up for a right-button release or for the release that ends a long tap; other
// releases return at once.
void TForm_Dienstbogen::StringGrid_PlanMouseUp(QObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, double X,
                                               double Y)
{
    if (!FIsLongTap && Button != Qt::RightButton)
        return;
    // Cleared here, or the next plain left release would open the pop-up as well.
    FIsLongTap = false;

    // Read only now because the right press may just have changed the selection. "Bearbeiten" and
    // "Löschen" stay enabled without a row.
    const bool rowSelected = selectedPlanRow() >= 0;
    setItemEnabled(lbPlanPopupCopy, rowSelected);
    setItemEnabled(lbPlanPopupPaste, rowSelected);

    // The point stays in grid coordinates and is used on the page as it is; only the window's whole size
    // (frame included) limits it.
    const int width = frameGeometry().width();
    const int height = frameGeometry().height();
    // With a window of 800 x 600 and the point (750, 500), 750 + 114 exceeds 800 and x becomes
    // 686; 500 + 153 exceeds 570 and y becomes 417. The upper limits come last, so they win over
    // zero if the window is smaller than the pop-up.
    double x = std::max(0.0, X);
    double y = std::max(0.0, Y);
    if (x + lbPlanPopup->width() > width)
        x = width - lbPlanPopup->width();
    if (y + lbPlanPopup->height() > height - PopupBottomMargin)
        y = height - PopupBottomMargin - lbPlanPopup->height();
    FPlanMenuAnchor->place(lbPlanPopup, QPoint(qFloor(x), qFloor(y)));

    // Removes the mark left on the item chosen last time.
    lbPlanPopup->clearSelection();
    lbPlanPopup->raise();
    lbPlanPopup->show();
}

void TForm_Dienstbogen::btnEditClick(QObject*)
{
    EditPlanEntry();
}

void TForm_Dienstbogen::btnDeleteClick(QObject*)
{
    DeletePlanEntry();
}

// Closes the pop-up first, so that the two menus are not open together, then toggles the export
// menu. isHidden is read again after the toggle, so raising and layout happen only when the menu
// has just opened.
void TForm_Dienstbogen::btnMenuClick(QObject*)
{
    lbPlanPopup->hide();
    lbPlanMenu->clearSelection();
    lbPlanMenu->setVisible(lbPlanMenu->isHidden());
    if (!lbPlanMenu->isHidden()) {
        lbPlanMenu->raise();
        lbPlanMenu->doItemsLayout();
    }
}

// Shared by all controls given to hidePlanMenusOnPress, not just the label.
void TForm_Dienstbogen::LabelPlanMouseDown(QObject*)
{
    lbPlanMenu->hide();
    lbPlanPopup->hide();
}

// Runs for a click on any enabled item of the pop-up, before that item's mouse-up handler.
void TForm_Dienstbogen::lbPlanPopupCopyClick(QObject*)
{
    lbPlanPopup->hide();
}

void TForm_Dienstbogen::lbPlanPopupEditMouseUp(QObject*)
{
    EditPlanEntry();
}

void TForm_Dienstbogen::lbPlanPopupCopyMouseUp(QObject*)
{
    CopyPlanEntry();
}

void TForm_Dienstbogen::lbPlanPopupPasteMouseUp(QObject*)
{
    PastePlanEntry();
}

void TForm_Dienstbogen::lbPlanPopupDeleteMouseUp(QObject*)
{
    DeletePlanEntry();
}

// Hides the menu before lbPlanMenuExportMouseUp starts the export from the same release.
void TForm_Dienstbogen::lbPlanMenuExportClick(QObject*)
{
    lbPlanMenu->hide();
}

void TForm_Dienstbogen::lbPlanMenuExportMouseUp(QObject*)
{
    ExportPlan(true);
}
