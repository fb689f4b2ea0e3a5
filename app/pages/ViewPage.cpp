#include "ViewPage.h"

#include "app/models/OverviewModel.h"
#include "app/session/DialogSeam.h"
#include "app/session/ErrorReport.h"
#include "app/widgets/CellPaintDelegate.h"
#include "app/widgets/GridSetup.h"
#include "app/widgets/MonthToolBar.h"
#include "app/widgets/ToolBar.h"
#include "core/GermanNames.h"
#include "core/PlanColors.h"
#include "storage/PlanEntries.h"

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
        QStringLiteral("Übersicht"), [this] { showOverview(); }, this);
    m_title = top->titleLabel();
    page->addWidget(top);

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("StringGrid_View"));
    m_cards = new OverviewModel(m_grid);
    m_cards->setSetup(session.setup());
    connect(&session, &Session::setupChanged, this, [this] { m_cards->setSetup(this->session().setup()); });
    m_grid->setModel(m_cards);
    setupPaintedGrid(m_grid, 14, 60);
    m_grid->setItemDelegate(new CellPaintDelegate(
        [this](QPainter* canvas, int, const QRect& bounds, int row) { paintCard(canvas, bounds, row); }, m_grid,
        CellPaintDelegate::BackgroundOnly));
    onResize(m_grid, [this] { fitColumnToWidth(); });
    page->addWidget(m_grid, 1);

    const BackNowToolBar bottom =
        makeBackNowToolBar(this, QStringLiteral("ToolBar_View_Bottom"), QStringLiteral("ButtonViewClose"),
                           QStringLiteral("ButtonViewNow"));
    m_closeButton = bottom.close;
    m_currentMonthButton = bottom.now;
    page->addWidget(bottom.bar);

    top->addCurrentMonthButton(m_currentMonthButton);
    // "Startseite" leaves the cards as they are; the next entry fills the page anew.
    onClick(m_closeButton, [this] { emit pageRequested(PageId::Start); });
}

void ViewPage::leaveByBackKey()
{
    m_cards->clear();
}

void ViewPage::enter()
{
    showOverview();
    m_grid->setFocus(Qt::OtherFocusReason);
}

void ViewPage::showOverview()
{
    m_cards->clear();

    const MonthCursor& month = session().month();
    const QDate first = month.firstDay();
    if (!first.isValid())
        return;
    const QDate last = first.addDays(first.daysInMonth() - 1);

    m_title->setText(QStringLiteral("Übersicht ") + MonthNames[month.month] + QLatin1Char(' ') +
                     QString::number(month.year));
    // A screen reader names the grid as the page's title names the month.
    m_grid->setAccessibleName(m_title->text());

    runAction(
        session().dialogs(),
        [&] {
            // A row that cannot be read leaves the rows after it empty while the rows before it are filled.
            const OverviewMonth read = overviewMonth(readPlanMonth(session().database(), first, last));
            m_cards->setMonth(read);
            if (!read.unreadable.isEmpty())
                session().dialogs().showMessage(read.unreadable);
        },
        FailureText::AsThrown);
}

void ViewPage::fitColumnToWidth()
{
    m_grid->setColumnWidth(0, m_grid->width() - 14);
}

// Paints the card of one row over the grid's own background; the grid has the one column.
void ViewPage::paintCard(QPainter* painter, const QRect& bounds, int row)
{
    // Edges as the card layout counts them: right and bottom lie just outside the cell.
    const qreal L = bounds.x();
    const qreal T = bounds.y();
    const qreal R = bounds.x() + bounds.width();
    const qreal B = bounds.y() + bounds.height();
    const auto setColor = [painter](quint32 argb) { painter->setPen(QColor::fromRgba(argb)); };
    // The grid's own font is Arial 14: shared, not built anew for every card.
    const QFont& lineFont = m_grid->font();

    painter->setFont(lineFont);

    // An emptied row, or one that was not read, shows its bottom line only.
    if (const OverviewCard* card = m_cards->card(row)) {
        const DayLook look = m_cards->index(row, 0).data(OverviewModel::DayLookRole).value<DayLook>();
        const QStringList& lines = card->lines;

        painter->fillRect(QRectF(L + 12, T, R - (L + 12), B - 1 - T), QColor::fromRgba(look.background));

        setColor(look.dayText);
        painter->setFont(arialFont(16));
        drawLine(painter, lines.value(0), QRectF(L + 16, T, R - 4 - (L + 16), 20));

        painter->setFont(lineFont);
        setColor(PlanColors::NormalText);
        if (lines.size() > 1 && !lines.at(1).isEmpty())
            drawLine(painter, lines.at(1), QRectF(L + 16, T + 22, R - 4 - (L + 16), 16));

        // A remark takes the third line; only a day without one shows its holiday name there.
        QString third = lines.value(2);
        if (third.isEmpty())
            third = look.holidayName;
        if (!third.isEmpty())
            drawLine(painter, third, QRectF(L + 16, T + 40, R - 4 - (L + 16), 16));

        // Every identifier gets its strip while the settings ask for colours, white for one without a colour.
        if (look.identifierFill)
            painter->fillRect(QRectF(L, T, 12, B - 1 - T), QColor::fromRgba(look.identifierFill));
    }

    painter->setPen(QPen(QColor::fromRgba(PlanColors::NormalText), 1));
    painter->drawLine(QPointF(L, B - 1), QPointF(R, B - 1));
}
