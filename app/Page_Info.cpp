// Page 6: the information text and the guide.

#include "Unit_Dienstbogen.h"

#include "ToolBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

void TForm_Dienstbogen::createInfoPage()
{
    TabItem_Info = new QWidget(TabControl1);
    TabItem_Info->setObjectName(QStringLiteral("TabItem_Info"));
    auto* page = new QVBoxLayout(TabItem_Info);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    QWidget* top = makeToolBar(TabItem_Info, QStringLiteral("ToolBar_Info_Top"), true);
    Label_Info_Title = makeTitleLabel(top, QStringLiteral("Label_Info_Title"), QStringLiteral("Informationen"));
    toolBarLayout(top)->addWidget(Label_Info_Title, 1);
    page->addWidget(top);

    Memo_Info = new QPlainTextEdit(TabItem_Info);
    Memo_Info->setObjectName(QStringLiteral("Memo_Info"));
    Memo_Info->setReadOnly(true);
    Memo_Info->setFocusPolicy(Qt::NoFocus);
    page->addWidget(Memo_Info, 1);

    QWidget* bottom = makeToolBar(TabItem_Info, QStringLiteral("ToolBar_Info_Bottom"), false);
    ButtonInfoClose = makeBackButton(bottom, QStringLiteral("ButtonInfoClose"));
    toolBarLayout(bottom)->addWidget(ButtonInfoClose);
    toolBarLayout(bottom)->addStretch(1);
    page->addWidget(bottom);

    connect(ButtonInfoClose, &QToolButton::clicked, this, [this] { ButtonInfoCloseClick(ButtonInfoClose); });

    TabControl1->addWidget(TabItem_Info);
}

void TForm_Dienstbogen::ButtonInfoCloseClick(QObject*)
{
    TabControl1->setCurrentIndex(0);
}
