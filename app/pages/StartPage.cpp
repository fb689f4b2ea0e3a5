#include "StartPage.h"

#include "BackupMenu.h"
#include "MissingEntriesNotice.h"
#include "StampActions.h"
#include "app/session/Session.h"
#include "app/session/StampClock.h"
#include "app/widgets/KeyboardButton.h"
#include "app/widgets/ToolBar.h"
#include "core/Clock.h"
#include "core/PlanColors.h"

#include <QAction>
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
    m_symbol = new QLabel(toolBar);
    m_symbol->setObjectName(QStringLiteral("Image_Symbol"));
    m_symbol->setFixedSize(48, 48);
    m_symbol->setPixmap(projectPicture(QStringLiteral("dienstbogen"), 48));
    m_symbol->setAccessibleName(QStringLiteral("Dienstbogen"));
    m_title = makeTitleLabel(toolBar, QStringLiteral("Label3"), QStringLiteral("Startseite"));
    toolBarLayout(toolBar)->addWidget(m_symbol);
    toolBarLayout(toolBar)->addWidget(m_title, 1);
    // The right margin matches the picture so that the title stands in the middle of the window.
    toolBarLayout(toolBar)->addSpacing(48);
    page->addWidget(toolBar);
    page->addSpacing(40);

    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setObjectName(QStringLiteral("VertScrollBox_Start"));
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    // Only a container: Tab goes straight to the controls in it, and the box scrolls to the one that has the keyboard.
    m_scrollBox->setFocusPolicy(Qt::NoFocus);
    m_scrollBox->setWidgetResizable(true);
    m_scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The box draws no text; its font only sizes its size hint. In the buttons' font it needs no other font
    // loaded at start.
    m_scrollBox->setFont(arialFont(24));
    auto* content = new QWidget(m_scrollBox);
    content->setObjectName(QStringLiteral("VertScrollBox_StartContent"));
    auto* buttons = new QVBoxLayout(content);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);

    m_planButton = addStartButton(content, QStringLiteral("btn_StartPlan"), QStringLiteral("Dienstbogen"));
    m_overviewButton = addStartButton(content, QStringLiteral("btnStartView"), QStringLiteral("Übersicht"));
    m_reportButton = addStartButton(content, QStringLiteral("btnStartReport"), QStringLiteral("Auswertung"));
    m_yearButton = addStartButton(content, QStringLiteral("btnStartYear"), QStringLiteral("Jahresübersicht"));
    m_settingsButton = addStartButton(content, QStringLiteral("btnStartConfig"), QStringLiteral("Einstellungen"));
    m_backupButton = addStartButton(content, QStringLiteral("btnStartBackup"), QStringLiteral("Datensicherung"));
    m_infoButton = addStartButton(content, QStringLiteral("btnStartInfo"), QStringLiteral("Informationen"));
    m_closeButton = addStartButton(content, QStringLiteral("btnStartClose"), QStringLiteral("Beenden"));
    buttons->addStretch(1);
    m_scrollBox->setWidget(content);
    // Clicks on the empty part of the box (not on a button) run its click handler.
    hookEvents(content, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease)
            hideBackupMenu();
        return false;
    });
    page->addWidget(m_scrollBox, 1);

    // The work days without an entry, below the page's buttons and after them for the keyboard.
    m_missingEntries = new MissingEntriesNotice(session, this);
    page->addWidget(m_missingEntries);
    connect(m_missingEntries, &MissingEntriesNotice::dayRequested, this, &StartPage::dayRequested);
    // A day entered or removed anywhere, or another state's holidays, can change the days missing.
    connect(&session, &Session::dayChanged, m_missingEntries, &MissingEntriesNotice::refresh);
    connect(&session, &Session::setupChanged, m_missingEntries, &MissingEntriesNotice::refresh);

    // Kommen and Gehen below the page's buttons, after them for the keyboard, with the open block's start beside them.
    m_stamps = new StampActions(session, this);
    auto* stampRow = new QWidget(this);
    stampRow->setObjectName(QStringLiteral("Panel_StartStempel"));
    auto* stampLayout = new QHBoxLayout(stampRow);
    stampLayout->setContentsMargins(10, 0, 10, 10);
    m_onDuty = new QLabel(stampRow);
    m_onDuty->setObjectName(QStringLiteral("Label_StartImDienst"));
    m_onDuty->setFont(arialFont(18));
    stampLayout->addWidget(m_onDuty, 1);
    m_comeInButton = addStampButton(stampRow, QStringLiteral("btnStartKommen"), m_stamps->comeIn());
    m_goOutButton = addStampButton(stampRow, QStringLiteral("btnStartGehen"), m_stamps->goOut());
    page->addWidget(stampRow);
    m_stamps->setOnRefresh([this](const std::optional<OpenBlock>& open) {
        m_onDuty->setText(StampClock::onDutyText(open, Clock::today()));
    });
    m_stamps->refresh();

    onClick(m_planButton, [this] { emit pageRequested(PageId::Plan); });
    onClick(m_overviewButton, [this] { emit pageRequested(PageId::View); });
    onClick(m_reportButton, [this] { emit pageRequested(PageId::Report); });
    onClick(m_yearButton, [this] { emit pageRequested(PageId::Year); });
    onClick(m_settingsButton, [this] { emit pageRequested(PageId::Setup); });
    onClick(m_backupButton, [this] { showBackupMenu(); });
    onClick(m_infoButton, [this] { emit pageRequested(PageId::Info); });
    onClick(m_closeButton, [this] { emit closeRequested(); });
}

