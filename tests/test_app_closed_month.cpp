// A closed month in the window: "Monat abschließen" asks once and keeps the month's sheet as PDF with its digest in
// the database; then every way of changing a day of it by keys is refused with the sentence that names the month;
// "Monat wieder öffnen" asks for the reason; "Prüfen…" tells the closed file from a changed copy; the next month's
// sheet prints the digest in its foot and stays one page.

#include "FormFixture.h"
#include "Poppler.h"
#include "StoredRows.h"
#include "TestFiles.h"
#include "storage/ClosedMonths.h"
#include "storage/OpenBlock.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QUndoStack>

namespace {

using Keys = QList<QKeyCombination>;

// A key as the keyboard sends it, to the focused widget.
void press(QKeyCombination key)
{
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
}

void press(const Keys& keys)
{
    for (const QKeyCombination& key : keys)
        press(key);
}

const QKeyCombination Up(Qt::Key_Up);
const QKeyCombination Down(Qt::Key_Down);
const QKeyCombination Return(Qt::Key_Return);
const QKeyCombination Delete(Qt::Key_Delete);
const QKeyCombination CtrlC(Qt::CTRL, Qt::Key_C);
const QKeyCombination CtrlV(Qt::CTRL, Qt::Key_V);
const QKeyCombination CtrlZ(Qt::CTRL, Qt::Key_Z);
const QKeyCombination CtrlY(Qt::CTRL, Qt::Key_Y);
const QKeyCombination CtrlU(Qt::CTRL, Qt::Key_U);
const QKeyCombination CtrlK(Qt::CTRL, Qt::Key_K);
const QKeyCombination NextMonth(Qt::CTRL, Qt::Key_PageDown);

const QString ClosedFile = QStringLiteral("Dienstbogen 2026-09 abgeschlossen.pdf");

// The window in front on the plan of the test's month, September 2026, the keyboard on today, the 16th; the 15th
// holds a work day, the 17th a day off.
struct ClosingFixture : FormFixture
{
    ClosingFixture()
    {
        QApplication::setActiveWindow(&open());
        store(QDate(2026, 9, 15), QStringLiteral("A"), QStringLiteral("Büro"));
        store(QDate(2026, 9, 17), QStringLiteral("F"));
        form->showPage(PageId::Plan);
        menu = find<QListWidget>("lbPlanMenu");
    }

    // The page menu's item of that text, chosen as the user chooses it.
    void choose(const QString& text)
    {
        find<QToolButton>("btnMenu")->click();
        const QList<QListWidgetItem*> found = menu->findItems(text, Qt::MatchExactly);
        if (found.size() != 1)
            qFatal("no menu item %s", qPrintable(text));
        QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(found.first()).center());
    }
    bool itemEnabled(const QString& text) const
    {
        return menu->findItems(text, Qt::MatchExactly).value(0)->flags().testFlag(Qt::ItemIsEnabled);
    }

    void closeMonth()
    {
        dialogs.yesNoAnswers.enqueue(true);
        choose(QStringLiteral("Monat abschließen"));
    }

    QString documentsFile(const QString& name) const { return QDir(documents()).filePath(name); }
    QStringList rows() const { return storedRows(form->session().databasePath()); }
    PlanDatabase& database() const { return form->session().database(); }

    QListWidget* menu = nullptr;
};

} // namespace

