// Page 0: the start page with its seven buttons.

#include "Unit_Dienstbogen.h"

#include "EventHook.h"
#include "ToolBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

// Builds the page from top to bottom and adds it to TabControl1 at the end. The other pages return
// here with setCurrentIndex(0), so this page must be the first one added.
void TForm_Dienstbogen::createStartPage()
{
    TabItem_Start = makePage(TabControl1, QStringLiteral("TabItem_Start"));
    QVBoxLayout* page = pageLayout(TabItem_Start);

    QWidget* toolBar = makeToolBar(TabItem_Start, QStringLiteral("ToolBar_Start"), true);
    Image_Symbol = new QLabel(toolBar);
    Image_Symbol->setObjectName(QStringLiteral("Image_Symbol"));
    Image_Symbol->setFixedSize(48, 48);
    Image_Symbol->setPixmap(projectIcon(QStringLiteral("dienstbogen")).pixmap(48, 48));
    Label3 = makeTitleLabel(toolBar, QStringLiteral("Label3"), QStringLiteral("Startseite"));
    toolBarLayout(toolBar)->addWidget(Image_Symbol);
    // The stretch of 1 gives the title all the width between the picture and the spacing on the
    // right.
    toolBarLayout(toolBar)->addWidget(Label3, 1);
    // The right margin matches the picture so that the title stands in the middle of the window.
    toolBarLayout(toolBar)->addSpacing(48);
    page->addWidget(toolBar);
    page->addSpacing(40);

    VertScrollBox_Start = new QScrollArea(TabItem_Start);
    VertScrollBox_Start->setObjectName(QStringLiteral("VertScrollBox_Start"));
    VertScrollBox_Start->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the box, so the buttons span it; a vertical scroll bar
    // appears only when the height is too small for them.
    VertScrollBox_Start->setWidgetResizable(true);
    VertScrollBox_Start->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(VertScrollBox_Start);
    content->setObjectName(QStringLiteral("VertScrollBox_StartContent"));
    auto* buttons = new QVBoxLayout(content);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);

    // Takes the member pointer by reference and fills it, so each button is reachable through its
    // member afterwards. The handler is a pointer to a member function.
    auto addButton = [&](QPushButton*& button, const char* name, const QString& text,
                         void (TForm_Dienstbogen::*handler)(QObject*)) {
        button = new QPushButton(text, content);
        button->setObjectName(QString::fromLatin1(name));
        // Seven buttons of 48 without spacing need 336 pixels of height.
        button->setFixedHeight(48);
        button->setFlat(true);
        button->setFont(arialFont(24));
        button->setCursor(Qt::PointingHandCursor);
        // A flat button draws no frame; the palette gives the text its colour without a style sheet,
        // which would cost more than the rest of the page to apply.
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, QColor::fromRgba(PlanColors::StartButtonText));
        button->setPalette(palette);
        buttons->addWidget(button);
        // The click callback outlives this function, so it copies handler and button; capturing
        // them by reference would leave it with dangling references.
        onClick(button, [this, handler, button] { (this->*handler)(button); });
    };
    addButton(btn_StartPlan, "btn_StartPlan", QStringLiteral("Dienstbogen"), &TForm_Dienstbogen::btn_StartPlanClick);
    addButton(btnStartView, "btnStartView", QStringLiteral("Übersicht"), &TForm_Dienstbogen::btnStartViewClick);
    addButton(btnStartReport, "btnStartReport", QStringLiteral("Auswertung"), &TForm_Dienstbogen::btnStartReportClick);
    addButton(btnStartConfig, "btnStartConfig", QStringLiteral("Einstellungen"),
              &TForm_Dienstbogen::btnStartConfigClick);
    addButton(btnStartBackup, "btnStartBackup", QStringLiteral("Datensicherung"),
              &TForm_Dienstbogen::btnStartBackupClick);
    addButton(btnStartInfo, "btnStartInfo", QStringLiteral("Informationen"), &TForm_Dienstbogen::btnStartInfoClick);
    addButton(btnStartClose, "btnStartClose", QStringLiteral("Beenden"), &TForm_Dienstbogen::btnStartCloseClick);
    // Takes the spare height, so the buttons stay together at the top instead of spreading out.
    buttons->addStretch(1);
    // The scroll area takes ownership of the content. The layout is set before this call, as
    // QScrollArea requires for the content to show.
    VertScrollBox_Start->setWidget(content);
    // Clicks on the empty part of the box (not on a button) run its click handler.
    EventHookGlobal::install(content, [this](QEvent* event) {
        // A button accepts its own mouse release, so that event does not travel on to the content
        // behind it.
        if (event->type() == QEvent::MouseButtonRelease)
            VertScrollBox_StartClick(VertScrollBox_Start);
        return false;
    });
    page->addWidget(VertScrollBox_Start, 1);

    createBackupMenu();

    TabControl1->addWidget(TabItem_Start);
}

// The number is the page's place in TabControl1 and thus depends on the order in which the pages
// are added. A change of that order must be carried into all these handlers.
void TForm_Dienstbogen::btn_StartPlanClick(QObject*)
{
    TabControl1->setCurrentIndex(1);
}

// Index 3, not 2: none of the handlers here leads to page 2.
void TForm_Dienstbogen::btnStartViewClick(QObject*)
{
    TabControl1->setCurrentIndex(3);
}

void TForm_Dienstbogen::btnStartReportClick(QObject*)
{
    TabControl1->setCurrentIndex(4);
}

// Only switches the page; the controls are not filled from PlanSetup here.
void TForm_Dienstbogen::btnStartConfigClick(QObject*)
{
    TabControl1->setCurrentIndex(5);
}

void TForm_Dienstbogen::btnStartInfoClick(QObject*)
{
    TabControl1->setCurrentIndex(6);
}

// Closes the window through QWidget::close, so a close event is sent first and can still refuse
// it.
void TForm_Dienstbogen::btnStartCloseClick(QObject*)
{
    close();
}

// Reached by a release beside the buttons, which closes an open backup menu and otherwise does
// nothing.
void TForm_Dienstbogen::VertScrollBox_StartClick(QObject*)
{
    if (lbMenuBackup->isVisible())
        lbMenuBackup->hide();
}
