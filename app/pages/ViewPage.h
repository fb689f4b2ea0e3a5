#pragma once

// Page 3: the month overview, one card per stored entry of the session's month.

#include "Page.h"

class OverviewModel;
class QLabel;
class QPainter;
class QTableView;
class QToolButton;

class ViewPage : public Page
{
    Q_OBJECT

public:
    explicit ViewPage(Session& session, QWidget* parent = nullptr);

    // Every entry fills the page for the session's month and gives the grid the keyboard.
    void enter() override;
    // The back key empties the cards; the rows stay until the next fill.
    void leaveByBackKey() override;

    // Empties and refills the page for the session's month.
    void showOverview();

private:
    void fitColumnToWidth();
    void paintCard(QPainter* painter, const QRect& bounds, int row);

    OverviewModel* m_cards = nullptr;
    QLabel* m_title = nullptr;
    QTableView* m_grid = nullptr;
    QToolButton* m_closeButton = nullptr;
    QToolButton* m_currentMonthButton = nullptr;
};
