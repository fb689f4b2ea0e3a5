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

    // Every entry fills the page for the session's month.
    void enter() override { ShowOverview(); }
    // The back key empties the cards; the rows stay until the next fill.
    void leaveByBackKey() override;

    // Empties and refills the page for the session's month.
    void ShowOverview();

private:
    void StringGrid_ViewResize();
    void StringGrid_ViewDrawColumnCell(QPainter* Canvas, const QRect& Bounds, int Row);

    OverviewModel* m_cards = nullptr;
    QLabel* LabelView = nullptr;
    QTableView* StringGrid_View = nullptr;
    QToolButton* ButtonViewClose = nullptr;
    QToolButton* ButtonViewNow = nullptr;
};
