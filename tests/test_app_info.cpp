// The information page: the two texts, their titles and alignment, re-entry.

#include "TestSession.h"
#include "app/pages/InfoPage.h"
#include "core/InfoTexts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QToolButton>
#include <algorithm>

namespace {

// Where the memo draws the start of its first line, in its viewport.
int firstLineLeft(QPlainTextEdit* memo)
{
    // A cursor of its own leaves the memo's cursor and selection alone. cursorRect() answers in
    // viewport coordinates, so the result grows when the first line is centred and stays near the
    // document margin when it is left-aligned.
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::Start);
    return memo->cursorRect(cursor).left();
}

// The page in a window of the program's size, on a fresh session, not yet entered.
struct InfoFixture
{
    InfoFixture() : page(f.open())
    {
        // Sized and shown before any test measures it, since the button geometry and the text's
        // position depend on a finished layout.
        page.resize(774, 563);
        page.show();
        title = child<QLabel>(&page, "Label_Info_Title");
        memo = child<QPlainTextEdit>(&page, "Memo_Info");
        infoText = child<QToolButton>(&page, "ButtonInfoText");
        helpText = child<QToolButton>(&page, "ButtonHelpText");
        close = child<QToolButton>(&page, "ButtonInfoClose");
    }

    // Must stay declared before page: members are built in this order, and page's initialiser
    // already calls f.open(). Destruction runs the other way, so the session outlives the page.
    TestSession f;
    InfoPage page;
    QLabel* title;
    QPlainTextEdit* memo;
    QToolButton* infoText;
    QToolButton* helpText;
    QToolButton* close;
};

} // namespace

// Each test builds its own InfoFixture, so no page state passes from one to the next. The memo is
// compared with informationLines() and instructionLines(), and firstLineLeft() tells centred from
// left-aligned text.
class TestAppInfo : public QObject
{
    Q_OBJECT

private slots:
    void firstEntryShowsTheInformation()
    {
        InfoFixture form;
        // The title differs until enter() has run, so the check after it proves that enter() sets
        // the title.
        QCOMPARE(form.title->text(), QStringLiteral("Informationen"));
        form.page.enter();
        QCOMPARE(form.title->text(), QStringLiteral("Information"));
        // Each line of the text is a block of its own, which is why splitting at the newline gives
        // a list comparable with informationLines().
        QCOMPARE(form.memo->document()->blockCount(), 9);
        QCOMPARE(form.memo->toPlainText().split(QLatin1Char('\n')), informationLines());
        QCOMPARE(form.memo->document()->findBlockByNumber(0).text(), QStringLiteral("Dienstbogen"));
#ifdef Q_OS_LINUX
        QCOMPARE(form.memo->document()->findBlockByNumber(2).text(), QStringLiteral("Linux-Version 1.1"));
#endif
        // "Dienstbogen" is drawn in the middle of the memo, not at its left edge.
        QVERIFY2(firstLineLeft(form.memo) > form.memo->viewport()->width() / 3,
                 qPrintable(QString::number(firstLineLeft(form.memo))));
    }

