#include "SetupPage.h"

#include "app/session/DialogSeam.h"
#include "app/session/ErrorReport.h"
#include "app/widgets/AccessibleNames.h"
#include "app/widgets/KeyboardButton.h"
#include "app/widgets/ShortcutHint.h"
#include "app/widgets/ToolBar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <iterator>
#include <utility>

namespace {

// The federal states in the order of their region numbers.
const char* const RegionNames[] = {
    "Kein Bundesland",
    "Baden-Württemberg",
    "Bayern",
    "Berlin",
    "Brandenburg",
    "Bremen",
    "Hamburg",
    "Hessen",
    "Mecklenburg-Vorpommern",
    "Niedersachsen",
    "Nordrhein-Westfalen",
    "Rheinland-Pfalz",
    "Saarland",
    "Sachsen",
    "Sachsen-Anhalt",
    "Schleswig-Holstein",
    "Thüringen",
    "Alle Bundesländer",
};
constexpr int RegionCount = int(std::size(RegionNames));

QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& text, int y)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setGeometry(112, y, 257, 23);
    return box;
}

} // namespace

SetupPage::SetupPage(Session& session, QWidget* parent) : Page(session, QStringLiteral("TabItem_Setup"), parent)
{
    QVBoxLayout* page = pageLayout(this);

    QWidget* top = makeToolBar(this, QStringLiteral("ToolBar_Setup_Top"), true);
    m_title = makeTitleLabel(top, QStringLiteral("Label_Setup_Title"), QStringLiteral("Einstellungen"));
    toolBarLayout(top)->addWidget(m_title, 1);
    page->addWidget(top);

    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setObjectName(QStringLiteral("VertScrollBox_Setup"));
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    // Only a container: Tab goes straight to the controls in it, and the box scrolls to the one that has the keyboard.
    m_scrollBox->setFocusPolicy(Qt::NoFocus);
    m_scrollBox->setWidgetResizable(true);
    m_scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The controls stand at fixed places; the content is as high as the last of them reaches.
    auto* content = new QWidget(m_scrollBox);
    content->setObjectName(QStringLiteral("VertScrollBox_SetupContent"));
    content->setMinimumHeight(256 + 32);
    // The controls take the box's font, set before they exist (cheaper than setting it on each).
    content->setFont(arialFont(16));

    m_regionLabel = new QLabel(QStringLiteral("Bundesland:"), content);
    m_regionLabel->setObjectName(QStringLiteral("lbSetup_Region"));
    m_regionLabel->move(112, 48);
    m_regionLabel->adjustSize();

    m_region = new QComboBox(content);
    m_region->setObjectName(QStringLiteral("cbSetup_Region"));
    m_region->setEditable(false);
    m_region->setMaxVisibleItems(RegionCount);
    for (const char* region : RegionNames)
        m_region->addItem(QString::fromUtf8(region));
    m_region->setGeometry(112, 72, 257, 32);
    nameByLabel(m_regionLabel, m_region);

    m_showHolidays =
        makeCheckBox(content, QStringLiteral("cbSetup_ZeigeFeiertage"), QStringLiteral("Zeige Feiertage"), 136);
    m_holidayNames =
        makeCheckBox(content, QStringLiteral("cbSetup_FeiertagsNamen"), QStringLiteral("Zeige Feiertagsnamen"), 176);
    m_identifierColours =
        makeCheckBox(content, QStringLiteral("cbSetup_KennFarben"), QStringLiteral("Farbige Kennungen"), 216);
    // The work model, the account's bookings and the law's check have a page of their own, stored in the
    // database rather than the setup file.
    m_accountButton = new QPushButton(QStringLiteral("Arbeitszeit und Urlaub"), content);
    m_accountButton->setObjectName(QStringLiteral("btnSetup_Account"));
    m_accountButton->setAccessibleName(m_accountButton->text());
    m_accountButton->setGeometry(112, 256, 257, 32);
    makeKeyboardButton(m_accountButton);

    m_scrollBox->setWidget(content);
    onResize(m_scrollBox, [this] { centreControls(); });
    page->addWidget(m_scrollBox, 1);

    QWidget* bottom = makeToolBar(this, QStringLiteral("ToolBar_Setup_Bottom"), false);
    m_cancelButton = makeTextButton(bottom, QStringLiteral("ButtonCancelSetup"), QStringLiteral("delete"),
                                    QStringLiteral("Abbrechen"));
    m_saveButton =
        makeTextButton(bottom, QStringLiteral("ButtonSaveSetup"), QStringLiteral("done"), QStringLiteral("Speichern"));
    toolBarLayout(bottom)->addWidget(m_cancelButton);
    toolBarLayout(bottom)->addSpacing(5);
    toolBarLayout(bottom)->addWidget(m_saveButton);
    toolBarLayout(bottom)->addSpacing(5);
    toolBarLayout(bottom)->addStretch(1);
    page->addWidget(bottom);

    onClick(m_cancelButton, [this] { cancelSettings(); });
    onClick(m_saveButton, [this] { saveSettings(); });
    auto* save = new QAction(QStringLiteral("Speichern"), this);
    setShortcuts(save, {QKeySequence(Qt::CTRL | Qt::Key_S)}, m_saveButton);
    save->setShortcutContext(Qt::WindowShortcut);
    addAction(save);
    connect(save, &QAction::triggered, this, &SetupPage::saveSettings);
    onClick(m_accountButton, [this] {
        m_visitingAccount = true;
        emit pageRequested(PageId::Account);
    });
}