class TestAppClosedMonth : public QObject
{
    Q_OBJECT

private slots:
    // Each way of changing a day by keys, done before the closing where it undoes or redoes, is refused afterwards
    // with the month's sentence; the rows stay as they were, no question is asked, the editor stays closed and the
    // change to undo or redo stays on the stack.
    void everyWriteIntoTheClosedMonthIsRefused_data()
    {
        QTest::addColumn<Keys>("before");
        QTest::addColumn<Keys>("after");
        QTest::newRow("editor (Return)") << Keys{} << Keys{Up, Return};
        QTest::newRow("paste (Ctrl+V)") << Keys{} << Keys{Up, CtrlC, Down, CtrlV};
        QTest::newRow("delete (Delete)") << Keys{} << Keys{Up, Delete};
        QTest::newRow("range (Ctrl+U)") << Keys{} << Keys{CtrlU};
        QTest::newRow("stamp (Ctrl+K)") << Keys{} << Keys{CtrlK};
        QTest::newRow("undo (Ctrl+Z)") << Keys{Down, CtrlC, Down, CtrlV, Up} << Keys{CtrlZ};
        QTest::newRow("undo from the next month") << Keys{Down, CtrlC, Down, CtrlV} << Keys{NextMonth, CtrlZ};
        QTest::newRow("redo (Ctrl+Y)") << Keys{Down, CtrlC, Down, CtrlV, CtrlZ} << Keys{CtrlY};
    }
    void everyWriteIntoTheClosedMonthIsRefused()
    {
        QFETCH(Keys, before);
        QFETCH(Keys, after);
        ClosingFixture f;
        f.dialogs.absenceRangeAnswers.enqueue(AbsenceRange{QDate(2026, 9, 14), QDate(2026, 9, 18), DayKind::Vacation});
        press(before);
        const int undoIndex = f.form->session().undoStack().index();
        f.closeMonth();
        QVERIFY(ClosedMonths::find(f.database(), 2026, 9));
        QCOMPARE(f.dialogs.messages.size(), 1);
        const QStringList rows = f.rows();

        press(after);

        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(f.dialogs.messages.last(), ClosedMonths::refusalText(2026, 9));
        QVERIFY(f.dialogs.messages.last().startsWith(QStringLiteral("Der September 2026 ist abgeschlossen")));
        QCOMPARE(f.rows(), rows);
        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(f.form->session().undoStack().index(), undoIndex);
        QVERIFY(!OpenBlocks::read(f.database()));
        QCOMPARE(f.find<QStackedWidget>("TabControl1")->currentIndex(), int(PageId::Plan));
    }

    // The closing asks once with No preselected, writes the sheet into the documents folder and keeps its digest;
    // only "Monat wieder öffnen" is offered then, which asks for a reason, refuses none, and keeps the one given.
    void closingAndOpeningByTheMenu()
    {
        ClosingFixture f;
        QVERIFY(f.itemEnabled(QStringLiteral("Monat abschließen")));
        QVERIFY(!f.itemEnabled(QStringLiteral("Monat wieder öffnen")));
        f.dialogs.yesNoAnswers.enqueue(false);
        f.choose(QStringLiteral("Monat abschließen"));
        QCOMPARE(f.dialogs.questions.size(), 1);
        QVERIFY(f.dialogs.questions.first().startsWith(QStringLiteral("Den September 2026 abschließen?")));
        QCOMPARE(f.dialogs.questionDefaults.first(), false);
        QVERIFY(!ClosedMonths::find(f.database(), 2026, 9));
        QVERIFY(!QFileInfo::exists(f.documentsFile(ClosedFile)));

        f.closeMonth();
        const std::optional<ClosedMonth> closing = ClosedMonths::find(f.database(), 2026, 9);
        QVERIFY2(closing, qPrintable(f.dialogs.messages.join('\n')));
        QCOMPARE(closing->digest, ClosedMonths::sha256Hex(bytesOf(f.documentsFile(ClosedFile))));
        QCOMPARE(f.dialogs.messages.last(), QStringLiteral("Der September 2026 ist abgeschlossen. Der Dienstbogen "
                                                           "wurde nach \"%1\" gespeichert.")
                                                .arg(QDir::toNativeSeparators(f.documentsFile(ClosedFile))));
        QVERIFY(!f.itemEnabled(QStringLiteral("Monat abschließen")));
        QVERIFY(f.itemEnabled(QStringLiteral("Monat wieder öffnen")));

        f.dialogs.textAnswers.enqueue(QStringLiteral("  "));
        f.choose(QStringLiteral("Monat wieder öffnen"));
        QCOMPARE(f.dialogs.textQuestions.last(),
                 QStringLiteral("Warum wird der September 2026 wieder geöffnet?|Grund:"));
        QCOMPARE(f.dialogs.messages.last(),
                 QStringLiteral("Ohne Grund wird der September 2026 nicht wieder geöffnet."));
        QVERIFY(ClosedMonths::find(f.database(), 2026, 9));

        f.dialogs.textAnswers.enqueue(QStringLiteral("Dienstreise nachgetragen"));
        f.choose(QStringLiteral("Monat wieder öffnen"));
        QVERIFY(!ClosedMonths::find(f.database(), 2026, 9));
        QCOMPARE(ClosedMonths::findReopenedByDigest(f.database(), closing->digest)->reason,
                 QStringLiteral("Dienstreise nachgetragen"));
        QVERIFY(f.itemEnabled(QStringLiteral("Monat abschließen")));
        // The days take changes again.
        press(Delete);
        QVERIFY(!f.rows().isEmpty());
    }

