#include "SetupPage.h"

#include "ErrorReport.h"

#include "DialogSeam.h"
#include "ToolBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <iterator>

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
    Label_Setup_Title = makeTitleLabel(top, QStringLiteral("Label_Setup_Title"), QStringLiteral("Einstellungen"));
    toolBarLayout(top)->addWidget(Label_Setup_Title, 1);
    page->addWidget(top);

    VertScrollBox_Setup = new QScrollArea(this);
    VertScrollBox_Setup->setObjectName(QStringLiteral("VertScrollBox_Setup"));
    VertScrollBox_Setup->setFrameShape(QFrame::NoFrame);
    VertScrollBox_Setup->setWidgetResizable(true);
    VertScrollBox_Setup->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The controls stand at fixed places; the content is as high as the last of them reaches.
    auto* content = new QWidget(VertScrollBox_Setup);
    content->setObjectName(QStringLiteral("VertScrollBox_SetupContent"));
    content->setMinimumHeight(216 + 23);
    // The controls take the box's font, set before they exist (cheaper than setting it on each).
    content->setFont(arialFont(16));

    lbSetup_Region = new QLabel(QStringLiteral("Bundesland:"), content);
    lbSetup_Region->setObjectName(QStringLiteral("lbSetup_Region"));
    lbSetup_Region->move(112, 48);
    lbSetup_Region->adjustSize();

    cbSetup_Region = new QComboBox(content);
    cbSetup_Region->setObjectName(QStringLiteral("cbSetup_Region"));
    cbSetup_Region->setEditable(false);
    cbSetup_Region->setMaxVisibleItems(RegionCount);
    for (const char* region : RegionNames)
        cbSetup_Region->addItem(QString::fromUtf8(region));
    cbSetup_Region->setGeometry(112, 72, 257, 32);

    cbSetup_ZeigeFeiertage =
        makeCheckBox(content, QStringLiteral("cbSetup_ZeigeFeiertage"), QStringLiteral("Zeige Feiertage"), 136);
    cbSetup_FeiertagsNamen =
        makeCheckBox(content, QStringLiteral("cbSetup_FeiertagsNamen"), QStringLiteral("Zeige Feiertagsnamen"), 176);
    cbSetup_KennFarben =
        makeCheckBox(content, QStringLiteral("cbSetup_KennFarben"), QStringLiteral("Farbige Kennungen"), 216);

    VertScrollBox_Setup->setWidget(content);
    onResize(VertScrollBox_Setup, [this] { VertScrollBox_SetupResize(); });
    page->addWidget(VertScrollBox_Setup, 1);

    QWidget* bottom = makeToolBar(this, QStringLiteral("ToolBar_Setup_Bottom"), false);
    ButtonCancelSetup = makeTextButton(bottom, QStringLiteral("ButtonCancelSetup"), QStringLiteral("delete"),
                                       QStringLiteral("Abbrechen"));
    ButtonSaveSetup =
        makeTextButton(bottom, QStringLiteral("ButtonSaveSetup"), QStringLiteral("done"), QStringLiteral("Speichern"));
    toolBarLayout(bottom)->addWidget(ButtonCancelSetup);
    toolBarLayout(bottom)->addSpacing(5);
    toolBarLayout(bottom)->addWidget(ButtonSaveSetup);
    toolBarLayout(bottom)->addSpacing(5);
    toolBarLayout(bottom)->addStretch(1);
    page->addWidget(bottom);

    onClick(ButtonCancelSetup, [this] { ButtonCancelSetupClick(); });
    onClick(ButtonSaveSetup, [this] { ButtonSaveSetupClick(); });
}

void SetupPage::FillSetupControls()
{
    const TPlanSetup& setup = session().setup();
    // Only an edited setup file holds a region outside the list. The calendar treats it as no state, and so
    // does the list: "Speichern" then stores 0.
    const bool known = setup.Region >= 0 && setup.Region < RegionCount;
    cbSetup_Region->setCurrentIndex(known ? int(setup.Region) : 0);
    cbSetup_ZeigeFeiertage->setChecked(setup.ZeigeFeiertage);
    cbSetup_FeiertagsNamen->setChecked(setup.FeiertagsNamen);
    cbSetup_KennFarben->setChecked(setup.KennFarben);
}

void SetupPage::ButtonSaveSetupClick()
{
    TPlanSetup newSetup;
    newSetup.Region = cbSetup_Region->currentIndex();
    newSetup.ZeigeFeiertage = cbSetup_ZeigeFeiertage->isChecked();
    newSetup.FeiertagsNamen = cbSetup_FeiertagsNamen->isChecked();
    newSetup.KennFarben = cbSetup_KennFarben->isChecked();
    // When the file cannot be written, the error shows as the event loop shows it, the page stays open with the
    // user's choice, and the session keeps the settings it had.
    if (!runAction(session().dialogs(), [&] { session().saveSetup(newSetup); }))
        return;
    emit pageRequested(PageId::Start);
}

void SetupPage::ButtonCancelSetupClick()
{
    emit pageRequested(PageId::Start);
}

void SetupPage::VertScrollBox_SetupResize()
{
    // The state list stands in the middle of the page; the label and the check boxes share its left edge.
    FSetupControlsX = VertScrollBox_Setup->width() / 2.0 - cbSetup_Region->width() / 2.0;
    const int x = qRound(FSetupControlsX);
    for (QWidget* control : {static_cast<QWidget*>(lbSetup_Region), static_cast<QWidget*>(cbSetup_Region),
                             static_cast<QWidget*>(cbSetup_ZeigeFeiertage),
                             static_cast<QWidget*>(cbSetup_FeiertagsNamen), static_cast<QWidget*>(cbSetup_KennFarben)})
        control->move(x, control->y());
}
