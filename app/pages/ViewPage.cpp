#include "ViewPage.h"

#include "CellPaintDelegate.h"
#include "DialogSeam.h"
#include "ErrorReport.h"
#include "GridSetup.h"
#include "MonthToolBar.h"
#include "OverviewModel.h"
#include "ToolBar.h"

#include <QLabel>
#include <QPainter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void drawLine(QPainter* canvas, const QString& text, const QRectF& rect)
{
    canvas->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

} // namespace

ViewPage::ViewPage(Session& session, QWidget* parent) : Page(session, QStringLiteral("TabItem_View"), parent)
{
    QVBoxLayout* page = pageLayout(this);

    auto* top = new MonthToolBar(
        session,
        {QStringLiteral("ToolBar_View_Top"), QStringLiteral("btnViewPrev"), QStringLiteral("LabelView"),
         QStringLiteral("btnViewNext")},
        QStringLiteral("Übersicht"), [this] { ShowOverview(); }, this);
    LabelView = top->titleLabel();
    page->addWidget(top);

    StringGrid_View = new QTableView(this);
    StringGrid_View->setObjectName(QStringLiteral("StringGrid_View"));
    m_cards = new OverviewModel(StringGrid_View);
    m_cards->setSetup(session.setup());
    connect(&session, &Session::setupChanged, this, [this] { m_cards->setSetup(this->session().setup()); });
    StringGrid_View->setModel(m_cards);
    setupPaintedGrid(StringGrid_View, 14, 60);
    StringGrid_View->setItemDelegate(
        new CellPaintDelegate([this](QPainter* canvas, int, const QRect& bounds,
                                     int row) { StringGrid_ViewDrawColumnCell(canvas, bounds, row); },
                              StringGrid_View, CellPaintDelegate::BackgroundOnly));
    onResize(StringGrid_View, [this] { StringGrid_ViewResize(); });
    page->addWidget(StringGrid_View, 1);

    const BackNowToolBar bottom =
        makeBackNowToolBar(this, QStringLiteral("ToolBar_View_Bottom"), QStringLiteral("ButtonViewClose"),
                           QStringLiteral("ButtonViewNow"));
    ButtonViewClose = bottom.close;
    ButtonViewNow = bottom.now;
    page->addWidget(bottom.bar);

    top->addCurrentMonthButton(ButtonViewNow);
    // "Startseite" leaves the cards as they are; the next entry fills the page anew.
    onClick(ButtonViewClose, [this] { emit pageRequested(PageId::Start); });
}

void ViewPage::leaveByBackKey()
{
    m_cards->clear();
}

void ViewPage::ShowOverview()
{
    m_cards->clear();

    const MonthCursor& month = session().month();
    const QDate first = month.firstDay();
    if (!first.isValid())
        return;
    const QDate last = first.addDays(first.daysInMonth() - 1);

    LabelView->setText(QStringLiteral("Übersicht ") + MonthNames[month.PlanMonth] + QLatin1Char(' ') +
                       QString::number(month.PlanYear));

    runAction(
        session().dialogs(),
        [&] {
            // A row that cannot be read leaves the rows after it empty while the rows before it are filled.
            const OverviewMonth read = readOverviewMonth(session().database(), first, last);
            m_cards->setMonth(read);
            if (!read.unreadable.isEmpty())
                session().dialogs().showMessage(read.unreadable);
        },
        FailureText::AsThrown);
}

void ViewPage::StringGrid_ViewResize()
{
    StringGrid_View->setColumnWidth(0, StringGrid_View->width() - 14);
}

// Paints the card of one row over the grid's own background; the grid has the one column.
void ViewPage::StringGrid_ViewDrawColumnCell(QPainter* Canvas, const QRect& Bounds, int Row)
{
    // Edges as the card layout counts them: right and bottom lie just outside the cell.
    const qreal L = Bounds.x();
    const qreal T = Bounds.y();
    const qreal R = Bounds.x() + Bounds.width();
    const qreal B = Bounds.y() + Bounds.height();
    const auto setColor = [Canvas](quint32 argb) { Canvas->setPen(QColor::fromRgba(argb)); };
    // The grid's own font is Arial 14: shared, not built anew for every card.
    const QFont& lineFont = StringGrid_View->font();

    Canvas->setFont(lineFont);

    // An emptied row, or one that was not read, shows its bottom line only.
    if (const OverviewCard* card = m_cards->card(Row)) {
        const DayLook look = m_cards->index(Row, 0).data(OverviewModel::DayLookRole).value<DayLook>();
        const QStringList& lines = card->lines;

        Canvas->fillRect(QRectF(L + 12, T, R - (L + 12), B - 1 - T), QColor::fromRgba(look.background));

        setColor(look.dayText);
        Canvas->setFont(arialFont(16));
        drawLine(Canvas, lines.value(0), QRectF(L + 16, T, R - 4 - (L + 16), 20));

        Canvas->setFont(lineFont);
        setColor(PlanColors::NormalText);
        if (lines.size() > 1 && !lines.at(1).isEmpty())
            drawLine(Canvas, lines.at(1), QRectF(L + 16, T + 22, R - 4 - (L + 16), 16));

        // A remark takes the third line; only a day without one shows its holiday name there.
        QString third = lines.value(2);
        if (third.isEmpty())
            third = look.holidayName;
        if (!third.isEmpty())
            drawLine(Canvas, third, QRectF(L + 16, T + 40, R - 4 - (L + 16), 16));

        // Every identifier gets its strip while the settings ask for colours, white for one without a colour.
        if (look.identifierFill)
            Canvas->fillRect(QRectF(L, T, 12, B - 1 - T), QColor::fromRgba(look.identifierFill));
    }

    Canvas->setPen(QPen(QColor::fromRgba(PlanColors::NormalText), 1));
    Canvas->drawLine(QPointF(L, B - 1), QPointF(R, B - 1));
}
