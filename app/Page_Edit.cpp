// Page 2: the day editor.

#include "Unit_Dienstbogen.h"

#include "ToolBar.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

void TForm_Dienstbogen::createEditPage()
{
    TabItem_Edit = new QWidget(TabControl1);
    TabItem_Edit->setObjectName(QStringLiteral("TabItem_Edit"));
    auto* page = new QVBoxLayout(TabItem_Edit);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    QWidget* top = makeToolBar(TabItem_Edit, QStringLiteral("ToolBar_Edit_Top"), true);
    Label_Edit_Title = makeTitleLabel(top, QStringLiteral("Label_Edit_Title"), QString());
    toolBarLayout(top)->addWidget(Label_Edit_Title, 1);
    page->addWidget(top);
    page->addStretch(1);
    page->addWidget(makeToolBar(TabItem_Edit, QStringLiteral("ToolBar_Edit_Bottom"), false));

    TabControl1->addWidget(TabItem_Edit);
}
