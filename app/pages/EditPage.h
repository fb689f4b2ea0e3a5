#pragma once

// Page 2: the day editor for one day's entry.

#include "Page.h"

#include "core/WorkingTimeLaw.h"

#include <QDate>
#include <QRect>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTimeEdit;
class QTimer;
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
    // Tells a screen reader of the line of hints when it differs from what it heard last.
    void tellWorkingTimeHints();
    // Proposes hours for the working time on screen while the hours field is empty or holds the last proposal.
    void proposeHours();
    // A further block below the first one (Edit_VonZeit to Edit_BisZeit), with its button to remove it.
    void addBlockRow(const TimeBlock& block);
    void removeBlockRow(size_t index);
    // Places the rows of blocks and moves the fields below them down, and chains the keyboard's order.
    void layOutBlocks();
    // "halber Tag" and its second half show for U, K and F; the panel grows by their row then.
    void showHalfDayFields();
    // The identifier and the second half on screen as they are stored: where one half is work, Kennung is "A"
    // and the absence is the second half.
    DayKind kindOnScreen() const;
    DayKind secondHalfOnScreen() const;
    // The blocks on screen, the first one from the fields Edit_VonZeit and Edit_BisZeit.
    QList<TimeBlock> blocksOnScreen() const;
    // A changed time of any block: the hours proposal and the law's hints follow.
    void blockTimesChanged();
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
    // "halber Tag" and the kind of the day's other half.
    QCheckBox* m_halfDay = nullptr;
    QComboBox* m_secondHalf = nullptr;
    // The first block's typed break in minutes.
    QLineEdit* m_pause = nullptr;
    // "+": a further block.
    QToolButton* m_addBlockButton = nullptr;
    // The blocks after the first one. A typed break read with a block is kept with it.
    struct BlockRow
    {
        QTimeEdit* from = nullptr;
        QLabel* toLabel = nullptr;
        QTimeEdit* to = nullptr;
        QToolButton* remove = nullptr;
        int breakMinutes = 0;
    };
    std::vector<BlockRow> m_blockRows;
    // The first block's typed break, kept as read.
    int m_firstBreakMinutes = 0;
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
    // While a day opens, its values change without the user.
    bool m_opening = false;
    // The hints a screen reader was last told of, and the pause in the typing after which it is told anew.
    QString m_hintsHeard;
    QTimer* m_hintsHeardTimer = nullptr;
    QLabel* m_hintsNotice = nullptr;
    // The hours last proposed, while the field still holds them untouched by the user.
    QString m_proposedHours;
    bool m_keyboardShown = false;
};
