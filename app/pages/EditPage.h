#pragma once

// Page 2: the day editor for one day's entry.

#include "Page.h"

#include "core/WorkingTimeLaw.h"

#include <QDate>
#include <QRect>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTimeEdit;
class QToolButton;

class EditPage : public Page
{
    Q_OBJECT

public:
    explicit EditPage(Session& session, QWidget* parent = nullptr);

    // True while the platform's on-screen keyboard is shown; the back key is left to the keyboard then.
    bool keyboardShown() const { return m_keyboardShown; }

public slots:
    // Opens the editor on the day's entry as stored now. When the entry cannot be read, the message shows
    // and the editor does not open.
    void editDay(const QDate& date);

    // The on-screen keyboard: shown with its rectangle, or hidden. Connected to the input method here; a
    // platform that reports its keyboard otherwise calls them directly.
    void virtualKeyboardShown(const QRect& bounds);
    void virtualKeyboardHidden();

protected:
    // Return that no field used saves, as "Speichern" does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // "Speichern" by Ctrl+S and "Abbrechen" by Escape, from any field of the editor.
    void createKeys();
    void enableWorkDayFields();
    void saveEntry();
    void cancelEditing();
    // Centres the panel in the whole window, on every resize and when the editor opens.
    void centrePanel();
    // The line under the fields: the rules of the working-time law the values on screen break, if any.
    void showWorkingTimeHints();
    // Proposes hours for the working time on screen while the hours field is empty or holds the last proposal.
    void proposeHours();
    // "Vorschlag" as the hours field's tooltip and description while it holds the last proposal untouched.
    void markHoursProposal();

    QWidget* m_topBar = nullptr;
    QLabel* m_title = nullptr;
    QScrollArea* m_scrollBox = nullptr;
    QWidget* m_panel = nullptr;
    QTimeEdit* m_fromTime = nullptr;
    QLabel* m_toLabel = nullptr;
    QTimeEdit* m_toTime = nullptr;
    QLabel* m_hoursLabel = nullptr;
    QLineEdit* m_hours = nullptr;
    QLineEdit* m_activity = nullptr;
    QLineEdit* m_remark = nullptr;
    QLabel* m_identifierLabel = nullptr;
    QComboBox* m_identifier = nullptr;
    QWidget* m_bottomBar = nullptr;
    QToolButton* m_cancelButton = nullptr;
    QToolButton* m_saveButton = nullptr;
    QLabel* m_workingTimeHints = nullptr;
    // "erfasst am 02.01.2027 17:45, geändert am …" for a day with an entry.
    QLabel* m_recordedLine = nullptr;

    // The day being edited.
    QDate m_day;
    // The stored entries of the days before and after m_day, read when the editor opens: the rest after the one
    // and before the other are rules.
    std::optional<WorkingTimeDay> m_previousDay;
    std::optional<WorkingTimeDay> m_nextDay;
    // "Arbeitszeitgesetz prüfen", read when the editor opens.
    bool m_workingTimeLawChecked = true;
    // The hours last proposed, while the field still holds them untouched by the user.
    QString m_proposedHours;
    bool m_keyboardShown = false;
};
