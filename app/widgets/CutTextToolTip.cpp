#include "CutTextToolTip.h"

#include "CellTextWidth.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace {

class CutTextToolTip : public QObject
{
public:
    explicit CutTextToolTip(QAbstractItemView* view) : QObject(view), m_view(view), m_viewport(view->viewport()) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The viewport still sends events while the view is being destroyed, when the view may no longer be asked
        // anything: the kept pointer and the event's type decide first.
        if (event->type() != QEvent::ToolTip || watched != m_viewport)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = m_view->indexAt(help->pos());
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty() || cellTextWidth(m_view, text) <= m_view->visualRect(index).width())
            return false;
        QToolTip::showText(help->globalPos(), text, m_viewport, m_view->visualRect(index));
        return true;
    }

private:
    QAbstractItemView* m_view;
    QWidget* m_viewport;
};

} // namespace

void showCutTextsAsToolTips(QAbstractItemView* view)
{
    view->viewport()->installEventFilter(new CutTextToolTip(view));
}