    // "Prüfen…" on a copy of the closed file says it is the closed month, unchanged; on a copy with one byte changed
    // that it is no closed sheet; on the old file once the month is open again that the month was opened.
    void checkTellsTheClosedFileFromAChangedCopy()
    {
        ClosingFixture f;
        f.closeMonth();
        const QByteArray closed = bytesOf(f.documentsFile(ClosedFile));
        QVERIFY(closed.startsWith("%PDF"));
        const QString copy = f.home.filePath(QStringLiteral("Kopie.pdf"));
        const QString changed = f.home.filePath(QStringLiteral("Geändert.pdf"));
        writeFile(copy, closed);
        QByteArray flipped = closed;
        flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x20);
        writeFile(changed, flipped);

        f.dialogs.openAnswers.enqueue(copy);
        f.choose(QStringLiteral("Prüfen…"));
        QCOMPARE(f.dialogs.openRequests.last(),
                 QStringLiteral("Dienstbogen prüfen|PDF-Dokument (*.pdf)|") + f.documents());
        QVERIFY2(f.dialogs.messages.last().contains(QStringLiteral("ist der abgeschlossene Dienstbogen September 2026, "
                                                                   "unverändert")),
                 qPrintable(f.dialogs.messages.last()));

        f.dialogs.openAnswers.enqueue(changed);
        f.choose(QStringLiteral("Prüfen…"));
        QVERIFY2(f.dialogs.messages.last().contains(QStringLiteral("ist kein abgeschlossener Dienstbogen")),
                 qPrintable(f.dialogs.messages.last()));

        f.dialogs.textAnswers.enqueue(QStringLiteral("Urlaub storniert"));
        f.choose(QStringLiteral("Monat wieder öffnen"));
        f.dialogs.openAnswers.enqueue(copy);
        f.choose(QStringLiteral("Prüfen…"));
        QVERIFY2(f.dialogs.messages.last().contains(QStringLiteral("wieder geöffnet (Grund: Urlaub storniert)")),
                 qPrintable(f.dialogs.messages.last()));
    }

    // The closed file holds the month, and October's sheet names September's closing and prints its digest in the
    // foot, on one page.
    void theNextSheetPrintsTheDigest()
    {
        REQUIRE_POPPLER();
        ClosingFixture f;
        f.closeMonth();
        const QString closedText =
            runPoppler(QStringLiteral("pdftotext"), {f.documentsFile(ClosedFile), QStringLiteral("-")});
        QVERIFY(closedText.contains(QStringLiteral("Dienstbogen September 2026")));
        const QString digest = ClosedMonths::find(f.database(), 2026, 9)->digest;

        press(NextMonth);
        const QString october = f.home.filePath(QStringLiteral("Oktober.pdf"));
        f.dialogs.saveAnswers.enqueue(october);
        f.choose(QStringLiteral("Als PDF speichern…"));
        const QString text = runPoppler(QStringLiteral("pdftotext"), {october, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("September 2026 abgeschlossen am 16.09.2026")), qPrintable(text));
        QVERIFY2(text.contains(digest), qPrintable(text));
        QVERIFY(runPoppler(QStringLiteral("pdfinfo"), {october})
                    .contains(QRegularExpression(QStringLiteral("^Pages: +1$"), QRegularExpression::MultilineOption)));
        // September's own sheet names no closing before it.
        QVERIFY(!closedText.contains(QStringLiteral("SHA-256")));
    }
};

QTEST_MAIN(TestAppClosedMonth)
#include "test_app_closed_month.moc"
