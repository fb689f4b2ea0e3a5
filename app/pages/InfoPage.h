#pragma once

// Page 6: the information text and the guide.

#include "Page.h"

class QLabel;
class QPlainTextEdit;
class QToolButton;

class InfoPage : public Page
{
    Q_OBJECT

public:
    explicit InfoPage(Session& session, QWidget* parent = nullptr);

    // Every entry starts with the information text.
    void enter() override { showInformation(); }
    void leaveByBackKey() override;

    void showInformation();
    void showHelp();

private:
    QLabel* m_title = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QToolButton* m_closeButton = nullptr;
    QToolButton* m_infoButton = nullptr;
    QToolButton* m_helpButton = nullptr;
};
