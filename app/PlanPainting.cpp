// Painting of the month plan over the grid's own cell drawing: weekends, today and holidays in the day
// column, holiday names in empty remark cells and the identifier colours. Everything is decided from the
// cells, the month cursor and PlanSetup at each paint, so a changed setting shows at the next repaint.

#include "Unit_Dienstbogen.h"

#include "CellPaintDelegate.h"
#include "GridCells.h"
#include "Holidays.h"
#include "ToolBar.h"

#include <QItemSelectionModel>
#include <QPainter>
#include <QTableWidget>

namespace {

// One line in the cell, 2 pixels in from its left and right edges, vertically centred.
void drawLeadingText(QPainter* canvas, const QRect& bounds, const QString& text, const QColor& color)
{
    canvas->setPen(color);
    canvas->drawText(bounds.adjusted(2, 0, -2, 0), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

bool isWeekend(const QString& weekday)
{
    return weekday == DayNames[6] || weekday == DayNames[7];
}

} // namespace

void TForm_Dienstbogen::installPlanPainting()
{
    StringGrid_Plan->setItemDelegate(new CellPaintDelegate(
        [this](QPainter* canvas, int column, const QRect& bounds, int row) {
            StringGrid_PlanDrawColumnCell(StringGrid_Plan, canvas, column, bounds, row);
        },
        StringGrid_Plan));
}

void TForm_Dienstbogen::StringGrid_PlanDrawColumnCell(QObject*, QPainter* Canvas, int Column, const QRect& Bounds,
                                                      int Row)
{
    // Only the day, identifier and remark columns get marks.
    if (Column != 0 && Column != 1 && Column != 5)
        return;

    Canvas->setFont(arialFont(14));
    Canvas->setOpacity(1.0);
    Canvas->setCompositionMode(QPainter::CompositionMode_SourceOver);

    // The day label reads "07 Sa": the day number, a blank, the weekday.
    const QString dayLabel = Cells(StringGrid_Plan, 0, Row);
    bool dayRead = false;
    const int day = dayLabel.left(2).toInt(&dayRead);
    const QDate date = dayRead ? TryEncodeDate(PlanYear, PlanMonth, day) : QDate();
    const auto holiday = [&] {
        return (PlanSetup.ZeigeFeiertage || PlanSetup.FeiertagsNamen) && date.isValid() &&
               IsHoliday(PlanSetup.Region, date);
    };

    if (Column == 0) {
        const bool today = date.isValid() && date == QDate::currentDate();
        const QString weekday = dayLabel.mid(3, 2);
        const bool isHoliday = holiday();
        if (!isWeekend(weekday) && !today && !isHoliday)
            return;
        Canvas->fillRect(Bounds,
                         QColor::fromRgba(isWeekend(weekday) ? PlanColors::WeekendBackground : PlanColors::White));
        quint32 text = PlanColors::NormalText;
        if (today)
            text = PlanColors::TodayText;
        else if (weekday == DayNames[7] || isHoliday)
            text = PlanColors::HolidayText;
        drawLeadingText(Canvas, Bounds, dayLabel, QColor::fromRgba(text));
    } else if (Column == 5) {
        if (!PlanSetup.FeiertagsNamen || !Cells(StringGrid_Plan, 5, Row).isEmpty() || !holiday())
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
        drawLeadingText(Canvas, Bounds, HolidayName(PlanSetup.Region, date), color);
    } else {
        const QString kennung = Cells(StringGrid_Plan, 1, Row);
        const quint32 fill = PlanColors::kennungColor(kennung);
        // Exactly "A", "F", "K" or "U"; a letter with blanks or in lower case keeps the default look.
        if (!PlanSetup.KennFarben || fill == PlanColors::KennungNone)
            return;
        // The fill also covers the selection highlight, so the letter's colour stays visible on the selected row.
        Canvas->fillRect(Bounds, QColor::fromRgba(fill));
        Canvas->setPen(QColor::fromRgba(PlanColors::NormalText));
        Canvas->drawText(Bounds, Qt::AlignCenter | Qt::TextSingleLine, kennung);
    }
}
