/*
 * Prepares the year page's two tables as plain cells and shows them in a window that uses none of
 * the page's models while drawing. The two cell functions read the models once; refill then hands
 * their results to the window's own models and paints. Sizes and headers are copied at
 * construction and do not follow later changes of the real tables.
 */
#include "QtFloorYear.h"

#include "app/models/YearCalendarModel.h"
#include "calendar/DayLook.h"
#include "core/PlanColors.h"

#include <QTableView>

ReadyRows yearCalendarCells(const QAbstractItemModel& calendar)
{
    ReadyRows rows(size_t(calendar.rowCount()), std::vector<ReadyCell>(size_t(calendar.columnCount())));
    for (int row = 0; row < calendar.rowCount(); ++row) {
        for (int col = 0; col < calendar.columnCount(); ++col) {
            const QModelIndex index = calendar.index(row, col);
            ReadyCell& cell = rows[size_t(row)][size_t(col)];
            cell.alignment = Qt::AlignCenter;
            // A position without a valid date, such as 30 February, keeps an empty text and Qt's
            // text colour.
            if (!index.data(YearCalendarModel::DateRole).toDate().isValid()) {
                cell.background = QColor(0xB4, 0xB4, 0xB4);
                continue;
            }
            const DayLook look = index.data(YearCalendarModel::DayLookRole).value<DayLook>();
            cell.text = index.data().toString();
            // An identifier's colour replaces the weekend shade instead of mixing with it.
            cell.background = QColor::fromRgba(look.identifierColoured() ? look.identifierFill : look.background);
            cell.foreground = QColor::fromRgba(look.dayText);
        }
    }
    return rows;
}

ReadyRows yearFigureCells(const QAbstractItemModel& figures)
{
    ReadyRows rows(size_t(figures.rowCount()), std::vector<ReadyCell>(size_t(figures.columnCount())));
    for (int row = 0; row < figures.rowCount(); ++row)
        for (int col = 0; col < figures.columnCount(); ++col) {
            ReadyCell& cell = rows[size_t(row)][size_t(col)];
            cell.text = figures.index(row, col).data().toString();
            // The colours stay invalid, so the palette's apply.
            cell.alignment = Qt::AlignRight | Qt::AlignVCenter;
        }
    return rows;
}

namespace {

QStringList headersOf(const QAbstractItemModel& model)
{
    QStringList headers;
    for (int col = 0; col < model.columnCount(); ++col)
        headers << model.headerData(col, Qt::Horizontal).toString();
    return headers;
}

} // namespace

// The models are declared before the views, so they exist when lookalikeGrid reads their columns
// and are destroyed after the views that point to them. Both real tables must already have a
// model.
YearFloorWindow::YearFloorWindow(const QTableView& calendar, const QTableView& figures)
    : m_calendarModel(headersOf(*calendar.model()), calendar.model()->columnCount()),
      m_figuresModel(headersOf(*figures.model()), figures.model()->columnCount()),
      m_calendar(lookalikeGrid(calendar, &m_calendarModel)), m_figures(lookalikeGrid(figures, &m_figuresModel))
{
    resize(calendar.width(), calendar.height() + figures.height());
    // Parented before the window is shown, the views appear together with it. As members they are
    // destroyed before the QWidget base, which then finds no children left to delete.
    m_calendar->setParent(this);
    m_figures->setParent(this);
    m_calendar->setGeometry(0, 0, calendar.width(), calendar.height());
    m_figures->setGeometry(0, calendar.height(), figures.width(), figures.height());
}

void YearFloorWindow::refill(const ReadyRows& calendar, const ReadyRows& figures)
{
    m_calendarModel.setRows(calendar);
    m_figuresModel.setRows(figures);
    // The resets merely schedule painting; repaint() draws before refill returns, so a caller
    // timing refill includes the drawing. It has no effect while the window is hidden.
    repaint();
}
