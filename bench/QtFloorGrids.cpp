/*
 * Turns the contents of a month page into plain cells and lets a stock QTableView draw them.
 * planCells and overviewCells read the page's model and settle texts, colours and alignment
 * beforehand; setRows copies the result into a ReadyCellsModel, and the view from lookalikeGrid
 * paints it. A refill therefore costs the copy, the model reset and Qt's drawing, with no holiday
 * or colour lookup. The view does not own its model, which must outlive it.
 */
#include "QtFloorGrids.h"

#include "app/models/OverviewModel.h"
#include "app/models/PlanMonthModel.h"
#include "calendar/Holidays.h"
#include "core/Clock.h"
#include "core/PlanColors.h"
#include "core/PlanSetup.h"

#include <QHeaderView>
#include <QTableView>

ReadyCellsModel::ReadyCellsModel(QStringList headers, int columns) : m_headers(std::move(headers)), m_columns(columns)
{
}

int ReadyCellsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ReadyCellsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant ReadyCellsModel::data(const QModelIndex& index, int role) const
{
    // The column is checked against m_columns and not against the row's length, so rows given to
    // setRows need at least m_columns cells.
    if (!index.isValid() || size_t(index.row()) >= m_rows.size() || index.column() >= m_columns)
        return QVariant();
    const ReadyCell& cell = m_rows[size_t(index.row())][size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::ForegroundRole:
        // An empty QVariant makes Qt's delegate keep the palette's colour.
        return cell.foreground.isValid() ? QVariant(cell.foreground) : QVariant();
    case Qt::BackgroundRole:
        return cell.background.isValid() ? QVariant(cell.background) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(cell.alignment);
    default:
        return QVariant();
    }
}

QVariant ReadyCellsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Sections without a header text fall through to Qt's default, the section number counted from
    // 1: with an empty list, column 0 reads "1".
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ReadyCellsModel::setRows(const ReadyRows& rows)
{
    // The number of rows may differ from month to month, so views must drop their old indexes. The
    // column count stays as constructed.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

std::unique_ptr<QTableView> lookalikeGrid(const QTableView& real, ReadyCellsModel* model)
{
    auto grid = std::make_unique<QTableView>();
    // The model goes in first: the header has no sections without it, and the column widths and
    // hiding set at the end would have no effect.
    grid->setModel(model);
    grid->resize(real.size());
    grid->setFont(real.font());
    grid->setShowGrid(real.showGrid());
    grid->setWordWrap(real.wordWrap());
    grid->setSelectionBehavior(real.selectionBehavior());
    grid->setSelectionMode(real.selectionMode());
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setHorizontalScrollBarPolicy(real.horizontalScrollBarPolicy());
    grid->setVerticalScrollBarPolicy(real.verticalScrollBarPolicy());
    // isVisible() is true only while the parents are shown too, so the real grid must be on the
    // screen when it is copied.
    grid->verticalHeader()->setVisible(real.verticalHeader()->isVisible());
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(real.verticalHeader()->defaultSectionSize());
    grid->horizontalHeader()->setVisible(real.horizontalHeader()->isVisible());
    grid->horizontalHeader()->setFont(real.horizontalHeader()->font());
    grid->horizontalHeader()->setDefaultAlignment(real.horizontalHeader()->defaultAlignment());
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setMinimumSectionSize(0);
    for (int col = 0; col < model->columnCount(); ++col) {
        grid->setColumnWidth(col, real.columnWidth(col));
        grid->setColumnHidden(col, real.isColumnHidden(col));
    }
    return grid;
}

ReadyRows planCells(const QAbstractItemModel& plan, const PlanSetup& setup)
{
    const QColor weekendBackground = QColor::fromRgba(PlanColors::WeekendBackground);
    const QColor holidayText = QColor::fromRgba(PlanColors::HolidayText);
    ReadyRows rows(size_t(plan.rowCount()), std::vector<ReadyCell>(size_t(plan.columnCount())));
    for (int row = 0; row < plan.rowCount(); ++row) {
        std::vector<ReadyCell>& cells = rows[size_t(row)];
        for (int col = 0; col < plan.columnCount(); ++col)
            cells[size_t(col)].text = plan.index(row, col).data().toString();
        const QDate date = plan.index(row, 0).data(PlanMonthModel::DateRole).toDate();
        // With both settings off no day counts as a holiday, and one on a weekday keeps the normal
        // text colour.
        const bool holiday = (setup.ZeigeFeiertage || setup.FeiertagsNamen) && isHoliday(setup.Region, date);

        ReadyCell& day = cells[size_t(PlanColumn::Tag)];
        // Qt counts Monday as 1 and Sunday as 7, so this takes Saturday and Sunday; an invalid
        // date gives 0 and gets no shade.
        if (date.dayOfWeek() >= 6)
            day.background = weekendBackground;
        // Today outranks Sunday and holiday: a Sunday that is today has today's text colour on the
        // weekend background. A Saturday gets the background alone.
        if (date == Clock::today())
            day.foreground = QColor::fromRgba(PlanColors::TodayText);
        else if (date.dayOfWeek() == 7 || holiday)
            day.foreground = holidayText;

        ReadyCell& kennung = cells[size_t(PlanColumn::Kennung)];
        const quint32 fill = PlanColors::kennungColor(kennung.text);
        // Centring goes with the fill; an identifier without a colour keeps the default alignment.
        if (setup.KennFarben && fill != PlanColors::KennungNone) {
            kennung.background = QColor::fromRgba(fill);
            kennung.alignment = Qt::AlignCenter;
        }

        ReadyCell& remark = cells[size_t(PlanColumn::Bemerkung)];
        if (setup.FeiertagsNamen && remark.text.isEmpty() && holiday) {
            remark.text = holidayName(setup.Region, date);
            remark.foreground = holidayText;
        }
    }
    return rows;
}

ReadyRows overviewCells(const OverviewModel& cards, const PlanSetup& setup)
{
    ReadyRows rows(size_t(cards.rowCount()), std::vector<ReadyCell>(1));
    for (int row = 0; row < cards.rowCount(); ++row) {
        const OverviewCard* card = cards.card(row);
        // The row stays as an empty cell, so that row numbers still match those of the cards.
        if (!card)
            continue;
        ReadyCell& cell = rows[size_t(row)][0];
        const bool holiday = (setup.ZeigeFeiertage || setup.FeiertagsNamen) && isHoliday(setup.Region, card->date);
        QStringList lines = card->lines.mid(0, 3);
        // value(2) gives an empty string for a shorter list, so a missing third line counts as an
        // empty remark. A card with one line is padded to three, and the name lands in the third
        // below a blank one.
        if (setup.FeiertagsNamen && lines.value(2).isEmpty() && holiday) {
            while (lines.size() < 3)
                lines.append(QString());
            lines[2] = holidayName(setup.Region, card->date);
        }
        cell.text = lines.join(QLatin1Char('\n'));
        cell.background =
            QColor::fromRgba(card->date.dayOfWeek() >= 6 ? PlanColors::WeekendBackground : PlanColors::White);
        // One cell has one text colour, so this colours the remaining lines along with the date.
        if (card->date.dayOfWeek() == 7 || holiday)
            cell.foreground = QColor::fromRgba(PlanColors::HolidayText);
    }
    return rows;
}
