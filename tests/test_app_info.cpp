// The information page through the real window: the two texts, their titles and alignment, re-entry.

#include "FormFixture.h"
#include "Unit_Func.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolButton>

namespace {

QStringList infoLines()
{
    QStringList lines;
    FillInfoText(lines);
    return lines;
}

QStringList helpLines()
{
    QStringList lines;
    FillHelpText(lines);
    return lines;
}

// Where the memo draws the start of its first line, in its viewport.
int firstLineLeft(QPlainTextEdit* memo)
{
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::Start);
    return memo->cursorRect(cursor).left();
}

} // namespace

class TestAppInfo : public QObject
{
    Q_OBJECT

private slots:
    void firstEntryShowsTheInformation()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        QCOMPARE(form.Label_Info_Title->text(), QStringLiteral("Informationen"));
        form.btnStartInfo->click();
        QCOMPARE(form.TabControl1->currentIndex(), 6);
        QCOMPARE(form.Label_Info_Title->text(), QStringLiteral("Information"));
        QCOMPARE(form.Memo_Info->document()->blockCount(), 9);
        QCOMPARE(form.Memo_Info->toPlainText().split(QLatin1Char('\n')), infoLines());
        QCOMPARE(form.Memo_Info->document()->findBlockByNumber(0).text(), QStringLiteral("Dienstbogen"));
#ifdef Q_OS_LINUX
        QCOMPARE(form.Memo_Info->document()->findBlockByNumber(2).text(), QStringLiteral("Linux-Version 1.1"));
#endif
        // "Dienstbogen" is drawn in the middle of the memo, not at its left edge.
        QVERIFY2(firstLineLeft(form.Memo_Info) > form.Memo_Info->viewport()->width() / 3,
                 qPrintable(QString::number(firstLineLeft(form.Memo_Info))));
    }

    void memoLooks()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        form.btnStartInfo->click();
        QPlainTextEdit* memo = form.Memo_Info;
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->focusPolicy(), Qt::NoFocus);
        QCOMPARE(memo->font().pixelSize(), 16);
        QCOMPARE(memo->font().family(), QStringLiteral("Arial"));
        QCOMPARE(memo->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(memo->document()->documentMargin(), 5.0);
        QCOMPARE(form.ButtonInfoText->text(), QStringLiteral("Information"));
        QCOMPARE(form.ButtonInfoText->size(), QSize(99, 48));
        QCOMPARE(form.ButtonHelpText->text(), QStringLiteral("Anleitung"));
        QCOMPARE(form.ButtonHelpText->size(), QSize(88, 48));
        QWidget* bar = form.ButtonHelpText->parentWidget();
        QCOMPARE(form.ButtonHelpText->geometry().right(), bar->width() - 1);
        QCOMPARE(form.ButtonInfoText->geometry().right() + 5 + 1, form.ButtonHelpText->x());

        QTest::keyClicks(memo, QStringLiteral("xyz"));
        QCOMPARE(memo->toPlainText().split(QLatin1Char('\n')), infoLines());
    }

    // Each press replaces the whole text; the title and the alignment follow it.
    void buttonsAlternate()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        form.btnStartInfo->click();
        for (int round = 0; round < 2; ++round) {
            form.ButtonHelpText->click();
            QCOMPARE(form.Label_Info_Title->text(), QStringLiteral("Anleitung"));
            QCOMPARE(form.Memo_Info->document()->blockCount(), 17);
            QCOMPARE(form.Memo_Info->toPlainText().split(QLatin1Char('\n')), helpLines());
            QVERIFY(firstLineLeft(form.Memo_Info) <= 10);

            form.ButtonInfoText->click();
            QCOMPARE(form.Label_Info_Title->text(), QStringLiteral("Information"));
            QCOMPARE(form.Memo_Info->toPlainText().split(QLatin1Char('\n')), infoLines());
            QVERIFY(firstLineLeft(form.Memo_Info) > form.Memo_Info->viewport()->width() / 3);
        }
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
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        form.btnStartInfo->click();
        form.ButtonHelpText->click();
        if (byBackKey) {
            QTest::keyRelease(&form, Qt::Key_Escape);
            QVERIFY(form.Memo_Info->toPlainText().isEmpty());
        } else {
            form.ButtonInfoClose->click();
            QCOMPARE(form.Memo_Info->document()->blockCount(), 17);
        }
        QCOMPARE(form.TabControl1->currentIndex(), 0);
        form.btnStartInfo->click();
        QCOMPARE(form.Label_Info_Title->text(), QStringLiteral("Information"));
        QCOMPARE(form.Memo_Info->toPlainText().split(QLatin1Char('\n')), infoLines());
        QVERIFY(firstLineLeft(form.Memo_Info) > form.Memo_Info->viewport()->width() / 3);
    }

    void narrowWindowWraps()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        form.btnStartInfo->click();
        form.resize(320, 563);
        QCoreApplication::processEvents();
        const QTextBlock disclaimer = form.Memo_Info->document()->findBlockByNumber(6);
        QVERIFY(disclaimer.layout()->lineCount() > 3);
        QCOMPARE(form.Memo_Info->horizontalScrollBar()->maximum(), 0);
    }
};

QTEST_MAIN(TestAppInfo)
#include "test_app_info.moc"