void SetupPage::enter()
{
    // Back from the account the page's own last focus, the account button, comes back with it.
    if (std::exchange(m_visitingAccount, false))
        return;
    showSettings();
    m_region->setFocus(Qt::OtherFocusReason);
}

void SetupPage::keyPressEvent(QKeyEvent* event)
{
    if (isFormReturn(event)) {
        event->accept();
        saveSettings();
        return;
    }
    Page::keyPressEvent(event);
}

void SetupPage::showSettings()
{
    const PlanSetup& setup = session().setup();
    // Only an edited setup file holds a region outside the list. The calendar treats it as no state, and so
    // does the list: "Speichern" then stores 0.
    const bool known = int(setup.Region) >= 0 && int(setup.Region) < RegionCount;
    m_region->setCurrentIndex(known ? int(setup.Region) : 0);
    m_showHolidays->setChecked(setup.ZeigeFeiertage);
    m_holidayNames->setChecked(setup.FeiertagsNamen);
    m_identifierColours->setChecked(setup.KennFarben);
}

void SetupPage::saveSettings()
{
    PlanSetup newSetup;
    newSetup.Region = HolidayRegion(m_region->currentIndex());
    newSetup.ZeigeFeiertage = m_showHolidays->isChecked();
    newSetup.FeiertagsNamen = m_holidayNames->isChecked();
    newSetup.KennFarben = m_identifierColours->isChecked();
    // When the file cannot be written, the error shows as the event loop shows it, the page stays open with the
    // user's choice, and the session keeps the settings it had.
    if (!runAction(session().dialogs(), [&] { session().saveSetup(newSetup); }))
        return;
    emit pageRequested(PageId::Start);
}

void SetupPage::cancelSettings()
{
    emit pageRequested(PageId::Start);
}

void SetupPage::centreControls()
{
    // The state list stands in the middle of the page; the label and the check boxes share its left edge.
    m_controlsX = m_scrollBox->width() / 2.0 - m_region->width() / 2.0;
    const int x = qRound(m_controlsX);
    for (QWidget* control : {static_cast<QWidget*>(m_regionLabel), static_cast<QWidget*>(m_region),
                             static_cast<QWidget*>(m_showHolidays), static_cast<QWidget*>(m_holidayNames),
                             static_cast<QWidget*>(m_identifierColours), static_cast<QWidget*>(m_accountButton)})
        control->move(x, control->y());
}
