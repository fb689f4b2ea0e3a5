// Painting of the month plan over the grid's own cell drawing: weekends, today and holidays in the day
// column, holiday names in empty remark cells and the identifier colours, each as the model's day look says,
// the mark in the hours cell of a day that breaks a rule of the working-time law, and the outline of the
// keyboard's current row while it is not selected.

#include "PlanPage.h"

#include "app/models/PlanMonthModel.h"
#include "app/widgets/DayKindFill.h"
#include "calendar/DayLook.h"
#include "core/PlanColors.h"

#include <QPainter>
#include <QPolygon>
#include <QTableView>

namespace {

// The mark of a day that breaks a rule of the working-time law: a small triangle in the hours cell's top right
// corner, clear of the hours text at the left.
constexpr int WarningMarkSize = 8;

void drawWarningMark(QPainter* canvas, const QRect& bounds)
{
    const QPoint corner = bounds.topRight();
    canvas->setPen(Qt::NoPen);
    canvas->setBrush(QColor::fromRgba(PlanColors::WarningText));
    canvas->drawPolygon(
        QPolygon({corner, corner + QPoint(-WarningMarkSize + 1, 0), corner + QPoint(0, WarningMarkSize - 1)}));
}

// One line in the cell, 2 pixels in from its left and right edges, vertically centred.
void drawLeadingText(QPainter* canvas, const QRect& bounds, const QString& text, const QColor& color)
{
    canvas->setPen(color);
    canvas->drawText(bounds.adjusted(2, 0, -2, 0), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

} // namespace

void PlanPage::paintDayCell(QPainter* painter, int columnIndex, const QRect& bounds, int row)
{
    const auto column = PlanColumn(columnIndex);
    if (column == PlanColumn::Stunden) {
        if (m_model->workingTimeRulesAt(row))
            drawWarningMark(painter, bounds);
        return;
    }
    // Otherwise only the day, identifier and remark columns get marks.
    if (column != PlanColumn::Tag && column != PlanColumn::Kennung && column != PlanColumn::Bemerkung)
        return;

    // The grid's own font (Arial 14), shared rather than built anew for every cell.
    painter->setFont(m_grid->font());
    painter->setOpacity(1.0);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);

    // A row emptied by the back key has no day: it gets no marks.
    const DayLook look = m_model->index(row, columnIndex).data(PlanMonthModel::DayLookRole).value<DayLook>();

    if (column == PlanColumn::Tag) {
        if (!look.marked())
            return;
        painter->fillRect(bounds, QColor::fromRgba(look.background));
        drawLeadingText(painter, bounds, m_model->text(row, PlanColumn::Tag), QColor::fromRgba(look.dayText));
    } else if (column == PlanColumn::Bemerkung) {
        if (look.holidayName.isEmpty() || !m_model->text(row, PlanColumn::Bemerkung).isEmpty())
            return;
        // The name has no background of its own: it stands on the grid's, which a dark system palette darkens,
        // and the red is lightened there as far as it takes to stay legible. On the selected row it stands on
        // the selection highlight, where the holiday red would hardly be legible; it takes the row's
        // highlighted text colour there, as the row's other texts do.
        const QPalette::ColorGroup group = m_grid->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
        QColor color = QColor::fromRgba(
            PlanColors::readableOn(PlanColors::HolidayText, m_grid->palette().color(group, QPalette::Base).rgba()));
        if (m_grid->selectionModel()->isRowSelected(row, QModelIndex())) {
            color = m_grid->palette().color(group, QPalette::HighlightedText);
            color.setAlpha(255);
        }
        drawLeadingText(painter, bounds, look.holidayName, color);
    } else {
        // Exactly "A", "F", "K" or "U"; a letter with blanks or in lower case keeps the default look.
        if (!look.identifierColoured())
            return;
        // The fill also covers the selection highlight, so the letter's colour stays visible on the selected row.
        fillDayKinds(*painter, bounds, look);
        painter->setPen(QColor::fromRgba(PlanColors::NormalText));
        painter->drawText(bounds, Qt::AlignCenter | Qt::TextSingleLine, m_model->text(row, PlanColumn::Kennung));
    }
}

bool PlanPage::paintsDayCellText(const QModelIndex& index) const
{
    // The marked day label and the coloured identifier: paintDayCell fills their whole cell and writes their text.
    const auto column = PlanColumn(index.column());
    if (column != PlanColumn::Tag && column != PlanColumn::Kennung)
        return false;
    const DayLook look = index.data(PlanMonthModel::DayLookRole).value<DayLook>();
    return column == PlanColumn::Tag ? look.marked() : look.identifierColoured();
}

// The plan takes the keyboard on today without selecting it (edit and delete wait for a day the user chose), so the
// row the arrows start from gets an outline in the highlight colour while the grid has the keyboard.
void PlanPage::paintCurrentRowMark(QPainter* painter, int columnIndex, const QRect& bounds, int row)
{
    if (!m_grid->hasFocus() || row != m_grid->currentIndex().row() ||
        m_grid->selectionModel()->isRowSelected(row, QModelIndex()))
        return;
    constexpr int Width = 2;
    const QColor color = m_grid->palette().color(QPalette::Active, QPalette::Highlight);
    painter->fillRect(bounds.left(), bounds.top(), bounds.width(), Width, color);
    painter->fillRect(bounds.left(), bounds.bottom() - Width + 1, bounds.width(), Width, color);
    if (columnIndex == 0)
        painter->fillRect(bounds.left(), bounds.top(), Width, bounds.height(), color);
    if (columnIndex == PlanMonthModel::ColumnCount - 1)
        painter->fillRect(bounds.right() - Width + 1, bounds.top(), Width, bounds.height(), color);
}
