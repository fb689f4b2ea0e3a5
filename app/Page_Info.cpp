// Page 6: the information text and the guide.

#include "Unit_Dienstbogen.h"

#include "EventHook.h"
#include "ToolBar.h"
#include "InfoTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A text button of the bottom tool bar.
QToolButton* makeTextButton(QWidget* parent, const QString& name, const QString& text, int width)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    // The fixed width has to suit the caption, as the button does not grow with a longer text.
    button->setFixedSize(width, 48);
    button->setAutoRaise(true);
    // A click on the button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Shows the lines in the memo with the given horizontal alignment.
void showText(QPlainTextEdit* memo, const QStringList& lines, Qt::Alignment alignment)
{
    // The document hands out a copy of its options. Changing that copy and writing it back
    // replaces the alignment and keeps the other settings, such as the wrap mode.
    QTextOption option = memo->document()->defaultTextOption();
    option.setAlignment(alignment);
    memo->document()->setDefaultTextOption(option);
    // Replaces the whole previous text; each list entry becomes a paragraph, and an empty list
    // empties the memo.
    memo->setPlainText(lines.join(QLatin1Char('\n')));
}

} // namespace

// Builds title bar, memo and button bar from top to bottom. The memo starts out empty, and the two
// text buttons fill it.
void TForm_Dienstbogen::createInfoPage()
{
    TabItem_Info = makePage(TabControl1, QStringLiteral("TabItem_Info"));
    QVBoxLayout* page = pageLayout(TabItem_Info);

    QWidget* top = makeToolBar(TabItem_Info, QStringLiteral("ToolBar_Info_Top"), true);
    Label_Info_Title = makeTitleLabel(top, QStringLiteral("Label_Info_Title"), QStringLiteral("Informationen"));
    toolBarLayout(top)->addWidget(Label_Info_Title, 1);
    page->addWidget(top);

    Memo_Info = new QPlainTextEdit(TabItem_Info);
    Memo_Info->setObjectName(QStringLiteral("Memo_Info"));
    Memo_Info->setReadOnly(true);
    // Together with the read-only mode this makes the memo a pure display that takes no focus and
    // shows no text cursor.
    Memo_Info->setFocusPolicy(Qt::NoFocus);
    Memo_Info->setFrameShape(QFrame::NoFrame);
    Memo_Info->setFont(arialFont(16));
    // Black on white whatever the platform style says.
    QPalette palette = Memo_Info->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    Memo_Info->setPalette(palette);
    Memo_Info->document()->setDocumentMargin(5);
    // Lines wrap at the memo's current width and between words, so the text is laid out again on
    // resizing and the horizontal scroll bar can stay off.
    Memo_Info->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo_Info->setWordWrapMode(QTextOption::WordWrap);
    Memo_Info->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    showText(Memo_Info, {}, Qt::AlignHCenter);
    page->addWidget(Memo_Info, 1);

    QWidget* bottom = makeToolBar(TabItem_Info, QStringLiteral("ToolBar_Info_Bottom"), false);
    ButtonInfoClose = makeBackButton(bottom, QStringLiteral("ButtonInfoClose"));
    ButtonInfoText = makeTextButton(bottom, QStringLiteral("ButtonInfoText"), QStringLiteral("Information"), 99);
    ButtonHelpText = makeTextButton(bottom, QStringLiteral("ButtonHelpText"), QStringLiteral("Anleitung"), 88);
    toolBarLayout(bottom)->addWidget(ButtonInfoClose);
    // The stretch takes up the free width, so the back button sits at the left and the two text
    // buttons at the right.
    toolBarLayout(bottom)->addStretch(1);
    toolBarLayout(bottom)->addSpacing(5);
    toolBarLayout(bottom)->addWidget(ButtonInfoText);
    toolBarLayout(bottom)->addSpacing(5);
    toolBarLayout(bottom)->addWidget(ButtonHelpText);
    page->addWidget(bottom);

    onClick(ButtonInfoClose, [this] { ButtonInfoCloseClick(ButtonInfoClose); });
    onClick(ButtonInfoText, [this] { ButtonInfoTextClick(ButtonInfoText); });
    onClick(ButtonHelpText, [this] { ButtonHelpTextClick(ButtonHelpText); });

    TabControl1->addWidget(TabItem_Info);
}

// Goes back to page 0 and leaves title and text as they are.
void TForm_Dienstbogen::ButtonInfoCloseClick(QObject*)
{
    TabControl1->setCurrentIndex(0);
}

// Sets title and text together, so the heading matches what the memo shows. The list is new for
// each click, so repeated clicks do not pile up lines.
void TForm_Dienstbogen::ButtonInfoTextClick(QObject*)
{
    Label_Info_Title->setText(QStringLiteral("Information"));
    QStringList lines;
    FillInfoText(lines);
    showText(Memo_Info, lines, Qt::AlignHCenter);
}

void TForm_Dienstbogen::ButtonHelpTextClick(QObject*)
{
    Label_Info_Title->setText(QStringLiteral("Anleitung"));
    QStringList lines;
    FillHelpText(lines);
    // The guide is set flush left, the information text centred. As showText sets the alignment on
    // each call, switching between the two carries nothing over.
    showText(Memo_Info, lines, Qt::AlignLeft);
}
