#pragma once

// Page 0: the start page with its buttons and the backup menu.

#include "Page.h"

#include <QDate>

class BackupMenu;
class MissingEntriesNotice;
class QAction;
class StampActions;
class QLabel;
class QPushButton;
class QScrollArea;

class StartPage : public Page
{
    Q_OBJECT

public:
    explicit StartPage(Session& session, QWidget* parent = nullptr);

    // Every entry starts with the backup menu closed and reads the open block.
    void enter() override;
    bool closeMenuByBackKey() override;

    // Opens the backup menu.
    void showBackupMenu();

signals:
    // "Beenden": the main window closes, which ends the program.
    void closeRequested();
    // The reminder's button: the plan opens on the first work day without an entry.
    void dayRequested(const QDate& day);

private:
    QPushButton* addStartButton(QWidget* box, const QString& name, const QString& text);
    QPushButton* addStampButton(QWidget* row, const QString& name, QAction* action);
    void hideBackupMenu();

    QLabel* m_symbol = nullptr;
    QLabel* m_title = nullptr;
    QScrollArea* m_scrollBox = nullptr;
    QPushButton* m_planButton = nullptr;
    QPushButton* m_overviewButton = nullptr;
    QPushButton* m_reportButton = nullptr;
    QPushButton* m_yearButton = nullptr;
    QPushButton* m_settingsButton = nullptr;
    QPushButton* m_backupButton = nullptr;
    QPushButton* m_infoButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    BackupMenu* m_backupMenu = nullptr;
    MissingEntriesNotice* m_missingEntries = nullptr;
    StampActions* m_stamps = nullptr;
    // "Seit 07:58 im Dienst" while a block is open.
    QLabel* m_onDuty = nullptr;
    QPushButton* m_comeInButton = nullptr;
    QPushButton* m_goOutButton = nullptr;
};
