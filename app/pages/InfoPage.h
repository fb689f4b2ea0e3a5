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
    void enter() override { ButtonInfoTextClick(); }
    void leaveByBackKey() override;

    void ButtonInfoTextClick();
    void ButtonHelpTextClick();

private:
    QLabel* Label_Info_Title = nullptr;
    QPlainTextEdit* Memo_Info = nullptr;
    QToolButton* ButtonInfoClose = nullptr;
    QToolButton* ButtonInfoText = nullptr;
    QToolButton* ButtonHelpText = nullptr;
};
