// Page 5: the settings.

#include "Unit_Dienstbogen.h"

#include "ToolBar.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

void TForm_Dienstbogen::createSetupPage()
{
    TabItem_Setup = new QWidget(TabControl1);
    TabItem_Setup->setObjectName(QStringLiteral("TabItem_Setup"));
    auto* page = new QVBoxLayout(TabItem_Setup);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    QWidget* top = makeToolBar(TabItem_Setup, QStringLiteral("ToolBar_Setup_Top"), true);
    Label_Setup_Title = makeTitleLabel(top, QStringLiteral("Label_Setup_Title"), QStringLiteral("Einstellungen"));
    toolBarLayout(top)->addWidget(Label_Setup_Title, 1);
    page->addWidget(top);
    page->addStretch(1);
    page->addWidget(makeToolBar(TabItem_Setup, QStringLiteral("ToolBar_Setup_Bottom"), false));

    TabControl1->addWidget(TabItem_Setup);
}
