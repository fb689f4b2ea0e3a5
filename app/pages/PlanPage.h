#pragma once

// Page 1: the month plan, one grid row per day of the cursor month, with the pop-up of the day operations,
// the page menu with the export, and the pointer, gesture and key input on the grid.

#include "Page.h"
#include "PlanEntries.h"

#include <QDate>
#include <functional>

class MenuList;
class QAction;
class QKeyEvent;
class PlanMonthModel;
class QLabel;
class QPainter;
class QTableView;
class QToolButton;
class RightBottomAnchor;
struct MonthSheet;

class PlanPage : public Page
{
    Q_OBJECT

public:
    explicit PlanPage(Session& session, QWidget* parent = nullptr);

    // Every entry rebuilds the month from the database and hides both menus.
    void enter() override;
    // The back key hides both menus and empties the grid.
    void leaveByBackKey() override;

    // Rebuilds the title and the grid for the cursor month from the database; a year outside the calendar
    // keeps what the page showed.
    void ShowPlanMonth();
    // Asks for a file name and writes the grid to it; true when the file was written. With ShowMessages the
    // outcome is reported. A file that cannot be written raises std::runtime_error.
    bool ExportPlan(bool ShowMessages);

public slots:
    // Shows the day's entry as stored now, when the day belongs to the shown month.
    void showSavedEntry(const QDate& day);

signals:
    // The day editor is to open this day.
    void editDayRequested(const QDate& day);

protected:
    // Gesture identifiers as the platform reports them.
    static constexpr int GestureLongTap = 264;
    static constexpr int GestureDoubleTap = 265;
    // A long tap arms the pop-up for the next release on the grid; a double tap opens the day editor.
    void StringGrid_PlanGesture(int GestureID);

private:
    // The plan's operations as actions; the buttons, both menus and the keys trigger them.
    void createActions();
    QAction* makeAction(const QString& text, std::function<void()> run);
    // A key the grid receives triggers the grid's action whose shortcut key it is.
    void triggerByKey(const QKeyEvent* event);
    void createMenus();
    void hookGrid();

    bool LoadPlanEntries(const QDate& first);
    void ClearGrid();
    void StringGrid_PlanResize();
    void StringGrid_PlanDrawColumnCell(QPainter* Canvas, int Column, const QRect& Bounds, int Row);

    // The selected row, or -1 when no row is selected.
    int selectedPlanRow() const;
    // The one enabling rule, run on every change of the grid's selection: edit, copy, paste and delete are
    // enabled exactly while a row is selected.
    void updateActions();
    // Runs on a press on the title, the tool bars' buttons (but the menu button) and the bottom tool bar.
    void hideMenus();

    void StringGrid_PlanDblClick();
    // Points relative to the grid's top-left corner.
    void StringGrid_PlanMouseDown(Qt::MouseButton Button, const QPointF& point);
    void StringGrid_PlanMouseUp(Qt::MouseButton Button, const QPointF& point);
    void btnMenuClick();

    // Copy, paste and delete start from the day's entry as stored now, never from the grid, which may show
    // a month that failed to load or has changed since. Reads it (into entry, where given); false, with the
    // message shown, when it cannot be read (a lock, a value this program cannot read): the operation then
    // ends there, and nothing is copied or written.
    bool readStoredDay(const QDate& day, std::optional<PlanDayEntry>* entry = nullptr);
    void EditPlanEntry();
    void CopyPlanEntry();
    void PastePlanEntry();
    void DeletePlanEntry();
    void WritePlanCsv(const QString& fileName);

    // The page menu's "Drucken…" and "Als PDF speichern…".
    void createPrintItems();
    // The sheet of the month the grid shows, with the report's counts read now.
    MonthSheet planMonthSheet() const;
    // Opens the print preview of the shown month.
    void PrintPlan();
    // Asks for a file name and writes the shown month's sheet there as PDF, then names the written file; true
    // when it was written. A file that cannot be written raises std::runtime_error and leaves no file behind.
    bool SavePlanPdf();

    PlanMonthModel* m_model = nullptr;

    QLabel* LabelPlan = nullptr;
    QToolButton* btnPlanPrev = nullptr;
    QToolButton* btnPlanNext = nullptr;
    QTableView* StringGrid_Plan = nullptr;
    QWidget* ToolBar_Plan_Bottom = nullptr;
    QToolButton* btnPlanClose = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* btnPlanNow = nullptr;
    QToolButton* btnMenu = nullptr;

    QAction* m_editAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_pasteAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_exportAction = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_pdfAction = nullptr;

    MenuList* lbPlanPopup = nullptr;
    MenuList* lbPlanMenu = nullptr;
    RightBottomAnchor* FPlanMenuAnchor = nullptr;

    bool FIsLongTap = false;
    // The last press on the grid came from a touch screen: only then is a long tap a touch's.
    bool m_pressedByTouch = false;
    // The copied day; it lives as long as the page, across months. Its date is never used.
    PlanDayEntry FPlanCopyData;
};
