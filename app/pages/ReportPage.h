#pragma once

// Page 4: the month and year report, sixteen fixed rows with coloured badges, below the month's and the year's
// counts the working-time and vacation account when a work model exists, and below each the row of the
// working-time law for the month and for the year.

#include "Page.h"
#include "UnreadableAccountNotice.h"

#include "core/WorkAccount.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <vector>

struct ReportLines;
class QLabel;
class QPainter;
class QStringListModel;
class QTableView;
class QToolButton;

class ReportPage : public Page
{
    Q_OBJECT

public:
    explicit ReportPage(Session& session, QWidget* parent = nullptr);

    // Every entry fills the page for the session's month, names the account's unreadable rows once and gives the
    // grid the keyboard.
    void enter() override;
    // The back key empties the rows; their badges stay.
    void leaveByBackKey() override;

    // Empties and refills the page for the session's month and its year.
    void showReport();

private:
    void clearRows();
    // entriesOfYear: the account's entries of the shown year, as the report read them (readReportYear).
    void readAccountLines(ReportLines& lines, std::vector<AccountEntry> entriesOfYear);
    // The rows of the working-time law: the month's hints below the month's rows, the year's free Sundays after
    // the year's (counted from its work days the report read); none while "Arbeitszeitgesetz prüfen" is off.
    // Throws std::exception when a select fails.
    void addWorkingTimeLawLines(ReportLines& lines, const QDate& first, const QList<QDate>& workDaysOfYear);
    void showLines(const ReportLines& lines);
    void fitColumnToWidth();
    void paintReportRow(QPainter* painter, const QRect& bounds, int row);

    // The row texts: the sixteen counts, the account's rows when a model exists, and the working-time law's rows.
    // The back key empties them and leaves their badges.
    QStringListModel* m_rows = nullptr;
    QList<quint32> m_badges;
    int m_yearHeadingRow = 0;
    QLabel* m_title = nullptr;
    QTableView* m_grid = nullptr;
    QToolButton* m_closeButton = nullptr;
    QToolButton* m_currentMonthButton = nullptr;
    UnreadableAccountNotice m_unreadableNotice;
};
