// Page 5: the settings. The controls are a working copy of PlanSetup while the page is shown; only
// "Speichern" takes them over and writes the setup file.

#include "Unit_Dienstbogen.h"

#include "EventHook.h"
#include "ToolBar.h"
#include "SetupFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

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

void TForm_Dienstbogen::createSetupPage()
{
    TabItem_Setup = makePage(TabControl1, QStringLiteral("TabItem_Setup"));
    QVBoxLayout* page = pageLayout(TabItem_Setup);

    QWidget* top = makeToolBar(TabItem_Setup, QStringLiteral("ToolBar_Setup_Top"), true);
    Label_Setup_Title = makeTitleLabel(top, QStringLiteral("Label_Setup_Title"), QStringLiteral("Einstellungen"));
    toolBarLayout(top)->addWidget(Label_Setup_Title, 1);
    page->addWidget(top);

    VertScrollBox_Setup = new QScrollArea(TabItem_Setup);
    VertScrollBox_Setup->setObjectName(QStringLiteral("VertScrollBox_Setup"));
    VertScrollBox_Setup->setFrameShape(QFrame::NoFrame);
    VertScrollBox_Setup->setWidgetResizable(true);
    VertScrollBox_Setup->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The controls stand at fixed places; the content is as high as the last of them reaches.
    auto* content = new QWidget(VertScrollBox_Setup);
    content->setObjectName(QStringLiteral("VertScrollBox_SetupContent"));
    content->setMinimumHeight(216 + 23);
    // The controls take the box's font, set before they exist (cheaper than on each, see the editor).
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
    onResize(VertScrollBox_Setup, [this] { VertScrollBox_SetupResize(VertScrollBox_Setup); });
    page->addWidget(VertScrollBox_Setup, 1);

    QWidget* bottom = makeToolBar(TabItem_Setup, QStringLiteral("ToolBar_Setup_Bottom"), false);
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

    onClick(ButtonCancelSetup, [this] { ButtonCancelSetupClick(ButtonCancelSetup); });
    onClick(ButtonSaveSetup, [this] { ButtonSaveSetupClick(ButtonSaveSetup); });

    TabControl1->addWidget(TabItem_Setup);
}

void TForm_Dienstbogen::FillSetupControls()
{
    // Only an edited setup file holds a region outside the list; the list then shows no state at all.
    const bool known = PlanSetup.Region >= 0 && PlanSetup.Region < RegionCount;
    cbSetup_Region->setCurrentIndex(known ? int(PlanSetup.Region) : -1);
    cbSetup_ZeigeFeiertage->setChecked(PlanSetup.ZeigeFeiertage);
    cbSetup_FeiertagsNamen->setChecked(PlanSetup.FeiertagsNamen);
    cbSetup_KennFarben->setChecked(PlanSetup.KennFarben);
}

void TForm_Dienstbogen::ButtonSaveSetupClick(QObject*)
{
    PlanSetup.Region = cbSetup_Region->currentIndex();
    PlanSetup.ZeigeFeiertage = cbSetup_ZeigeFeiertage->isChecked();
    PlanSetup.FeiertagsNamen = cbSetup_FeiertagsNamen->isChecked();
    PlanSetup.KennFarben = cbSetup_KennFarben->isChecked();
    // A file that cannot be written throws; the page stays open and the event loop shows the error.
    SavePlanSetup(PlanSetupPath, PlanSetup);
    TabControl1->setCurrentIndex(0);
}

void TForm_Dienstbogen::ButtonCancelSetupClick(QObject*)
{
    TabControl1->setCurrentIndex(0);
}

void TForm_Dienstbogen::VertScrollBox_SetupResize(QObject*)
{
    // The state list stands in the middle of the page; the label and the check boxes share its left edge.
    FSetupControlsX = VertScrollBox_Setup->width() / 2.0 - cbSetup_Region->width() / 2.0;
    const int x = qRound(FSetupControlsX);
    for (QWidget* control : {static_cast<QWidget*>(lbSetup_Region), static_cast<QWidget*>(cbSetup_Region),
                             static_cast<QWidget*>(cbSetup_ZeigeFeiertage),
                             static_cast<QWidget*>(cbSetup_FeiertagsNamen), static_cast<QWidget*>(cbSetup_KennFarben)})
        control->move(x, control->y());
}
