// Painting of the month plan over the grid's own cell drawing: weekends, today and holidays in the day
// column, holiday names in empty remark cells and the identifier colours. Everything is decided from the
// row's day and entry and the settings at each paint, so a changed setting shows at the next repaint.

#include "PlanPage.h"

#include "Holidays.h"
#include "PlanMonthModel.h"

#include <QPainter>
#include <QTableView>

namespace {

// One line in the cell, 2 pixels in from its left and right edges, vertically centred.
void drawLeadingText(QPainter* canvas, const QRect& bounds, const QString& text, const QColor& color)
{
    canvas->setPen(color);
    canvas->drawText(bounds.adjusted(2, 0, -2, 0), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

bool isWeekend(const QDate& date)
{
    return date.isValid() && date.dayOfWeek() >= 6;
}

} // namespace

void PlanPage::StringGrid_PlanDrawColumnCell(QPainter* Canvas, int Column, const QRect& Bounds, int Row)
{
    const auto column = PlanColumn(Column);
    // Only the day, identifier and remark columns get marks.
    if (column != PlanColumn::Tag && column != PlanColumn::Kennung && column != PlanColumn::Bemerkung)
        return;

    // The grid's own font (Arial 14), shared rather than built anew for every cell.
    Canvas->setFont(StringGrid_Plan->font());
    Canvas->setOpacity(1.0);
    Canvas->setCompositionMode(QPainter::CompositionMode_SourceOver);

    const TPlanSetup& setup = session().setup();
    // A row emptied by the back key has no day: it gets no marks.
    const QDate date = m_model->dateAt(Row);
    const auto holiday = [&] {
        return (setup.ZeigeFeiertage || setup.FeiertagsNamen) && date.isValid() && IsHoliday(setup.Region, date);
    };

    if (column == PlanColumn::Tag) {
        const bool today = date.isValid() && date == QDate::currentDate();
        const bool isHoliday = holiday();
        if (!isWeekend(date) && !today && !isHoliday)
            return;
        Canvas->fillRect(Bounds, QColor::fromRgba(isWeekend(date) ? PlanColors::WeekendBackground : PlanColors::White));
        quint32 text = PlanColors::NormalText;
        if (today)
            text = PlanColors::TodayText;
        else if (date.dayOfWeek() == 7 || isHoliday)
            text = PlanColors::HolidayText;
        drawLeadingText(Canvas, Bounds, m_model->text(Row, PlanColumn::Tag), QColor::fromRgba(text));
    } else if (column == PlanColumn::Bemerkung) {
        if (!setup.FeiertagsNamen || !m_model->text(Row, PlanColumn::Bemerkung).isEmpty() || !holiday())
            return;
        // The name has no background of its own. On the selected row it stands on the selection
        // highlight, where the holiday red would hardly be legible; it takes the row's highlighted text
        // colour there, as the row's other texts do.
        QColor color = QColor::fromRgba(PlanColors::HolidayText);
        if (StringGrid_Plan->selectionModel()->isRowSelected(Row, QModelIndex())) {
            const QPalette::ColorGroup group =
                StringGrid_Plan->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
            color = StringGrid_Plan->palette().color(group, QPalette::HighlightedText);
            color.setAlpha(255);
        }
        drawLeadingText(Canvas, Bounds, HolidayName(setup.Region, date), color);
    } else {
        const QString kennung = m_model->text(Row, PlanColumn::Kennung);
        const quint32 fill = PlanColors::kennungColor(kennung);
        // Exactly "A", "F", "K" or "U"; a letter with blanks or in lower case keeps the default look.
        if (!setup.KennFarben || fill == PlanColors::KennungNone)
            return;
        // The fill also covers the selection highlight, so the letter's colour stays visible on the selected row.
        Canvas->fillRect(Bounds, QColor::fromRgba(fill));
        Canvas->setPen(QColor::fromRgba(PlanColors::NormalText));
        Canvas->drawText(Bounds, Qt::AlignCenter | Qt::TextSingleLine, kennung);
    }
}
