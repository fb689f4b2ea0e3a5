#pragma once

// Page 1: the month plan, one grid row per day of the cursor month, with the pop-up of the day operations,
// the page menu with the export, and the pointer, gesture and key input on the grid.

#include "Page.h"
#include "app/widgets/CellTextWidth.h"
#include "core/AbsenceRange.h"
#include "storage/PlanEntries.h"

#include <QDate>
#include <functional>
#include <optional>

class MenuList;
class MonthToolBar;
class QAction;
class QKeyEvent;
class QModelIndex;
class PlanMonthModel;
enum class PlanColumn;
class QLabel;
class QPainter;
class QTableView;
class QToolButton;
class RightBottomAnchor;
class StampActions;
struct MonthSheet;

class PlanPage : public Page
{
    Q_OBJECT

public:
    explicit PlanPage(Session& session, QWidget* parent = nullptr);

    // Every entry rebuilds the month from the database, hides both menus and gives the grid the keyboard.
    void enter() override;
    // The back key hides both menus and empties the grid.
    void leaveByBackKey() override;
    // The back key closes the pop-up or the page menu when one is open.
    bool closeMenuByBackKey() override;

    // Rebuilds the title and the grid for the cursor month from the database; a year outside the calendar
    // keeps what the page showed.
    void showMonth();
    // Reads the cursor month, asks for a file name and writes the month to it as the grid shows it; true when the
    // file was written. With showMessages the outcome is reported. A month that cannot be read or a file that
    // cannot be written raises std::runtime_error.
    bool exportCsv(bool showMessages);

    // Selects the day's row when the day belongs to the shown month.
    void selectDay(const QDate& day);

public slots:
    // Shows the day's entry as stored now, when the day belongs to the shown month: after the editor saved it,
    // and after each change of a day is done, undone or redone. A day of another month is read when that month
    // is shown.
    void showSavedEntry(const QDate& day);

signals:
    // The day editor is to open this day.
    void editDayRequested(const QDate& day);

protected:
    // Gesture identifiers as the platform reports them.
    static constexpr int GestureLongTap = 264;
    static constexpr int GestureDoubleTap = 265;
    // A long tap arms the pop-up for the next release on the grid; a double tap opens the day editor.
    void handleGesture(int gestureId);

private:
    // The plan's operations as actions; the buttons, both menus and the keys trigger them.
    void createActions();
    QAction* makeAction(const QString& text, std::function<void()> run);
    // A key the grid receives triggers the grid's action whose shortcut key it is.
    void triggerByKey(const QKeyEvent* event);
    // "Rückgängig" and "Wiederherstellen" of the session's undo stack, enabled as the stack allows, with the
    // change they would undo or redo in their tooltips.
    void createUndoActions();
    void createMenus();
    // Sizes the page menu to its items; it grows upwards and to the left from above the bottom tool bar.
    void fitPageMenu();
    void hookGrid();

    bool loadMonth(const QDate& first);
    // Fills month with the month starting at first as the database holds it now: the export and the sheet write
    // what is stored, never a grid that failed to load or has changed since. A row that cannot be read stays
    // empty, as the grid shows it. Throws std::runtime_error with a German message when the month's select
    // fails (another program holds the lock); then nothing may be written.
    void readMonthToWrite(PlanMonthModel& month, const QDate& first) const;
    void clearGrid();
    void fitColumnsToWidth();
    // The width the column's widest text of the month needs.
    int widestText(PlanColumn column);
    void paintDayCell(QPainter* painter, int columnIndex, const QRect& bounds, int row);
    // Whether paintDayCell covers the cell whole and writes its text itself.
    bool paintsDayCellText(const QModelIndex& index) const;
    void paintCurrentRowMark(QPainter* painter, int columnIndex, const QRect& bounds, int row);

    // The selected row, or -1 when no row is selected.
    int selectedRow() const;
    // The one enabling rule, run on every change of the grid's selection: edit, copy and delete are enabled
    // exactly while a row is selected, paste while a row is selected and a day has been copied.
    void updateActions();
    // Runs on a press on the title, the tool bars' buttons (but the menu button) and the bottom tool bar.
    void hideMenus();

