#pragma once

// Page 5: the settings. The controls are a working copy of the session's settings while the page is shown;
// only "Speichern" takes them over and writes the setup file.

#include "Page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

class SetupPage : public Page
{
    Q_OBJECT

public:
    explicit SetupPage(Session& session, QWidget* parent = nullptr);

    // Every entry shows the settings as they are now, except the return from "Arbeitszeit und Urlaub" (which
    // leaves only back to this page): the choices not saved yet are still there. Otherwise the keyboard starts on
    // the first control.
    void enter() override;

    // Makes the controls' values the settings and writes the setup file, then asks for the start page. When
    // the file cannot be written, the error shows, the page stays and the settings stay as they were.
    void saveSettings();
    // Back to the start page; the settings and the file stay as they were.
    void cancelSettings();

    // Where the controls stand horizontally, in fractional pixels as last centred; the widgets themselves
    // sit at the nearest whole pixel.
    qreal setupControlsX() const { return m_controlsX; }

protected:
    // Return that no control used saves, as "Speichern" does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showSettings();
    void centreControls();

    QLabel* m_title = nullptr;
    QScrollArea* m_scrollBox = nullptr;
    QLabel* m_regionLabel = nullptr;
    QComboBox* m_region = nullptr;
    QCheckBox* m_showHolidays = nullptr;
    QCheckBox* m_holidayNames = nullptr;
    QCheckBox* m_identifierColours = nullptr;
    QPushButton* m_accountButton = nullptr;
    bool m_visitingAccount = false; // left for "Arbeitszeit und Urlaub", the working copy kept
    QToolButton* m_cancelButton = nullptr;
    QToolButton* m_saveButton = nullptr;
    qreal m_controlsX = 112;
};
