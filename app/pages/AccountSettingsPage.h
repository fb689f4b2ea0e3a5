#pragma once

// Page 7, "Arbeitszeit und Urlaub", reached from the settings: the versions of the work model, the start of use,
// the account's bookings, the check of the working-time law and the personal details the sheets print. Each change
// is stored when it is saved; the back key and the button below return to the settings.

#include "Page.h"

class AccountBookingEditor;
class PersonalDetailsEditor;
class QCheckBox;
class QLabel;
class QScrollArea;
class QToolButton;
class StartOfUseEditor;
class WorkModelEditor;

class AccountSettingsPage : public Page
{
    Q_OBJECT

public:
    explicit AccountSettingsPage(Session& session, QWidget* parent = nullptr);

    // Every entry shows what is stored now and gives the keyboard to the list of versions.
    void enter() override;

private:
    // Stores the check box's state; when it cannot be stored, the message shows and the box shows what is stored.
    void saveLawCheck(bool enabled);

    QLabel* m_title = nullptr;
    QScrollArea* m_scrollBox = nullptr;
    QCheckBox* m_lawCheck = nullptr;
    WorkModelEditor* m_workModel = nullptr;
    StartOfUseEditor* m_startOfUse = nullptr;
    AccountBookingEditor* m_bookings = nullptr;
    PersonalDetailsEditor* m_personalDetails = nullptr;
    QToolButton* m_closeButton = nullptr;
};
