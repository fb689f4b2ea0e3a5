#include "InfoPage.h"

#include "app/widgets/FocusFrame.h"
#include "app/widgets/KeyboardButton.h"
#include "app/widgets/ToolBar.h"
#include "core/InfoTexts.h"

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
    makeKeyboardButton(button);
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
    m_title = makeTitleLabel(top, QStringLiteral("Label_Info_Title"), QStringLiteral("Informationen"));
    toolBarLayout(top)->addWidget(m_title, 1);
    page->addWidget(top);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Memo_Info"));
    m_text->setReadOnly(true);
    // Read with the keyboard too: Tab reaches the text, and the arrow keys move a visible cursor through it.
    m_text->setFocusPolicy(Qt::StrongFocus);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Without a frame of its own the text shows the keyboard's presence by one drawn while it has it.
    showFocusFrame(m_text, m_text->viewport());
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setFont(arialFont(16));
    // Black on white whatever the platform style says.
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    m_text->setPalette(palette);
    m_text->document()->setDocumentMargin(5);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setWordWrapMode(QTextOption::WordWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    showText(m_text, {}, Qt::AlignHCenter);
    m_text->setAccessibleName(m_title->text());
    page->addWidget(m_text, 1);

    QWidget* bottom = makeToolBar(this, QStringLiteral("ToolBar_Info_Bottom"), false);
    m_closeButton = makeBackButton(bottom, QStringLiteral("ButtonInfoClose"));
    m_infoButton = makeInfoButton(bottom, QStringLiteral("ButtonInfoText"), QStringLiteral("Information"), 99);
    m_helpButton = makeInfoButton(bottom, QStringLiteral("ButtonHelpText"), QStringLiteral("Anleitung"), 88);
    toolBarLayout(bottom)->addWidget(m_closeButton);
    toolBarLayout(bottom)->addStretch(1);
    toolBarLayout(bottom)->addSpacing(5);
    toolBarLayout(bottom)->addWidget(m_infoButton);
    toolBarLayout(bottom)->addSpacing(5);
    toolBarLayout(bottom)->addWidget(m_helpButton);
    page->addWidget(bottom);

    // "Startseite" leaves the text as it is; the next entry shows the information text again.
    onClick(m_closeButton, [this] { emit pageRequested(PageId::Start); });
    onClick(m_infoButton, [this] { showInformation(); });
    onClick(m_helpButton, [this] { showHelp(); });
}

void InfoPage::leaveByBackKey()
{
    m_text->clear();
}

void InfoPage::showInformation()
{
    m_title->setText(QStringLiteral("Information"));
    showText(m_text, informationLines(), Qt::AlignHCenter);
    m_text->setAccessibleName(m_title->text());
}

void InfoPage::showHelp()
{
    m_title->setText(QStringLiteral("Anleitung"));
    showText(m_text, instructionLines(), Qt::AlignLeft);
    m_text->setAccessibleName(m_title->text());
}
