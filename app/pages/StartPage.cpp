#include "StartPage.h"

#include "BackupMenu.h"
#include "ToolBar.h"
#include "Unit_Var.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

StartPage::StartPage(Session& session, QWidget* parent) : Page(session, QStringLiteral("TabItem_Start"), parent)
{
    QVBoxLayout* page = pageLayout(this);

    QWidget* toolBar = makeToolBar(this, QStringLiteral("ToolBar_Start"), true);
    Image_Symbol = new QLabel(toolBar);
    Image_Symbol->setObjectName(QStringLiteral("Image_Symbol"));
    Image_Symbol->setFixedSize(48, 48);
    Image_Symbol->setPixmap(projectPicture(QStringLiteral("dienstbogen"), 48));
    Label3 = makeTitleLabel(toolBar, QStringLiteral("Label3"), QStringLiteral("Startseite"));
    toolBarLayout(toolBar)->addWidget(Image_Symbol);
    toolBarLayout(toolBar)->addWidget(Label3, 1);
    // The right margin matches the picture so that the title stands in the middle of the window.
    toolBarLayout(toolBar)->addSpacing(48);
    page->addWidget(toolBar);
    page->addSpacing(40);

    VertScrollBox_Start = new QScrollArea(this);
    VertScrollBox_Start->setObjectName(QStringLiteral("VertScrollBox_Start"));
    VertScrollBox_Start->setFrameShape(QFrame::NoFrame);
    VertScrollBox_Start->setWidgetResizable(true);
    VertScrollBox_Start->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The box draws no text; its font only sizes its size hint. In the buttons' font it needs no other font
    // loaded at start.
    VertScrollBox_Start->setFont(arialFont(24));
    auto* content = new QWidget(VertScrollBox_Start);
    content->setObjectName(QStringLiteral("VertScrollBox_StartContent"));
    auto* buttons = new QVBoxLayout(content);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);

    btn_StartPlan = addStartButton(content, QStringLiteral("btn_StartPlan"), QStringLiteral("Dienstbogen"));
    btnStartView = addStartButton(content, QStringLiteral("btnStartView"), QStringLiteral("Übersicht"));
    btnStartReport = addStartButton(content, QStringLiteral("btnStartReport"), QStringLiteral("Auswertung"));
    btnStartConfig = addStartButton(content, QStringLiteral("btnStartConfig"), QStringLiteral("Einstellungen"));
    btnStartBackup = addStartButton(content, QStringLiteral("btnStartBackup"), QStringLiteral("Datensicherung"));
    btnStartInfo = addStartButton(content, QStringLiteral("btnStartInfo"), QStringLiteral("Informationen"));
    btnStartClose = addStartButton(content, QStringLiteral("btnStartClose"), QStringLiteral("Beenden"));
    buttons->addStretch(1);
    VertScrollBox_Start->setWidget(content);
    // Clicks on the empty part of the box (not on a button) run its click handler.
    hookEvents(content, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease)
            VertScrollBox_StartClick();
        return false;
    });
    page->addWidget(VertScrollBox_Start, 1);

    onClick(btn_StartPlan, [this] { emit pageRequested(PageId::Plan); });
    onClick(btnStartView, [this] { emit pageRequested(PageId::View); });
    onClick(btnStartReport, [this] { emit pageRequested(PageId::Report); });
    onClick(btnStartConfig, [this] { emit pageRequested(PageId::Setup); });
    onClick(btnStartBackup, [this] { btnStartBackupClick(); });
    onClick(btnStartInfo, [this] { emit pageRequested(PageId::Info); });
    onClick(btnStartClose, [this] { emit closeRequested(); });
}

QPushButton* StartPage::addStartButton(QWidget* box, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, box);
    button->setObjectName(name);
    button->setFixedHeight(48);
    button->setFlat(true);
    button->setFont(arialFont(24));
    button->setCursor(Qt::PointingHandCursor);
    // A flat button draws no frame; the palette gives the text its colour without a style sheet, which would
    // cost more than the rest of the page to apply.
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, QColor::fromRgba(PlanColors::StartButtonText));
    button->setPalette(palette);
    box->layout()->addWidget(button);
    return button;
}

void StartPage::enter()
{
    // Hidden outright: while the page is not yet shown the menu does not count as visible.
    if (lbMenuBackup)
        lbMenuBackup->hide();
}

bool StartPage::closeMenuByBackKey()
{
    if (!lbMenuBackup || !lbMenuBackup->isVisible())
        return false;
    lbMenuBackup->close();
    return true;
}

void StartPage::btnStartBackupClick()
{
    // The menu is built when it is first opened: the page's first picture does not show it.
    if (!lbMenuBackup)
        lbMenuBackup = new BackupMenu(session(), this);
    lbMenuBackup->popUp();
}

void StartPage::VertScrollBox_StartClick()
{
    if (lbMenuBackup)
        lbMenuBackup->close();
}
