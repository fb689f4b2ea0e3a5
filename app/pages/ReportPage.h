#pragma once

// Page 4: the month and year report, sixteen fixed rows with coloured badges.

#include "Page.h"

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

    // Every entry fills the page for the session's month.
    void enter() override { ShowReport(); }
    // The back key empties the rows; their badges stay.
    void leaveByBackKey() override;

    // Empties and refills the page for the session's month and its year.
    void ShowReport();

private:
    void clearRows();
    void StringGrid_ReportResize();
    void StringGrid_ReportDrawColumnCell(QPainter* Canvas, const QRect& Bounds, int Row);

    // The sixteen row texts; the rows and their badges never change.
    QStringListModel* m_rows = nullptr;
    QLabel* LabelReportTitle = nullptr;
    QTableView* StringGrid_Report = nullptr;
    QToolButton* ButtonReportClose = nullptr;
    QToolButton* ButtonReportNow = nullptr;
};
