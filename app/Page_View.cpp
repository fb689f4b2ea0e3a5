// Page 3: the month overview, one card per stored entry of the cursor month.

#include "Unit_Dienstbogen.h"

#include "CellPaintDelegate.h"
#include "DialogSeam.h"
#include "EventHook.h"
#include "GermanFormat.h"
#include "GridCells.h"
#include "GridSetup.h"
#include "Holidays.h"
#include "ToolBar.h"
#include "WaitCursor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Column 0 holds the card text; the hidden columns 1 and 2 hold the day ("dd") and the trimmed identifier,
// which the painting reads back.
constexpr int DayColumn = 1;
constexpr int KennungColumn = 2;

const QString LineBreak = QStringLiteral("\r\n");

// Up to three lines, each ending in CR LF: the date, the identifier line and the remark if there is one.
QString cardText(const PlanQuery& query)
{
    const QDate datum = query.dateField("Datum");
    const QString kennung = query.textField("Kennung").trimmed();
    QString text = DayNames[datum.dayOfWeek()] + QLatin1Char(' ') + GermanFormat::shortDate(datum) + LineBreak;
    if (kennung == QLatin1String("A")) {
        text += kennung + QStringLiteral(" | ") +
                GermanFormat::workingTime(query.timeField("VonZeit"), query.timeField("BisZeit")) +
                QStringLiteral(" | ") + query.textField("Stunden") + QStringLiteral(" Std | ") +
                query.textField("Taetigkeit");
    } else {
        text += kennung;
    }
    text += LineBreak;
    const QString bemerkung = query.textField("Bemerkung");
    if (!bemerkung.isEmpty())
        text += bemerkung + LineBreak;
    return text;
}

