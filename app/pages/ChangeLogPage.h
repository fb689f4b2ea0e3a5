#pragma once

// The page "Änderungen": the change log of the session's month, newest first, with the changes of no single day
// (a restore). It only reads the log; nothing on it changes or removes a row.

#include "Page.h"

class ChangeLogModel;
class QLabel;
class QTableView;
class QToolButton;

class ChangeLogPage : public Page
{
    Q_OBJECT

public:
    explicit ChangeLogPage(Session& session, QWidget* parent = nullptr);

    // Every entry reads the session's month anew and gives the list the keyboard.
    void enter() override;

    // Reads and shows the session's month.
    void showChanges();

private:
    QLabel* m_title = nullptr;
    QTableView* m_list = nullptr;
    ChangeLogModel* m_model = nullptr;
    // "Keine Änderungen im Dezember 2026" while the month has none.
    QLabel* m_emptyNote = nullptr;
    QToolButton* m_closeButton = nullptr;
    QToolButton* m_currentMonthButton = nullptr;
};
