// Menus and pointer, gesture and key input on the month plan.

#include "Unit_Dienstbogen.h"

#include <QListWidget>

void TForm_Dienstbogen::createPlanInput()
{
    lbPlanPopup = new QListWidget(TabItem_Plan);
    lbPlanPopup->setObjectName(QStringLiteral("lbPlanPopup"));
    lbPlanPopup->hide();
    lbPlanMenu = new QListWidget(TabItem_Plan);
    lbPlanMenu->setObjectName(QStringLiteral("lbPlanMenu"));
    lbPlanMenu->hide();
}