// The lines of a card text; the break after the last line starts no further line.
QStringList cardLines(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(breaks);
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

void drawLine(QPainter* canvas, const QString& text, const QRectF& rect)
{
    canvas->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

} // namespace

void TForm_Dienstbogen::createViewPage()
{
    TabItem_View = makePage(TabControl1, QStringLiteral("TabItem_View"));
    QVBoxLayout* page = pageLayout(TabItem_View);

    const MonthToolBar top =
        makeMonthToolBar(TabItem_View, QStringLiteral("ToolBar_View_Top"), QStringLiteral("btnViewPrev"),
                         QStringLiteral("LabelView"), QStringLiteral("Übersicht"), QStringLiteral("btnViewNext"));
    btnViewPrev = top.prev;
    LabelView = top.title;
    btnViewNext = top.next;
    page->addWidget(top.bar);

    StringGrid_View = new QTableWidget(0, 3, TabItem_View);
    StringGrid_View->setObjectName(QStringLiteral("StringGrid_View"));
    setupPaintedGrid(StringGrid_View, 14, 60);
    StringGrid_View->setColumnWidth(DayColumn, 0);
    StringGrid_View->setColumnWidth(KennungColumn, 0);
    StringGrid_View->setColumnHidden(DayColumn, true);
    StringGrid_View->setColumnHidden(KennungColumn, true);
    StringGrid_View->setItemDelegate(new CellPaintDelegate(
        [this](QPainter* canvas, int column, const QRect& bounds, int row) {
            StringGrid_ViewDrawColumnCell(StringGrid_View, canvas, column, bounds, row);
        },
        StringGrid_View, CellPaintDelegate::BackgroundOnly));
    onResize(StringGrid_View, [this] { StringGrid_ViewResize(StringGrid_View); });
    page->addWidget(StringGrid_View, 1);

    const BackNowToolBar bottom =
        makeBackNowToolBar(TabItem_View, QStringLiteral("ToolBar_View_Bottom"), QStringLiteral("ButtonViewClose"),
                           QStringLiteral("ButtonViewNow"));
    ButtonViewClose = bottom.close;
    ButtonViewNow = bottom.now;
    page->addWidget(bottom.bar);

    onClick(btnViewPrev, [this] { btnViewPrevClick(btnViewPrev); });
    onClick(btnViewNext, [this] { btnViewNextClick(btnViewNext); });
    onClick(ButtonViewNow, [this] { ButtonViewNowClick(ButtonViewNow); });
    // Pressing the now button also closes the plan page's menus, as every plan tool-bar button does.
    hidePlanMenusOnPress(ButtonViewNow);
    onClick(ButtonViewClose, [this] { ButtonViewCloseClick(ButtonViewClose); });

    TabControl1->addWidget(TabItem_View);
}

void TForm_Dienstbogen::ButtonViewCloseClick(QObject*)
{
    TabControl1->setCurrentIndex(0);
}

void TForm_Dienstbogen::ShowOverview()
{
    ClearGrid(StringGrid_View);

    const QDate first = TryEncodeDate(PlanYear, PlanMonth, 1);
    if (!first.isValid())
        return;
    const QDate last(PlanYear, PlanMonth, first.daysInMonth());

    LabelView->setText(QStringLiteral("Übersicht ") + MonthNames[PlanMonth] + QLatin1Char(' ') +
                       QString::number(PlanYear));

    try {
        WaitCursor busy;
        // One pass over the month's rows: they are converted until one cannot be read and counted to the end,
        // so the grid gets the month's row count and a row that cannot be read leaves the rows after it empty
        // while the rows before it are filled.
        struct Card
        {
            QString text;
            QString day;
            QString kennung;
        };
        QList<Card> cards;
        QString unreadable;
        int rows = 0;
        for (auto query = database().selectOverviewMonth(first, last); !query->eof(); query->next(), ++rows) {
            if (!unreadable.isEmpty())
                continue;
            try {
                cards.append({cardText(*query), query->dateField("Datum").toString(QStringLiteral("dd")),
                              query->textField("Kennung").trimmed()});
            } catch (const std::exception& error) {
                unreadable = QString::fromUtf8(error.what());
            }
        }
        {
            UpdateBracket bracket(StringGrid_View);
            StringGrid_View->setRowCount(rows);
            for (int row = 0; row < cards.size(); ++row) {
                SetCell(StringGrid_View, 0, row, cards[row].text);
                SetCell(StringGrid_View, DayColumn, row, cards[row].day);
                SetCell(StringGrid_View, KennungColumn, row, cards[row].kennung);
            }
        }
        if (!unreadable.isEmpty())
            ShowMessage(unreadable);
    } catch (const std::exception& error) {
        ShowMessage(QString::fromUtf8(error.what()));
    }
    StringGrid_View->viewport()->update();
}

void TForm_Dienstbogen::btnViewPrevClick(QObject*)
{
    MonthCursorPrev();
    ShowOverview();
}

void TForm_Dienstbogen::btnViewNextClick(QObject*)
{
    MonthCursorNext();
    ShowOverview();
}

void TForm_Dienstbogen::ButtonViewNowClick(QObject*)
{
    MonthCursorNow();
    ShowOverview();
}

void TForm_Dienstbogen::StringGrid_ViewResize(QObject*)
{
    StringGrid_View->setColumnWidth(0, StringGrid_View->width() - 14);
}

void TForm_Dienstbogen::StringGrid_ViewDrawColumnCell(QObject*, QPainter* Canvas, int Column, const QRect& Bounds,
                                                      int Row)
{
    if (Column != 0)
        return;
    // Edges as the card layout counts them: right and bottom lie just outside the cell.
    const qreal L = Bounds.x();
    const qreal T = Bounds.y();
    const qreal R = Bounds.x() + Bounds.width();
    const qreal B = Bounds.y() + Bounds.height();
    const auto setColor = [Canvas](quint32 argb) { Canvas->setPen(QColor::fromRgba(argb)); };

    Canvas->setFont(arialFont(14));

    const QDate date = TryEncodeDate(PlanYear, PlanMonth, Cells(StringGrid_View, DayColumn, Row).toInt());
    if (date.isValid()) {
        const QStringList lines = cardLines(Cells(StringGrid_View, 0, Row));
        const bool holiday =
            (PlanSetup.ZeigeFeiertage || PlanSetup.FeiertagsNamen) && IsHoliday(PlanSetup.Region, date);
        const bool weekend = date.dayOfWeek() >= 6;

        Canvas->fillRect(QRectF(L + 12, T, R - (L + 12), B - 1 - T),
                         QColor::fromRgba(weekend ? PlanColors::WeekendBackground : PlanColors::White));

        if (date == QDate::currentDate())
            setColor(PlanColors::TodayText);
        else if (date.dayOfWeek() == 7 || holiday)
            setColor(PlanColors::HolidayText);
        else
            setColor(PlanColors::NormalText);
        Canvas->setFont(arialFont(16));
        drawLine(Canvas, lines.value(0), QRectF(L + 16, T, R - 4 - (L + 16), 20));

        Canvas->setFont(arialFont(14));
        setColor(PlanColors::NormalText);
        if (lines.size() > 1 && !lines.at(1).isEmpty())
            drawLine(Canvas, lines.at(1), QRectF(L + 16, T + 22, R - 4 - (L + 16), 16));

        // A remark takes the third line; only a day without one shows its holiday name there.
        QString third = lines.value(2);
        if (PlanSetup.FeiertagsNamen && third.isEmpty() && holiday)
            third = HolidayName(PlanSetup.Region, date);
        if (!third.isEmpty())
            drawLine(Canvas, third, QRectF(L + 16, T + 40, R - 4 - (L + 16), 16));

        if (PlanSetup.KennFarben)
            Canvas->fillRect(QRectF(L, T, 12, B - 1 - T),
                             QColor::fromRgba(PlanColors::kennungColor(Cells(StringGrid_View, KennungColumn, Row))));
    }

    Canvas->setPen(QPen(QColor::fromRgba(PlanColors::NormalText), 1));
    Canvas->drawLine(QPointF(L, B - 1), QPointF(R, B - 1));
}
