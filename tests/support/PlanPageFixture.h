#pragma once

// The month plan page in a window of the program's size, on a fresh session.

#include "TestSession.h"
#include "app/models/PlanMonthModel.h"
#include "app/pages/PlanPage.h"

#include <QTableView>

struct PlanPageFixture
{
    PlanPageFixture() : session(f.open()), page(session)
    {
        page.resize(774, 563);
        page.show();
        grid = child<QTableView>(&page, "StringGrid_Plan");
        model = qobject_cast<PlanMonthModel*>(grid->model());
        if (!model)
            qFatal("the plan grid shows no PlanMonthModel");
    }

    // Moves the month cursor and enters the page, as the window does when the plan is opened.
    void showMonth(int year, int month)
    {
        session.setMonth(year, month);
        page.enter();
    }

    // The text a cell of the grid shows.
    QString cell(int col, int row) const { return model->index(row, col).data().toString(); }

    // The row the grid has selected, or -1.
    int selectedRow() const
    {
        const QModelIndexList selected = grid->selectionModel()->selectedIndexes();
        return selected.isEmpty() ? -1 : selected.first().row();
    }

    TestSession f;
    Session& session;
    PlanPage page;
    QTableView* grid = nullptr;
    PlanMonthModel* model = nullptr;
};
