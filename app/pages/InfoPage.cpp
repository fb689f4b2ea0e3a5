#include "InfoPage.h"

#include "InfoTexts.h"
#include "ToolBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A text button of the bottom tool bar.
QToolButton* makeInfoButton(QWidget* parent, const QString& name, const QString& text, int width)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setFixedSize(width, 48);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Shows the lines in the memo with the given horizontal alignment.
void showText(QPlainTextEdit* memo, const QStringList& lines, Qt::Alignment alignment)
{
    QTextOption option = memo->document()->defaultTextOption();
    option.setAlignment(alignment);
    memo->document()->setDefaultTextOption(option);
    memo->setPlainText(lines.join(QLatin1Char('\n')));
}

} // namespace

InfoPage::InfoPage(Session& session, QWidget* parent) : Page(session, QStringLiteral("TabItem_Info"), parent)
{
    QVBoxLayout* page = pageLayout(this);

    QWidget* top = makeToolBar(this, QStringLiteral("ToolBar_Info_Top"), true);
    Label_Info_Title = makeTitleLabel(top, QStringLiteral("Label_Info_Title"), QStringLiteral("Informationen"));
    toolBarLayout(top)->addWidget(Label_Info_Title, 1);
    page->addWidget(top);

    Memo_Info = new QPlainTextEdit(this);
    Memo_Info->setObjectName(QStringLiteral("Memo_Info"));
    Memo_Info->setReadOnly(true);
    Memo_Info->setFocusPolicy(Qt::NoFocus);
    Memo_Info->setFrameShape(QFrame::NoFrame);
    Memo_Info->setFont(arialFont(16));
    // Black on white whatever the platform style says.
    QPalette palette = Memo_Info->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    Memo_Info->setPalette(palette);
    Memo_Info->document()->setDocumentMargin(5);
    Memo_Info->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo_Info->setWordWrapMode(QTextOption::WordWrap);
    Memo_Info->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    showText(Memo_Info, {}, Qt::AlignHCenter);
    page->addWidget(Memo_Info, 1);

    QWidget* bottom = makeToolBar(this, QStringLiteral("ToolBar_Info_Bottom"), false);
    ButtonInfoClose = makeBackButton(bottom, QStringLiteral("ButtonInfoClose"));
    ButtonInfoText = makeInfoButton(bottom, QStringLiteral("ButtonInfoText"), QStringLiteral("Information"), 99);
    ButtonHelpText = makeInfoButton(bottom, QStringLiteral("ButtonHelpText"), QStringLiteral("Anleitung"), 88);
    toolBarLayout(bottom)->addWidget(ButtonInfoClose);
    toolBarLayout(bottom)->addStretch(1);
    toolBarLayout(bottom)->addSpacing(5);
    toolBarLayout(bottom)->addWidget(ButtonInfoText);
    toolBarLayout(bottom)->addSpacing(5);
    toolBarLayout(bottom)->addWidget(ButtonHelpText);
    page->addWidget(bottom);

    // "Startseite" leaves the text as it is; the next entry shows the information text again.
    onClick(ButtonInfoClose, [this] { emit pageRequested(PageId::Start); });
    onClick(ButtonInfoText, [this] { ButtonInfoTextClick(); });
    onClick(ButtonHelpText, [this] { ButtonHelpTextClick(); });
}

void InfoPage::leaveByBackKey()
{
    Memo_Info->clear();
}

void InfoPage::ButtonInfoTextClick()
{
    Label_Info_Title->setText(QStringLiteral("Information"));
    QStringList lines;
    FillInfoText(lines);
    showText(Memo_Info, lines, Qt::AlignHCenter);
}

void InfoPage::ButtonHelpTextClick()
{
    Label_Info_Title->setText(QStringLiteral("Anleitung"));
    QStringList lines;
    FillHelpText(lines);
    showText(Memo_Info, lines, Qt::AlignLeft);
}
