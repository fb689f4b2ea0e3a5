#pragma once

// Page 5: the settings. The controls are a working copy of the session's settings while the page is shown;
// only "Speichern" takes them over and writes the setup file.

#include "Page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

class SetupPage : public Page
{
    Q_OBJECT

public:
    explicit SetupPage(Session& session, QWidget* parent = nullptr);

    // Every entry shows the settings as they are now.
    void enter() override { FillSetupControls(); }

    // Makes the controls' values the settings and writes the setup file, then asks for the start page. When
    // the file cannot be written, the error shows, the page stays and the settings stay as they were.
    void ButtonSaveSetupClick();
    // Back to the start page; the settings and the file stay as they were.
    void ButtonCancelSetupClick();

    // Where the controls stand horizontally, in fractional pixels as last centred; the widgets themselves
    // sit at the nearest whole pixel.
    qreal setupControlsX() const { return FSetupControlsX; }

private:
    void FillSetupControls();
    void VertScrollBox_SetupResize();

    QLabel* Label_Setup_Title = nullptr;
    QScrollArea* VertScrollBox_Setup = nullptr;
    QLabel* lbSetup_Region = nullptr;
    QComboBox* cbSetup_Region = nullptr;
    QCheckBox* cbSetup_ZeigeFeiertage = nullptr;
    QCheckBox* cbSetup_FeiertagsNamen = nullptr;
    QCheckBox* cbSetup_KennFarben = nullptr;
    QToolButton* ButtonCancelSetup = nullptr;
    QToolButton* ButtonSaveSetup = nullptr;
    qreal FSetupControlsX = 112;
};
