// Page 3: the month overview.

#include "Unit_Dienstbogen.h"

#include "ToolBar.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

void TForm_Dienstbogen::createViewPage()
{
    TabItem_View = new QWidget(TabControl1);
    TabItem_View->setObjectName(QStringLiteral("TabItem_View"));
    auto* page = new QVBoxLayout(TabItem_View);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    QWidget* top = makeToolBar(TabItem_View, QStringLiteral("ToolBar_View_Top"), true);
    btnViewPrev = makeIconButton(top, QStringLiteral("btnViewPrev"), QStringLiteral("arrow-left"),
                                 QStringLiteral("Vorheriger Monat"));
    LabelView = makeTitleLabel(top, QStringLiteral("LabelView"), QStringLiteral("Übersicht"));
    btnViewNext = makeIconButton(top, QStringLiteral("btnViewNext"), QStringLiteral("arrow-right"),
                                 QStringLiteral("Nächster Monat"));
    toolBarLayout(top)->addWidget(btnViewPrev);
    toolBarLayout(top)->addSpacing(5);
    toolBarLayout(top)->addWidget(LabelView, 1);
    toolBarLayout(top)->addWidget(btnViewNext);
    toolBarLayout(top)->addSpacing(5);
    page->addWidget(top);

    StringGrid_View = new QTableWidget(0, 3, TabItem_View);
    StringGrid_View->setObjectName(QStringLiteral("StringGrid_View"));
    StringGrid_View->horizontalHeader()->hide();
    StringGrid_View->verticalHeader()->hide();
    StringGrid_View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    page->addWidget(StringGrid_View, 1);

    QWidget* bottom = makeToolBar(TabItem_View, QStringLiteral("ToolBar_View_Bottom"), false);
    ButtonViewClose = makeBackButton(bottom, QStringLiteral("ButtonViewClose"));
    ButtonViewNow = makeIconButton(bottom, QStringLiteral("ButtonViewNow"), QStringLiteral("arrow-up"),
                                   QStringLiteral("Aktueller Monat"));
    toolBarLayout(bottom)->addSpacing(5);
    toolBarLayout(bottom)->addWidget(ButtonViewClose);
    toolBarLayout(bottom)->addSpacing(5);
    toolBarLayout(bottom)->addWidget(ButtonViewNow);
    toolBarLayout(bottom)->addStretch(1);
    page->addWidget(bottom);

    connect(ButtonViewClose, &QToolButton::clicked, this, [this] { ButtonViewCloseClick(ButtonViewClose); });

    TabControl1->addWidget(TabItem_View);
}

void TForm_Dienstbogen::ButtonViewCloseClick(QObject*)
{
    TabControl1->setCurrentIndex(0);
}
