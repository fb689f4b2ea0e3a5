// Page 4: the month and year report.

#include "Unit_Dienstbogen.h"

#include "ToolBar.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

void TForm_Dienstbogen::createReportPage()
{
    TabItem_Report = new QWidget(TabControl1);
    TabItem_Report->setObjectName(QStringLiteral("TabItem_Report"));
    auto* page = new QVBoxLayout(TabItem_Report);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    QWidget* top = makeToolBar(TabItem_Report, QStringLiteral("ToolBar_Report_Top"), true);
    btnReportPrev = makeIconButton(top, QStringLiteral("btnReportPrev"), QStringLiteral("arrow-left"),
                                 QStringLiteral("Vorheriger Monat"));
    LabelReportTitle = makeTitleLabel(top, QStringLiteral("LabelReportTitle"), QStringLiteral("Auswertung"));
    btnReportNext = makeIconButton(top, QStringLiteral("btnReportNext"), QStringLiteral("arrow-right"),
                                 QStringLiteral("Nächster Monat"));
    toolBarLayout(top)->addWidget(btnReportPrev);
    toolBarLayout(top)->addSpacing(5);
    toolBarLayout(top)->addWidget(LabelReportTitle, 1);
    toolBarLayout(top)->addWidget(btnReportNext);
    toolBarLayout(top)->addSpacing(5);
    page->addWidget(top);

    StringGrid_Report = new QTableWidget(16, 3, TabItem_Report);
    StringGrid_Report->setObjectName(QStringLiteral("StringGrid_Report"));
    StringGrid_Report->horizontalHeader()->hide();
    StringGrid_Report->verticalHeader()->hide();
    StringGrid_Report->setEditTriggers(QAbstractItemView::NoEditTriggers);
    page->addWidget(StringGrid_Report, 1);

    QWidget* bottom = makeToolBar(TabItem_Report, QStringLiteral("ToolBar_Report_Bottom"), false);
    ButtonReportClose = makeBackButton(bottom, QStringLiteral("ButtonReportClose"));
    ButtonReportNow = makeIconButton(bottom, QStringLiteral("ButtonReportNow"), QStringLiteral("arrow-up"),
                                   QStringLiteral("Aktueller Monat"));
    toolBarLayout(bottom)->addSpacing(5);
    toolBarLayout(bottom)->addWidget(ButtonReportClose);
    toolBarLayout(bottom)->addSpacing(5);
    toolBarLayout(bottom)->addWidget(ButtonReportNow);
    toolBarLayout(bottom)->addStretch(1);
    page->addWidget(bottom);

    connect(ButtonReportClose, &QToolButton::clicked, this, [this] { ButtonReportCloseClick(ButtonReportClose); });

    TabControl1->addWidget(TabItem_Report);
}

void TForm_Dienstbogen::ButtonReportCloseClick(QObject*)
{
    TabControl1->setCurrentIndex(0);
}