    void memoLooks()
    {
        InfoFixture form;
        form.page.enter();
        QPlainTextEdit* memo = form.memo;
        QVERIFY(memo->isReadOnly());
        // The keyboard reaches the text and reads it.
        QCOMPARE(memo->focusPolicy(), Qt::StrongFocus);
        QVERIFY(memo->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QCOMPARE(memo->font().pixelSize(), 16);
        QCOMPARE(memo->font().family(), QStringLiteral("Arial"));
        QCOMPARE(memo->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(memo->document()->documentMargin(), 5.0);
        QCOMPARE(form.infoText->text(), QStringLiteral("Information"));
        QCOMPARE(form.infoText->size(), QSize(99, 48));
        QCOMPARE(form.helpText->text(), QStringLiteral("Anleitung"));
        QCOMPARE(form.helpText->size(), QSize(88, 48));
        QWidget* bar = form.helpText->parentWidget();
        // QRect::right() is x + width - 1, so the last button ends flush with the bar when right()
        // equals the bar's width less one.
        QCOMPARE(form.helpText->geometry().right(), bar->width() - 1);
        // Five free pixels lie between the buttons. In a bar 200 wide, the 88 wide help button
        // starts at 112 and the information button's right() is 106: 106 + 5 + 1 = 112.
        QCOMPARE(form.infoText->geometry().right() + 5 + 1, form.helpText->x());

        // Typing into the read-only memo must leave its text as it was.
        QTest::keyClicks(memo, QStringLiteral("xyz"));
        QCOMPARE(memo->toPlainText().split(QLatin1Char('\n')), informationLines());
    }

    // Each press replaces the whole text; the title and the alignment follow it.
    void buttonsAlternate()
    {
        InfoFixture form;
        form.page.enter();
        // The second round starts from a page that has already shown both texts, so appended text
        // or an alignment left over from the other one would show.
        for (int round = 0; round < 2; ++round) {
            form.helpText->click();
            QCOMPARE(form.title->text(), QStringLiteral("Anleitung"));
            QCOMPARE(form.memo->document()->blockCount(), 21);
            QCOMPARE(form.memo->toPlainText().split(QLatin1Char('\n')), instructionLines());
            // Left-aligned text starts at about the document margin of 5; the limit of 10 leaves
            // some room.
            QVERIFY(firstLineLeft(form.memo) <= 10);

            form.infoText->click();
            QCOMPARE(form.title->text(), QStringLiteral("Information"));
            QCOMPARE(form.memo->toPlainText().split(QLatin1Char('\n')), informationLines());
            QVERIFY(firstLineLeft(form.memo) > form.memo->viewport()->width() / 3);
        }
    }

    // The instructions explain the account: where the start of use is typed and how the report's figures add up,
    // in the words the page and the report use.
    void instructionsExplainTheAccount()
    {
        const QStringList lines = instructionLines();
        const auto paragraph = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
            return line.startsWith(QStringLiteral("Arbeitszeit und Urlaub: "));
        });
        // Ends the test here when no line matches, before the iterator is dereferenced below.
        QVERIFY(paragraph != lines.end());
        // The words are UTF-8 because of the umlaut, hence fromUtf8(); the bare pointer doubles as
        // the failure message.
        for (const char* words : {"Beginn der Nutzung", "Stunden-Übertrag", "Resturlaub am Starttag", "Buchen",
                                  "Saldo bis heute", "Buchungen Urlaub", "31.03."})
            QVERIFY2(paragraph->contains(QString::fromUtf8(words)), words);
    }

    void reentryShowsTheInformation_data()
    {
        QTest::addColumn<bool>("byBackKey");
        QTest::newRow("Startseite") << false;
        QTest::newRow("back key") << true;
    }
    void reentryShowsTheInformation()
    {
        QFETCH(bool, byBackKey);
        InfoFixture form;
        QSignalSpy requests(&form.page, &Page::pageRequested);
        form.page.enter();
        form.helpText->click();
        if (byBackKey) {
            // The two ways out leave different states: the back key empties the memo, while the
            // close button only requests the start page and keeps the 21 blocks of instructions.
            // enter() has to restore the information from both.
            form.page.leaveByBackKey();
            QVERIFY(form.memo->toPlainText().isEmpty());
        } else {
            form.close->click();
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests.at(0).at(0).value<PageId>(), PageId::Start);
            QCOMPARE(form.memo->document()->blockCount(), 21);
        }
        form.page.enter();
        QCOMPARE(form.title->text(), QStringLiteral("Information"));
        QCOMPARE(form.memo->toPlainText().split(QLatin1Char('\n')), informationLines());
        QVERIFY(firstLineLeft(form.memo) > form.memo->viewport()->width() / 3);
    }

    void narrowWindowWraps()
    {
        InfoFixture form;
        form.page.enter();
        form.page.resize(320, 563);
        // Lets pending layout events run before the wrapped lines are counted.
        QCoreApplication::processEvents();
        // Blocks count from 0, so this is the seventh line of the text. lineCount() gives the rows
        // it wraps into at this width, not its newlines.
        const QTextBlock disclaimer = form.memo->document()->findBlockByNumber(6);
        QVERIFY(disclaimer.layout()->lineCount() > 3);
        // A maximum of 0 means there is nothing to scroll sideways: the text wraps instead of
        // running out of view.
        QCOMPARE(form.memo->horizontalScrollBar()->maximum(), 0);
    }
};

QTEST_MAIN(TestAppInfo)
#include "test_app_info.moc"