QPushButton* StartPage::addStartButton(QWidget* box, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, box);
    button->setObjectName(name);
    button->setFixedHeight(48);
    button->setFlat(true);
    button->setFont(arialFont(24));
    button->setCursor(Qt::PointingHandCursor);
    makeKeyboardButton(button);
    // A flat button draws no frame; the palette gives the text its colour without a style sheet, which would
    // cost more than the rest of the page to apply.
    QPalette palette = button->palette();
    // On a dark system palette the blue would hardly stand out from the page; it is lightened there just enough.
    const quint32 textColour = PlanColors::readableOn(
        PlanColors::StartButtonText, palette.color(QPalette::Window).rgba(), PlanColors::ReadableLargeContrast);
    palette.setColor(QPalette::ButtonText, QColor::fromRgba(textColour));
    button->setPalette(palette);
    box->layout()->addWidget(button);
    return button;
}

QPushButton* StartPage::addStampButton(QWidget* row, const QString& name, QAction* action)
{
    auto* button = new QPushButton(action->text(), row);
    button->setObjectName(name);
    button->setFixedSize(120, 40);
    button->setFont(arialFont(18));
    button->setToolTip(action->toolTip());
    makeKeyboardButton(button);
    triggerOnClick(button, action);
    row->layout()->addWidget(button);
    return button;
}

void StartPage::enter()
{
    m_stamps->refresh();
    m_missingEntries->refresh();
    // Hidden outright: while the page is not yet shown the menu does not count as visible.
    if (m_backupMenu)
        m_backupMenu->hide();
}

bool StartPage::closeMenuByBackKey()
{
    if (!m_backupMenu || !m_backupMenu->isVisible())
        return false;
    m_backupMenu->close();
    return true;
}

void StartPage::showBackupMenu()
{
    // The menu is built when it is first opened: the page's first picture does not show it.
    if (!m_backupMenu) {
        m_backupMenu = new BackupMenu(session(), this);
        connect(m_backupMenu, &BackupMenu::changeLogRequested, this, [this] { emit pageRequested(PageId::Changes); });
    }
    m_backupMenu->popUp();
}

void StartPage::hideBackupMenu()
{
    if (m_backupMenu)
        m_backupMenu->close();
}
