/*
 * Has Qt report these labels to assistive tools in the notification role, through a factory
 * installed with the first label.
 */
#include "NotificationLabel.h"

#include <QAccessibleWidget>

namespace {

class NotificationFace : public QAccessibleWidget
{
public:
    explicit NotificationFace(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override
    {
        // Read from the label at each query, so the name is the text it holds now.
        if (kind == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* notificationFace(const QString&, QObject* object)
{
    // Other objects get null, which leaves them to Qt's other factories.
    auto* label = qobject_cast<NotificationLabel*>(object);
    return label ? new NotificationFace(label) : nullptr;
}

} // namespace

NotificationLabel::NotificationLabel(QWidget* parent) : QLabel(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(notificationFace);
        return true;
    }();
    Q_UNUSED(installed);
}
