#include "FocusFrame.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

// A see-through child of the surface that covers it and draws only the frame. As a child it is drawn after
// the surface, whatever draws the surface (a scroll area draws its viewport through a filter of its own).
class FocusFrame : public QWidget
{
public:
    FocusFrame(QWidget* control, QWidget* surface) : QWidget(surface), m_control(control)
    {
        setObjectName(QStringLiteral("focusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        control->installEventFilter(this);
        if (surface != control)
            surface->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (watched == m_control) {
                setGeometry(parentWidget()->rect());
                show();
                raise();
            }
            break;
        case QEvent::FocusOut:
            if (watched == m_control)
                hide();
            break;
        case QEvent::Resize:
            if (watched == parentWidget())
                setGeometry(parentWidget()->rect());
            break;
        default:
            break;
        }
        return false;
    }

    // A scrolling viewport moves its children along; the frame stays on the viewport's edges.
    void moveEvent(QMoveEvent* event) override
    {
        QWidget::moveEvent(event);
        if (pos() != QPoint(0, 0))
            move(0, 0);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(m_control->palette().color(m_control->foregroundRole()));
        const QRect outer = rect().adjusted(0, 0, -1, -1);
        painter.drawRect(outer);
        painter.drawRect(outer.adjusted(1, 1, -1, -1));
    }

private:
    QWidget* m_control;
};

} // namespace

void showFocusFrame(QWidget* control, QWidget* surface)
{
    new FocusFrame(control, surface);
}
