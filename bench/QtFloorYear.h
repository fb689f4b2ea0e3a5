#pragma once

// The Qt-only floor of the year page: its calendar and figures tables as look-alike table views, refilled from
// cells prepared in memory and drawn by Qt's own item painting.

#include "QtFloorGrids.h"

#include <QWidget>

// What the year calendar shows: the identifiers, the fill of each day (identifier colour or weekend shade) and
// the colour of its letter; days a month lacks in grey.
ReadyRows yearCalendarCells(const QAbstractItemModel& calendar);
// The figures table's texts, right-aligned.
ReadyRows yearFigureCells(const QAbstractItemModel& figures);

// A window holding the two look-alike tables one above the other, sized as the real ones.
class YearFloorWindow : public QWidget
{
public:
    YearFloorWindow(const QTableView& calendar, const QTableView& figures);

    // Refills both tables and repaints the window at once.
    void refill(const ReadyRows& calendar, const ReadyRows& figures);

private:
    ReadyCellsModel m_calendarModel;
    ReadyCellsModel m_figuresModel;
    std::unique_ptr<QTableView> m_calendar;
    std::unique_ptr<QTableView> m_figures;
};
