#pragma once

// The year page "Jahresübersicht <Jahr>": a calendar of the year's days painted as the plan paints them, the
// figures of each month with their total, a chart of the hours, and the year on paper, as PDF and as a spreadsheet.

#include "Page.h"
#include "UnreadableAccountNotice.h"

#include <QDate>
#include <optional>

class QAction;
class WorkAccount;
struct PersonalDetails;
class QLabel;
class QPainter;
class QScrollArea;
class QTableView;
class QToolButton;
class YearCalendarModel;
class YearChart;
class YearFiguresModel;
struct PlanYearEntries;
struct YearSheet;

class YearPage : public Page
{
    Q_OBJECT

public:
    explicit YearPage(Session& session, QWidget* parent = nullptr);

    // Every entry shows the year of the session's month and gives the calendar the keyboard on today, or on the
    // first of the session's month in another year.
    void enter() override;

    // Reads and shows the year; a year outside 1 to 9999 keeps what the page shows.
    void showYear(int year);
    int year() const { return m_year; }

    // Opens the print preview of the shown year.
    void printYear();
    // Asks for a file name and writes the year's sheet there as PDF, then names the written file; true when it
    // was written. A file that cannot be written raises std::runtime_error and leaves no file behind.
    bool saveYearAsPdf();
    // The same with the year as a spreadsheet (.xlsx): its figures and a sheet for each month.
    bool saveYearAsSpreadsheet();

signals:
    // A day of the calendar was chosen: the month plan is to show it.
    void dayRequested(const QDate& day);

private:
    void createTopBar();
    void createContent();
    void createBottomBar();
    void createActions();
    QAction* makeAction(const QString& text, std::function<void()> run);
    void fitFiguresColumns();
    void paintDayCell(QPainter* painter, int column, const QRect& bounds, int row);
    void chooseDay(const QModelIndex& index);
    // The sheet of the shown year, read now. Throws std::runtime_error with a German message when the year cannot
    // be read; then nothing is printed or written.
    YearSheet yearSheet() const;
    // The shown year's days and figures and its account, read now, for a document to write. Throws
    // std::runtime_error with a German message when the year cannot be read; then nothing is written.
    void readYearToWrite(PlanYearEntries& read, std::optional<WorkAccount>& account, PersonalDetails& details) const;

    int m_year = 0;
    UnreadableAccountNotice m_unreadableNotice;
    YearCalendarModel* m_calendarModel = nullptr;
    YearFiguresModel* m_figuresModel = nullptr;

    QLabel* m_title = nullptr;
    QToolButton* m_previousButton = nullptr;
    QToolButton* m_nextButton = nullptr;
    QScrollArea* m_scrollBox = nullptr;
    QTableView* m_calendar = nullptr;
    QTableView* m_figures = nullptr;
    YearChart* m_chart = nullptr;
    QToolButton* m_closeButton = nullptr;
    QToolButton* m_currentYearButton = nullptr;
    QToolButton* m_printButton = nullptr;
    QToolButton* m_pdfButton = nullptr;
    QToolButton* m_spreadsheetButton = nullptr;

    QAction* m_previousAction = nullptr;
    QAction* m_nextAction = nullptr;
    QAction* m_currentYearAction = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_pdfAction = nullptr;
    QAction* m_spreadsheetAction = nullptr;
};