    void editOnDoubleClick();
    // Points relative to the grid's top-left corner.
    void handleGridPress(Qt::MouseButton button, const QPointF& point);
    void handleGridRelease(Qt::MouseButton button, const QPointF& point);
    // Shows the pop-up with its top-left corner at a point of the page, kept inside the window.
    void popUpAt(const QPointF& point);
    // The Menu key and Shift+F10: the pop-up below the selected row's current cell.
    void popUpAtSelectedCell();
    // After "Heute": today's row selected in the current month.
    void selectToday();
    // The grid takes the keyboard on the selected day; with none, on today's row or else on the first day.
    void focusSelectedDay();
    // The grid reached by the keyboard with no day selected selects the row of its current cell.
    void showCurrentRowOnKeyboardArrival(Qt::FocusReason reason);
    void togglePageMenu();

    // Copy, paste and delete start from the day's entry as stored now, never from the grid, which may show
    // a month that failed to load or has changed since. Reads it (into entry, where given); false, with the
    // message shown, when it cannot be read (a lock, a value this program cannot read): the operation then
    // ends there, and nothing is copied or written.
    bool readStoredDay(const QDate& day, std::optional<PlanDayEntry>* entry = nullptr);
    void editSelectedDay();
    void copySelectedDay();
    void pasteIntoSelectedDay();
    void deleteSelectedDay();
    void writeCsv(const PlanMonthModel& month, const QString& fileName);

    // "Urlaub eintragen…": asks for a range and its kind, opening on the selected day (or today), and asks again
    // after naming what is wrong with the answer.
    void enterAbsenceRange();
    // Writes the absence on the range's days with a target that hold no entry, in one undo step, and names the
    // days it left as they were.
    void enterAbsence(const AbsenceRange& range);

    // The page menu's "Drucken…", "Als PDF speichern…" and "Als Tabelle speichern…".
    void createPrintItems();
    // The sheet of the month the grid shows, its days and the report's counts read now.
    MonthSheet planMonthSheet() const;
    // Opens the print preview of the shown month.
    void printMonth();
    // Asks for a file name and writes the shown month's sheet there as PDF, then names the written file; true
    // when it was written. A file that cannot be written raises std::runtime_error and leaves no file behind.
    bool saveMonthAsPdf();
    // The same with the shown month as a spreadsheet (.xlsx).
    bool saveMonthAsSpreadsheet();

    // "Monat abschließen", "Monat wieder öffnen" and "Prüfen…" in the page menu, below the PDF.
    void createClosingActions();
    void createClosingItems();
    // Enables closing while the shown month is open, opening while it is closed.
    void updateClosingActions();
    // Asks once, then closes the shown month: its sheet written as PDF into the documents folder, its digest kept.
    void closeShownMonth();
    // Asks for the reason, then opens the shown month again.
    void reopenShownMonth();
    // Asks for a PDF file and says whether it is the file of a closed month, unchanged.
    void checkClosedMonthFile();

    PlanMonthModel* m_model = nullptr;

    MonthToolBar* m_monthBar = nullptr;
    QLabel* m_title = nullptr;
    QToolButton* m_previousButton = nullptr;
    QToolButton* m_nextButton = nullptr;
    QTableView* m_grid = nullptr;
    // The widths of the texts the grid has shown, for fitting its columns to a new month.
    std::optional<CellTextWidths> m_textWidths;
    QWidget* m_bottomBar = nullptr;
    QToolButton* m_closeButton = nullptr;
    QToolButton* m_editButton = nullptr;
    QToolButton* m_deleteButton = nullptr;
    QToolButton* m_currentMonthButton = nullptr;
    QToolButton* m_menuButton = nullptr;
    QToolButton* m_comeInButton = nullptr;
    QToolButton* m_goOutButton = nullptr;

    QAction* m_editAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_pasteAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_exportAction = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_pdfAction = nullptr;
    QAction* m_spreadsheetAction = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_popupAction = nullptr;
    QAction* m_absenceAction = nullptr;
    // "Änderungen": the change log of the months.
    QAction* m_changeLogAction = nullptr;
    QAction* m_closeMonthAction = nullptr;
    QAction* m_reopenMonthAction = nullptr;
    QAction* m_checkFileAction = nullptr;
    StampActions* m_stamps = nullptr;

    MenuList* m_popup = nullptr;
    MenuList* m_pageMenu = nullptr;
    RightBottomAnchor* m_menuAnchor = nullptr;

    bool m_longTapArmed = false;
    // The last press on the grid came from a touch screen: only then is a long tap a touch's.
    bool m_pressedByTouch = false;
    // The copied day, none before the first copy; it lives as long as the page, across months. Its date is never
    // used.
    std::optional<PlanDayEntry> m_copiedEntry;
};
