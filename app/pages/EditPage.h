#pragma once

// Page 2: the day editor for one day's entry.

#include "Page.h"

#include <QDate>
#include <QRect>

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
    bool keyboardShown() const { return FIsKeyboardShow; }

public slots:
    // Opens the editor on the day's entry as stored now. When the entry cannot be read, the message shows
    // and the editor does not open.
    void editDay(const QDate& date);

    // The on-screen keyboard: shown with its rectangle, or hidden. Connected to the input method here; a
    // platform that reports its keyboard otherwise calls them directly.
    void virtualKeyboardShown(const QRect& bounds);
    void virtualKeyboardHidden();

signals:
    // The day's entry was written to the database.
    void entrySaved(const QDate& date);

private:
    void ComboBox_KennungChange();
    void btnSaveEditClick();
    void btnCancelEditClick();
    // Centres the panel in the whole window, on every resize and when the editor opens.
    void centrePanel();

    QWidget* ToolBar_Edit_Top = nullptr;
    QLabel* Label_Edit_Title = nullptr;
    QScrollArea* VertScrollBox_Edit = nullptr;
    QWidget* Panel_Edit = nullptr;
    QTimeEdit* Edit_VonZeit = nullptr;
    QLabel* Label_EditZeit = nullptr;
    QTimeEdit* Edit_BisZeit = nullptr;
    QLabel* Label_EditStunden = nullptr;
    QLineEdit* Edit_Stunden = nullptr;
    QLineEdit* Edit_Taetigkeit = nullptr;
    QLineEdit* Edit_Bemerkung = nullptr;
    QLabel* Label_Kennung = nullptr;
    QComboBox* ComboBox_Kennung = nullptr;
    QWidget* ToolBar_Edit_Bottom = nullptr;
    QToolButton* btnCancelEdit = nullptr;
    QToolButton* btnSaveEdit = nullptr;

    // The day being edited.
    QDate FEditDate;
    bool FIsKeyboardShow = false;
};
