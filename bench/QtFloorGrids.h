#pragma once

// The Qt-only floors of the month grids: a table view set up like the page's grid, refilled from cells
// prepared in memory (texts, colours, alignment) and drawn by Qt's own item painting. No database, no
// program model and no painting routine of the program take part.

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <memory>
#include <vector>

class OverviewModel;
class QTableView;
struct PlanSetup;

struct ReadyCell
{
    QString text;
    // Invalid colours leave Qt's own.
    QColor foreground;
    QColor background;
    Qt::Alignment alignment = Qt::AlignLeading | Qt::AlignVCenter;
};
using ReadyRows = std::vector<std::vector<ReadyCell>>;

class ReadyCellsModel : public QAbstractTableModel
{
public:
    ReadyCellsModel(QStringList headers, int columns);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // One reset for all rows, as the program's models do when they take a month.
    void setRows(const ReadyRows& rows);

private:
    QStringList m_headers;
    int m_columns;
    ReadyRows m_rows;
};

// A window of the real grid's size holding a table view with its fonts, header, row height, lines,
// column widths and selection behaviour, over model.
std::unique_ptr<QTableView> lookalikeGrid(const QTableView& real, ReadyCellsModel* model);

// What the plan grid shows for the month in its model: the texts, weekend background and Sunday, holiday
// and today colours in the day column, identifier fills, holiday names in empty remarks.
ReadyRows planCells(const QAbstractItemModel& plan, const PlanSetup& setup);

// The overview's cards as cells of several lines: the card's lines (with the holiday name for a day without
// a remark), the weekend background and the colour of the date line.
ReadyRows overviewCells(const OverviewModel& cards, const PlanSetup& setup);
