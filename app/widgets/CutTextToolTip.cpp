#include "CutTextToolTip.h"

#include "CellTextWidth.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace {

class CutTextToolTip : public QObject
{
public:
    explicit CutTextToolTip(QAbstractItemView* view) : QObject(view), m_view(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_view->viewport() || event->type() != QEvent::ToolTip)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = m_view->indexAt(help->pos());
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty() || cellTextWidth(m_view, text) <= m_view->visualRect(index).width())
            return false;
        QToolTip::showText(help->globalPos(), text, m_view->viewport(), m_view->visualRect(index));
        return true;
    }

private:
    QAbstractItemView* m_view;
};

} // namespace

void showCutTextsAsToolTips(QAbstractItemView* view)
{
    view->viewport()->installEventFilter(new CutTextToolTip(view));
}
