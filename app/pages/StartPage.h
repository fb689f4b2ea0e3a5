#pragma once

// Page 0: the start page with its seven buttons and the backup menu.

#include "Page.h"

class BackupMenu;
class QLabel;
class QPushButton;
class QScrollArea;

class StartPage : public Page
{
    Q_OBJECT

public:
    explicit StartPage(Session& session, QWidget* parent = nullptr);

    // Every entry starts with the backup menu closed.
    void enter() override;
    bool closeMenuByBackKey() override;

    // Opens the backup menu.
    void btnStartBackupClick();

signals:
    // "Beenden": the main window closes, which ends the program.
    void closeRequested();

private:
    QPushButton* addStartButton(QWidget* box, const QString& name, const QString& text);
    void VertScrollBox_StartClick();

    QLabel* Image_Symbol = nullptr;
    QLabel* Label3 = nullptr;
    QScrollArea* VertScrollBox_Start = nullptr;
    QPushButton* btn_StartPlan = nullptr;
    QPushButton* btnStartView = nullptr;
    QPushButton* btnStartReport = nullptr;
    QPushButton* btnStartConfig = nullptr;
    QPushButton* btnStartBackup = nullptr;
    QPushButton* btnStartInfo = nullptr;
    QPushButton* btnStartClose = nullptr;
    BackupMenu* lbMenuBackup = nullptr;
};
