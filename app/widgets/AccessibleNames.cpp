/*
 * Copies the label's text once, so a later change does not rename the control.
 */
#include "AccessibleNames.h"

#include <QLabel>

void nameByLabel(QLabel* label, QWidget* control)
{
    label->setBuddy(control);
    QString name = label->text().trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    control->setAccessibleName(name);
}
