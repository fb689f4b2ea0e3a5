// The month sheet on paper and as PDF: the plan menu's "Drucken…" and "Als PDF speichern…", Ctrl+P, the PDF
// read back by a PDF reader, the sheet's marks and its fit on the page, and files that cannot be written.

#include "OtherProgramLock.h"
#include "PaintRecorder.h"
#include "PlanPageFixture.h"
#include "Poppler.h"
#include "ScratchMount.h"
#include "app/print/MonthSheet.h"
#include "app/print/MonthSheetDrawing.h"
#include "calendar/Holidays.h"
#include "core/PlanColors.h"
#include "storage/PlanEntries.h"
#include "storage/StoredSettings.h"
#include "storage/WorkModelStore.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QToolButton>
#include <SQLiteCpp/Database.h>
#include <optional>
#include <stdexcept>

namespace {

// A tool of poppler-utils on a file; its standard output.
// The text of a PDF as a reader lays it out.
QStringList pdfLines(const QString& path)
{
    return runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
        .split(QLatin1Char('\n'));
}

// The first line from index from on that contains every text, in this order; -1 when there is none.
int lineWithTexts(const QStringList& lines, int from, const QStringList& texts)
{
    for (int i = std::max(0, from); i < lines.size(); ++i) {
        qsizetype at = 0;
        bool all = true;
        for (const QString& text : texts) {
            at = lines[i].indexOf(text, at);
            if (at < 0) {
                all = false;
                break;
            }
            at += text.size();
        }
        if (all)
            return i;
    }
    return -1;
}

QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "Erstellt am" of today; a test that runs over midnight accepts the day it began on.
QStringList createdTexts(const QDate& before)
{
    return {QStringLiteral("Erstellt am ") + before.toString(QStringLiteral("dd.MM.yyyy")),
            QStringLiteral("Erstellt am ") + Clock::today().toString(QStringLiteral("dd.MM.yyyy"))};
}

struct PrintFixture : PlanPageFixture
{
    PrintFixture()
    {
        menu = child<QListWidget>(&page, "lbPlanMenu");
        f.session->setMonth(2014, 5);
    }

    void setSetup(bool zeigeFeiertage, bool feiertagsNamen, bool kennFarben, int region = 2)
    {
        PlanSetup setup = session.setup();
        setup.ZeigeFeiertage = zeigeFeiertage;
        setup.FeiertagsNamen = feiertagsNamen;
        setup.KennFarben = kennFarben;
        setup.Region = HolidayRegion(region);
        session.saveSetup(setup);
    }

    // The page menu's item of that text, chosen as the user chooses it.
    void chooseMenuItem(const QString& text)
    {
        child<QToolButton>(&page, "btnMenu")->click();
        const QList<QListWidgetItem*> found = menu->findItems(text, Qt::MatchExactly);
        if (found.size() != 1)
            qFatal("no menu item %s", qPrintable(text));
        QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(found.first()).center());
    }

    // "Als PDF speichern…" answered with that file name.
    void savePdf(const QString& chosen)
    {
        f.dialogs.saveAnswers.enqueue(chosen);
        chooseMenuItem(QStringLiteral("Als PDF speichern…"));
    }

    QListWidget* menu = nullptr;
};

// What one drawing of the sheet put where.
struct RecordedSheet
{
    QList<RecordedFill> fills;
    QList<RecordedText> texts;
    QList<RecordedLine> lines;
    QList<RecordedPolygon> polygons;

    QList<RecordedText> textsOf(const QString& text) const
    {
        QList<RecordedText> found;
        for (const RecordedText& recorded : texts)
            if (recorded.text == text)
                found << recorded;
        return found;
    }
    // Whether a fill of that colour lies under the point (both in the painter's coordinates).
    bool filledAt(const QPointF& point, quint32 color) const
    {
        for (const RecordedFill& fill : fills)
            if (fill.color == QColor::fromRgba(color) && fill.rect.contains(point))
                return true;
        return false;
    }
};

// The printable area of an A4 page with the sheet's margins, as a PDF writer at 96 dots per inch reports it.
QRectF printableArea()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(96);
    writer.setPageLayout(monthSheetPageLayout());
    return QRectF(0, 0, writer.width(), writer.height());
}

RecordedSheet recordSheet(const MonthSheet& sheet, const QRectF& area)
{
    RecordingDevice device;
    {
        QPainter painter(&device);
        paintMonthSheet(painter, area, sheet);
    }
    return {device.record().fills, device.record().texts, device.record().lines, device.record().polygons};
}

} // namespace

Q_DECLARE_METATYPE(PersonalDetails)

class TestAppPrint : public QObject
{
    Q_OBJECT

private slots:
    // Export, PDF and print write the month as stored when they run, never the grid: a grid that failed to load
    // (another program held the lock) is blank, and a read that fails while they run writes nothing.
    void outputsWriteTheStoredMonth_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("file");
        QTest::newRow("csv") << QStringLiteral("Exportieren") << QStringLiteral("Plan_05-2014.csv");
        QTest::newRow("pdf") << QStringLiteral("Als PDF speichern…") << QStringLiteral("Dienstbogen_05-2014.pdf");
        QTest::newRow("print") << QStringLiteral("Drucken…") << QStringLiteral("Vorschau.pdf");
    }
    void outputsWriteTheStoredMonth()
    {
        REQUIRE_LOCK_THAT_BLOCKS_READS();
        QFETCH(QString, item);
        QFETCH(QString, file);
        PrintFixture f;
        f.f.store(QDate(2014, 5, 2), QStringLiteral("A"), QStringLiteral("Fundstück"), QStringLiteral("8,5"),
                  QStringLiteral("Archiv"));
        const QString path = f.f.home.filePath(file);
        const bool print = item == QStringLiteral("Drucken…");
        if (print)
            f.f.dialogs.previewPdfFile = path;
        else
            f.f.dialogs.saveAnswers.enqueue(path);

        f.session.database().connection().setBusyTimeout(0);
        SQLite::Database other(f.session.databasePath().toStdString(), SQLite::OPEN_READWRITE);
        lockAgainstEveryone(other);
        f.page.enter();
        QCOMPARE(f.cell(int(PlanColumn::Kennung), 1), QString());
        f.f.dialogs.messages.clear();

        // Still locked: the read fails, is reported, and nothing is asked, shown or written.
        f.chooseMenuItem(item);
        QCOMPARE(f.f.dialogs.messages.size(), 1);
        QVERIFY2(f.f.dialogs.messages.first().startsWith(
                     QStringLiteral("Der Monat Mai 2014 kann nicht gelesen werden, es wurde nichts geschrieben: ")),
                 qPrintable(f.f.dialogs.messages.first()));
        QVERIFY(f.f.dialogs.saveRequests.isEmpty());
        QVERIFY(f.f.dialogs.printPreviews.isEmpty());
        QVERIFY(!QFileInfo::exists(path));

        // Released: the grid is still blank, the output holds the stored day.
        releaseLock(other);
        f.f.dialogs.messages.clear();
        f.chooseMenuItem(item);
        QCOMPARE(f.cell(int(PlanColumn::Kennung), 1), QString());
        QVERIFY2(QFileInfo::exists(path), qPrintable(f.f.dialogs.messages.join(QLatin1Char('\n'))));
        const QString written = file.endsWith(QStringLiteral(".csv")) ? QString::fromLatin1(readAll(path))
                                                                      : pdfLines(path).join(QLatin1Char('\n'));
        QVERIFY2(written.contains(QStringLiteral("Archiv")), qPrintable(written));
        QVERIFY2(written.contains(QStringLiteral("8,5")), qPrintable(written));
    }

    void menuOffersPrintAndPdfBelowExportThenUndo()
    {
        PrintFixture f;
        f.page.enter();
        QStringList texts;
        for (int row = 0; row < f.menu->count(); ++row) {
            QListWidgetItem* item = f.menu->item(row);
            texts << item->text();
            // Every item's text is whole within its row, 8 pixels in from the left; the rows are lower than the
            // 44 pixels of a short menu so that all of them fit below the top tool bar.
            const QRect rect = f.menu->visualItemRect(item);
            QCOMPARE(rect.height(), 34);
            QVERIFY2(8 + QFontMetrics(item->font()).horizontalAdvance(item->text()) < rect.width(),
                     qPrintable(item->text()));
        }
        QCOMPARE(texts, (QStringList{"Exportieren", "Drucken…", "Als PDF speichern…", "Als Tabelle speichern…",
                                     "Monat abschließen", "Monat wieder öffnen", "Prüfen…", "Urlaub eintragen…",
                                     "Kommen", "Gehen", "Rückgängig", "Wiederherstellen", "Änderungen"}));
        // It grew upwards: its bottom right corner stays where the single-item menu had it.
        QCOMPARE(f.menu->geometry().bottomRight(), QPoint(766, 503));
        QVERIFY(f.menu->geometry().top() >= 48);
    }

    // The sheet of a month with every identifier, a holiday, umlauts, quotes and a long remark, written through
    // the menu and read back by a PDF reader.
    void pdfHoldsTheMonthAsTheReaderSeesIt()
    {
        REQUIRE_POPPLER();
        PrintFixture f;
        f.setSetup(true, true, true);
        const QString longRemark = QStringLiteral("Abstimmung mit \"Schäfer & Größe\" über die Jahresplanung");
        f.f.store(QDate(2014, 5, 2), QStringLiteral("A"), QStringLiteral("Treffen \"Nord\"; Süd"),
                  QStringLiteral("8,5"), QStringLiteral("Büro Köln"));
        f.f.store(QDate(2014, 5, 5), QStringLiteral("F"), QStringLiteral("Überstunden abbauen"));
        f.f.store(QDate(2014, 5, 6), QStringLiteral("K"));
        f.f.store(QDate(2014, 5, 7), QStringLiteral("U"), QStringLiteral("Ostsee"));
        f.f.store(QDate(2014, 5, 8), QStringLiteral("A"), longRemark, QStringLiteral("7:45"));
        f.f.store(QDate(2014, 5, 17), QString(), QStringLiteral("Umzug"));
        // A holiday with a remark shows the remark, not the holiday's name.
        f.f.store(QDate(2014, 5, 29), QStringLiteral("A"), QStringLiteral("Brückentag"), QStringLiteral("9"));
        f.f.store(QDate(2014, 1, 15), QStringLiteral("A"), QString(), QStringLiteral("7,5"));
        f.page.enter();

        const QDate before = Clock::today();
        const QString path = f.f.home.filePath(QStringLiteral("Bogen/Dienstbogen_05-2014.pdf"));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        f.savePdf(path);
        QCOMPARE(f.f.dialogs.saveRequests,
                 QStringList{QStringLiteral("Als PDF speichern|PDF-Dokument (*.pdf)|") +
                             QDir(f.f.documents()).filePath(QStringLiteral("Dienstbogen_05-2014.pdf"))});
        QVERIFY(f.f.dialogs.questions.isEmpty());
        QCOMPARE(
            f.f.dialogs.messages,
            QStringList{
                QStringLiteral("Der Dienstbogen wurde nach \"%1\" gespeichert.").arg(QDir::toNativeSeparators(path))});
        // Written whole: no temporary file beside it.
        QCOMPARE(folderEntries(QFileInfo(path).path()), QStringList{QStringLiteral("Dienstbogen_05-2014.pdf")});

        const QStringList lines = pdfLines(path);
        const QString all = lines.join(QLatin1Char('\n'));
        const int heading = lineWithTexts(lines, 0, {child<QLabel>(&f.page, "LabelPlan")->text()});
        QCOMPARE(lines.value(heading).trimmed(), QStringLiteral("Dienstbogen Mai 2014"));
        const int header = lineWithTexts(lines, heading + 1, {"Tag", "Arbeitszeit", "Std.", "Tätigkeit", "Bemerkung"});
        QVERIFY2(header > heading, qPrintable(all));

        // Every day on a line of its own, in day order, with the plan's cell texts in column order.
        int previous = header;
        for (int row = 0; row < f.model->rowCount(); ++row) {
            QStringList expected;
            for (int col = 0; col < PlanMonthModel::ColumnCount; ++col)
                if (!f.cell(col, row).isEmpty())
                    expected << f.cell(col, row);
            if (row == 0)
                expected << QStringLiteral("Maifeiertag");
            // The reader may leave a blank line after a row whose text was set smaller, never a line of text.
            int line = previous + 1;
            while (line < lines.size() && lines[line].trimmed().isEmpty())
                ++line;
            QVERIFY2(lineWithTexts(lines, line, expected) == line,
                     qPrintable(expected.join(QLatin1Char('|')) + QLatin1Char('\n') + all));
            previous = line;
        }
        // The cells as the plan shows them, whole: quotes, umlauts and the long remark.
        QVERIFY(lineWithTexts(lines, header,
                              {"02 Fr", "A", "08:00-16:30", "8,5", "Büro Köln", "Treffen \"Nord\"; Süd"}) > 0);
        QVERIFY(lineWithTexts(lines, header, {"08 Do", "A", "08:00-16:30", "7:45", longRemark}) > 0);
        QVERIFY(lineWithTexts(lines, header, {"29 Do", "A", "9", "Brückentag"}) > 0);
        QVERIFY(!all.contains(QStringLiteral("Christi Himmelfahrt")));

        // The report's counts of the month (left) and the year (right), with the report's labels and numbers.
        int line = lineWithTexts(lines, previous + 1, {"Auswertung Mai 2014", "Jahresauswertung 2014"});
        QVERIFY2(line > previous, qPrintable(all));
        for (const QStringList& pair :
             {QStringList{"Arbeitstage: 3", "Arbeitstage: 4"},
              QStringList{"Arbeitsstunden: 24,95", "Arbeitsstunden: 32,45"},
              QStringList{"Frei: 1 Tage", "Frei: 1 Tage"}, QStringList{"Urlaub: 1 Tage", "Urlaub: 1 Tage"},
              QStringList{"Krank: 1 Tage", "Krank: 1 Tage"}}) {
            const int next = lineWithTexts(lines, line + 1, pair);
            QVERIFY2(next > line, qPrintable(pair.join(QLatin1Char('|')) + QLatin1Char('\n') + all));
            line = next;
        }
        const QStringList created = createdTexts(before);
        const int foot =
            std::max(lineWithTexts(lines, line + 1, {created[0]}), lineWithTexts(lines, line + 1, {created[1]}));
        QVERIFY2(foot > line, qPrintable(all));
        QVERIFY(lineWithTexts(lines, foot,
                              {"Datum, Unterschrift Arbeitnehmer/in", "Datum, Unterschrift Vorgesetzte/r"}) > foot);
        // Without personal details the sheet has no block for them.
        QVERIFY2(!all.contains(QStringLiteral("Name:")) && !all.contains(QStringLiteral("Personalnummer")),
                 qPrintable(all));

        const QString info = runPoppler(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages: +1$"), QRegularExpression::MultilineOption)),
                 qPrintable(info));
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("^Page size: +([0-9.]+) x ([0-9.]+) pts \\(A4\\)$"),
                               QRegularExpression::MultilineOption)
                .match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        QCOMPARE(qRound(size.captured(1).toDouble()), 595);
        QCOMPARE(qRound(size.captured(2).toDouble()), 842);
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Title: +Dienstbogen Mai 2014$"),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Creator: +Dienstbogen$"),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));
        // Text and rectangles only: the page holds no image.
        const QStringList images = runPoppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(images.size(), 2); // the two header lines of the list
    }

    // The personal details stand under the title in two columns, Name and Personalnummer, then Arbeitgeber and
    // Abteilung, each on the line a reader gives them; details that are not set leave their place to the next one.
    void pdfNamesWhoAndForWhom_data()
    {
        QTest::addColumn<PersonalDetails>("details");
        QTest::addColumn<QList<QStringList>>("blockLines");
        QTest::newRow("all four") << PersonalDetails{"Erika Müller", "4711", "Muster & Söhne GmbH", "Einkauf"}
                                  << QList<QStringList>{{"Name: Erika Müller", "Personalnummer: 4711"},
                                                        {"Arbeitgeber: Muster & Söhne GmbH", "Abteilung: Einkauf"}};
        QTest::newRow("name and department") << PersonalDetails{"Erika Müller", "", "", "Einkauf"}
                                             << QList<QStringList>{{"Name: Erika Müller", "Abteilung: Einkauf"}};
    }
    void pdfNamesWhoAndForWhom()
    {
        REQUIRE_POPPLER();
        QFETCH(PersonalDetails, details);
        QFETCH(QList<QStringList>, blockLines);
        PrintFixture f;
        savePersonalDetails(f.session.database(), details);
        f.f.store(QDate(2014, 5, 2), QStringLiteral("A"), QStringLiteral("Büro"), QStringLiteral("8,5"));
        f.page.enter();
        const QString path = f.f.home.filePath(QStringLiteral("Dienstbogen_05-2014.pdf"));
        f.savePdf(path);

        QStringList lines = pdfLines(path);
        lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
        const QString all = lines.join(QLatin1Char('\n'));
        QCOMPARE(lines.value(0).trimmed(), QStringLiteral("Dienstbogen Mai 2014"));
        for (int i = 0; i < blockLines.size(); ++i)
            QVERIFY2(lineWithTexts(lines, 1 + i, blockLines[i]) == 1 + i, qPrintable(all));
        const int header = 1 + int(blockLines.size());
        QVERIFY2(lineWithTexts(lines, header, {"Tag", "Arbeitszeit", "Tätigkeit", "Bemerkung"}) == header,
                 qPrintable(all));
        QVERIFY(lineWithTexts(lines, header, {"02 Fr", "A", "08:00-16:30", "8,5", "Büro"}) == header + 2);
        // The foot ends the page: the day it was made, then the two lines to sign side by side.
        QVERIFY2(lineWithTexts(lines, header, {"Erstellt am"}) == lines.size() - 2, qPrintable(all));
        QVERIFY2(lines.last().contains(QRegularExpression(
                     QStringLiteral("^ *Datum, Unterschrift Arbeitnehmer/in {2,}Datum, Unterschrift Vorgesetzte/r$"))),
                 qPrintable(all));
        QVERIFY(runPoppler(QStringLiteral("pdfinfo"), {path})
                    .contains(QRegularExpression(QStringLiteral("^Pages: +1$"), QRegularExpression::MultilineOption)));
    }

    // With a work model the account stands between the month's and the year's counts, beside the month's: the
    // month of the report page's own check (Berlin, March 2014: 168 h target, one empty work day, 20,5 h carried
    // in) and the days of vacation left.
    // A day of several blocks shows each of them, on the grid and on the sheet as a reader reads it.
    void pdfShowsEveryBlockOfADay()
    {
        REQUIRE_POPPLER();
        PrintFixture f;
        PlanDayEntry split =
            entryValues(QDate(2014, 5, 12), QStringLiteral("A"), QStringLiteral("geteilt"), QStringLiteral("8,0"));
        split.blocks = {{QTime(8, 0), QTime(12, 0), 0}, {QTime(13, 0), QTime(17, 0), 0}};
        split.VonZeit = QTime(8, 0);
        split.BisZeit = QTime(17, 0);
        savePlanEntry(f.session.database(), split);
        PlanDayEntry four = split;
        four.Datum = QDate(2014, 5, 13);
        four.blocks = {{QTime(6, 0), QTime(9, 30), 0},
                       {QTime(10, 0), QTime(13, 0), 0},
                       {QTime(14, 0), QTime(16, 0), 0},
                       {QTime(18, 0), QTime(20, 0), 0}};
        four.VonZeit = QTime(6, 0);
        four.BisZeit = QTime(20, 0);
        savePlanEntry(f.session.database(), four);
        f.page.enter();
        QCOMPARE(f.cell(int(PlanColumn::Arbeitszeit), 11), QStringLiteral("08:00-12:00, 13:00-17:00"));
        QCOMPARE(f.cell(int(PlanColumn::Arbeitszeit), 12),
                 QStringLiteral("06:00-09:30, 10:00-13:00, 14:00-16:00, 18:00-20:00"));

        const QString path = f.f.home.filePath(QStringLiteral("Dienstbogen_05-2014.pdf"));
        f.savePdf(path);
        const QStringList lines = pdfLines(path);
        const QString all = lines.join(QLatin1Char('\n'));
        // A text too wide for its cell goes on two lines in a smaller type, which the reader may set around the day.
        for (const auto& [day, blocks] :
             {std::pair(QStringLiteral("12 Mo"), QStringList{"08:00-12:00", "13:00-17:00"}),
              std::pair(QStringLiteral("13 Di"),
                        QStringList{"06:00-09:30", "10:00-13:00", "14:00-16:00", "18:00-20:00"})}) {
            const int line = lineWithTexts(lines, 0, {day});
            QVERIFY2(line >= 0, qPrintable(all));
            const QString rows = lines.mid(line - 1, 3).join(QLatin1Char(' '));
            for (const QString& block : blocks)
                QVERIFY2(rows.contains(block), qPrintable(block + QLatin1Char('\n') + all));
        }
    }

    void pdfHoldsTheAccountBesideTheMonth()
    {
        REQUIRE_POPPLER();
        PrintFixture f;
        f.setSetup(true, true, true, 3);
        f.session.setMonth(2014, 3);
        PlanDatabase& db = f.session.database();
        const QString path = f.f.home.filePath(QStringLiteral("Dienstbogen_03-2014.pdf"));
        f.page.enter();
        f.savePdf(path);
        QVERIFY(!pdfLines(path).join(QLatin1Char('\n')).contains(QStringLiteral("Sollstunden")));

        saveWorkModelVersion(db, checkedWorkModelVersion(
                                     {QDate(2014, 3, 1), {"8,0", "8,0", "8,0", "8,0", "8,0", "", ""}, "30", "1", "N"}));
        saveAccountBooking(db, checkedAccountBooking({QDate(2014, 3, 1), "S", "20,5", "Übertrag"}));
        for (QDate day(2014, 3, 3); day <= QDate(2014, 3, 28); day = day.addDays(1))
            if (day.dayOfWeek() <= 5 && day != QDate(2014, 3, 14))
                f.f.store(day, QStringLiteral("A"), QString(), QStringLiteral("8,0"));
        f.f.store(QDate(2014, 3, 31), QStringLiteral("U"));
        f.page.enter();
        f.f.dialogs.yesNoAnswers.enqueue(true);
        f.savePdf(path);

        const QStringList lines = pdfLines(path);
        const QString all = lines.join(QLatin1Char('\n'));
        int line = lineWithTexts(lines, 0, {"Auswertung März 2014", "Arbeitszeit und Urlaub", "Jahresauswertung 2014"});
        QVERIFY2(line > 0, qPrintable(all));
        line = lineWithTexts(lines, line + 1, {"Arbeitstage: 19", "Sollstunden: 168,00", "Arbeitstage: 19"});
        QVERIFY2(line > 0, qPrintable(all));
        for (const char* text : {"Saldo bis heute: -8,00", "Arbeitszeitkonto: +12,50", "Resturlaub: 29"}) {
            const int next = lineWithTexts(lines, line + 1, {QString::fromUtf8(text)});
            QVERIFY2(next > line, qPrintable(QString::fromUtf8(text) + QLatin1Char('\n') + all));
            line = next;
        }
    }

    // Rows of the account another program wrote so that they cannot be read leave the sheet's account without
    // them: the month is written all the same, and the sheet says that the account is incomplete.
    void pdfNotesAnIncompleteAccount()
    {
        REQUIRE_POPPLER();
        PrintFixture f;
        f.setSetup(true, true, true, 3);
        f.session.setMonth(2014, 3);
        saveWorkModelVersion(
            f.session.database(),
            checkedWorkModelVersion({QDate(2014, 3, 1), {"8,0", "8,0", "8,0", "8,0", "8,0", "", ""}, "30", "1", "N"}));
        {
            SQLite::Database other(f.session.databasePath().toStdString(), SQLite::OPEN_READWRITE);
            other.exec("INSERT INTO Kontobuchung (Datum, Art, Wert, Text) VALUES ('2014-03-05', 'S', '8.5', '')");
            other.exec("INSERT INTO Arbeitszeitmodell (GueltigAb, Mo, Urlaubstage, Halbtage, Verfall) VALUES "
                       "('2014-13-01', '8,0', '30', '1', 'N')");
        }
        const QString path = f.f.home.filePath(QStringLiteral("Dienstbogen_03-2014.pdf"));
        f.page.enter();
        f.f.dialogs.messages.clear();
        f.savePdf(path);

        QVERIFY2(QFileInfo::exists(path), qPrintable(f.f.dialogs.messages.join(QLatin1Char('\n'))));
        const QString all = pdfLines(path).join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QStringLiteral("Sollstunden: 168,00")), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("Arbeitszeitkonto unvollständig: 1 Version des Arbeitszeitmodells und 1 "
                                             "Buchung können nicht gelesen werden.")),
                 qPrintable(all));
    }

    // The marks of the plan on screen, as the settings ask for them: weekends shaded, Sundays and holidays in
    // the holiday colour, holiday names in empty remark cells, identifier colours for the exact letters.
    void sheetMarksFollowTheSettings_data()
    {
        QTest::addColumn<bool>("zeigeFeiertage");
        QTest::addColumn<bool>("feiertagsNamen");
        QTest::addColumn<bool>("kennFarben");
        QTest::newRow("all on") << true << true << true;
        QTest::newRow("all off") << false << false << false;
        QTest::newRow("holidays only") << true << false << false;
        QTest::newRow("names only") << false << true << true;
    }
    void sheetMarksFollowTheSettings()
    {
        QFETCH(bool, zeigeFeiertage);
        QFETCH(bool, feiertagsNamen);
        QFETCH(bool, kennFarben);
        PrintFixture f;
        f.setSetup(zeigeFeiertage, feiertagsNamen, kennFarben);
        // November 2014 in Bavaria: the 1st is a Saturday and All Saints' Day.
        const QStringList kennungen = {"A", "F", "K", "U", " A", "a"};
        for (int i = 0; i < kennungen.size(); ++i)
            f.f.store(QDate(2014, 11, 3 + i), kennungen[i]);
        f.showMonth(2014, 11);

        const MonthSheet sheet = monthSheet(*f.model, f.session.setup(), MonthAndYearTotals(), QDate(2014, 12, 1));
        QCOMPARE(sheet.title, QStringLiteral("Dienstbogen November 2014"));
        const RecordedSheet drawn = recordSheet(sheet, printableArea());

        const bool holidays = zeigeFeiertage || feiertagsNamen;
        for (int row = 0; row < 30; ++row) {
            const QDate date(2014, 11, row + 1);
            const QList<RecordedText> label = drawn.textsOf(f.cell(0, row));
            QCOMPARE(label.size(), 1);
            const bool red = date.dayOfWeek() == 7 || (holidays && ::isHoliday(HolidayRegion::Bayern, date));
            QCOMPARE(label.first().color, QColor::fromRgba(red ? PlanColors::HolidayText : PlanColors::NormalText));
            QCOMPARE(drawn.filledAt(label.first().baseline, PlanColors::WeekendBackground), date.dayOfWeek() >= 6);
        }
        QCOMPARE(drawn.textsOf(QStringLiteral("Allerheiligen")).size(), feiertagsNamen ? 1 : 0);
        if (feiertagsNamen)
            QCOMPARE(drawn.textsOf(QStringLiteral("Allerheiligen")).first().color,
                     QColor::fromRgba(PlanColors::HolidayText));

        const QList<quint32> colors = {PlanColors::KennungA, PlanColors::KennungF, PlanColors::KennungK,
                                       PlanColors::KennungU};
        for (int i = 0; i < kennungen.size(); ++i) {
            // The letter is drawn as the cell holds it; " A" and "a" never get a colour.
            const QList<RecordedText> letter = drawn.textsOf(kennungen[i]);
            QCOMPARE(letter.size(), 1);
            const bool coloured = kennFarben && i < colors.size();
            for (int c = 0; c < colors.size(); ++c)
                QCOMPARE(drawn.filledAt(letter.first().baseline, colors[c]), coloured && c == i);
        }
    }

    // A half day's identifier cell on the sheet holds both halves' colours: the first fills the cell, the
    // second the triangle below its diagonal, around the letter of Plan.
    void sheetPaintsBothHalvesOfAHalfDay()
    {
        PrintFixture f;
        f.setSetup(true, false, true);
        PlanDayEntry entry = entryValues(QDate(2014, 11, 4), QStringLiteral("A"), QString(), QStringLiteral("4,0"));
        entry.secondHalf = DayKind::Vacation;
        savePlanEntry(f.session.database(), entry);
        f.showMonth(2014, 11);
        const RecordedSheet drawn = recordSheet(
            monthSheet(*f.model, f.session.setup(), MonthAndYearTotals(), QDate(2014, 12, 1)), printableArea());
        const QList<RecordedText> letter = drawn.textsOf(QStringLiteral("A"));
        QCOMPARE(letter.size(), 1);
        QVERIFY(drawn.filledAt(letter.first().baseline, PlanColors::KennungA));
        QList<RecordedPolygon> halves;
        for (const RecordedPolygon& polygon : drawn.polygons)
            if (polygon.color == QColor::fromRgba(PlanColors::KennungU))
                halves << polygon;
        QCOMPARE(halves.size(), 1);
        // The triangle lies in the letter's cell: it spans the baseline's height and the letter's place.
        const QRectF triangle = halves.first().polygon.boundingRect();
        QVERIFY(triangle.top() < letter.first().baseline.y() && triangle.bottom() > letter.first().baseline.y());
        QVERIFY(triangle.left() < letter.first().baseline.x() && triangle.right() > letter.first().baseline.x());
    }

    // However long the texts, the table of 28, 30 or 31 days, the report and the foot stay inside the printable
    // area of the A4 page, also under a block of personal details as long as they are kept.
    void sheetFitsThePrintableArea_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("withDetails");
        QTest::newRow("28 days") << 2015 << 2 << false;
        QTest::newRow("30 days") << 2014 << 6 << false;
        QTest::newRow("31 days") << 2014 << 5 << false;
        QTest::newRow("31 days with details") << 2014 << 5 << true;
    }
    void sheetFitsThePrintableArea()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(bool, withDetails);
        PrintFixture f;
        f.setSetup(true, true, true, 17);
        const QString longText = QStringLiteral("Sehr lange Bemerkung mit Überlänge ").repeated(8);
        const QDate first(year, month, 1);
        for (int day = 0; day < first.daysInMonth(); ++day)
            // Holidays keep an empty remark, so that their names are drawn too.
            f.f.store(first.addDays(day), QStringLiteral("A"),
                      ::isHoliday(HolidayRegion::AllStates, first.addDays(day)) ? QString() : longText,
                      QStringLiteral("12345"), longText);
        f.showMonth(year, month);
        MonthAndYearTotals totals;
        totals.year.workDays = 365;
        totals.year.hours = 99999.75;
        MonthSheet sheet = monthSheet(*f.model, f.session.setup(), totals, QDate(2014, 12, 31));
        const QString longest(PersonalDetailMaxLength, QChar(0x00C4));
        if (withDetails)
            sheet.personalDetails = {longest, longest, longest, longest};

        const QRectF area = printableArea();
        const RecordedSheet drawn = recordSheet(sheet, area);
        // A hair of tolerance for rounding in the mapping.
        const QRectF inside = area.adjusted(-0.01, -0.01, 0.01, 0.01);
        for (const RecordedFill& fill : drawn.fills)
            QVERIFY2(inside.contains(fill.transform.mapRect(fill.rect)), qPrintable(fill.color.name()));
        for (const RecordedLine& line : drawn.lines) {
            QVERIFY(inside.contains(line.transform.map(line.line.p1())));
            QVERIFY(inside.contains(line.transform.map(line.line.p2())));
        }
        for (const RecordedText& text : drawn.texts) {
            const QRectF bounds = QFontMetricsF(text.font).boundingRect(text.text).translated(text.baseline);
            QVERIFY2(inside.contains(text.transform.mapRect(bounds)), qPrintable(text.text));
        }

        // All of it was drawn: every day, the texts cut short where even two lines were too few, the report's
        // last row and the foot.
        for (int row = 0; row < first.daysInMonth(); ++row)
            QCOMPARE(drawn.textsOf(f.cell(0, row)).size(), 1);
        bool cutShort = false;
        for (const RecordedText& text : drawn.texts)
            cutShort = cutShort || text.text.endsWith(QStringLiteral("…"));
        QVERIFY(cutShort);
        QCOMPARE(drawn.textsOf(QStringLiteral("Arbeitsstunden: 99999,75")).size(), 1);
        QCOMPARE(drawn.textsOf(QStringLiteral("Krank: 0 Tage")).size(), 2);
        QCOMPARE(drawn.textsOf(QStringLiteral("Erstellt am 31.12.2014")).size(), 1);
        QCOMPARE(drawn.textsOf(QStringLiteral("Datum, Unterschrift Arbeitnehmer/in")).size(), 1);
        QCOMPARE(drawn.textsOf(QStringLiteral("Datum, Unterschrift Vorgesetzte/r")).size(), 1);
        // The block's four labels, above the table's header; its values cut short within their column.
        const QList<RecordedText> header = drawn.textsOf(QStringLiteral("Tag"));
        QCOMPARE(header.size(), 1);
        const qreal headerTop = header.first().baseline.y() - QFontMetricsF(header.first().font).ascent();
        for (const char* label : {"Name:", "Personalnummer:", "Arbeitgeber:", "Abteilung:"}) {
            const QList<RecordedText> drawnLabel = drawn.textsOf(QString::fromUtf8(label));
            QCOMPARE(drawnLabel.size(), withDetails ? 1 : 0);
            if (withDetails)
                QVERIFY2(drawnLabel.first().baseline.y() + QFontMetricsF(drawnLabel.first().font).descent() < headerTop,
                         label);
        }
        if (withDetails) {
            const RecordedText name = drawn.textsOf(QStringLiteral("Name:")).first();
            const RecordedText number = drawn.textsOf(QStringLiteral("Personalnummer:")).first();
            for (const RecordedText& text : drawn.texts)
                if (text.text.startsWith(QChar(0x00C4)) && text.baseline.x() < number.baseline.x() &&
                    text.baseline.y() == name.baseline.y())
                    QVERIFY2(text.baseline.x() + QFontMetricsF(text.font).horizontalAdvance(text.text) <
                                 number.baseline.x(),
                             qPrintable(text.text));
        }
    }

    // Each rule of the working-time law the plan names gets one note below the report with the days that break it,
    // whole and in the normal type. A month full of hints takes a smaller type and keeps to one page, its notes
    // between the report and the foot. None while the check is off.
    void workingTimeNotes()
    {
        REQUIRE_POPPLER();
        PrintFixture f;
        // 08:00-16:30 with 8,5 hours leaves no break.
        for (int day = 1; day <= 8; ++day)
            f.f.store(QDate(2014, 5, day), QStringLiteral("A"), QString(), QStringLiteral("8,5"));
        f.f.store(QDate(2014, 5, 12), QStringLiteral("A"), QString(), QStringLiteral("10,5"));
        f.f.store(QDate(2014, 5, 13), QStringLiteral("A"), QString(), QStringLiteral("8"));
        f.showMonth(2014, 5);
        const MonthSheet sheet = monthSheet(*f.model, f.session.setup(), MonthAndYearTotals(), QDate(2014, 12, 31));
        const QStringList rules = {QStringLiteral("Pause unter 30 Minuten bei mehr als 6 Stunden Arbeit: "),
                                   QStringLiteral("Pause unter 45 Minuten bei mehr als 9 Stunden Arbeit: "),
                                   QStringLiteral("Mehr als 10 Stunden Arbeit an einem Tag: "),
                                   QStringLiteral("Mehr Stunden als die Arbeitszeit von–bis: ")};
        QCOMPARE(sheet.workingTimeNotes.size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(sheet.workingTimeNotes[i].rule, rules[i]);
        QCOMPARE(sheet.workingTimeNotes.first().days,
                 (QStringList{"01.", "02.", "03.", "04.", "05.", "06.", "07.", "08.", "12.05."}));
        QCOMPARE(sheet.workingTimeNotes.last().days, QStringList{QStringLiteral("12.05.")});

        const QRectF area = printableArea();
        // The texts drawn between the report and the foot, each checked to lie inside the printable area.
        const auto notesOf = [&](const MonthSheet& drawnSheet, int& pixelSize) {
            const RecordedSheet drawn = recordSheet(drawnSheet, area);
            const qreal reportBottom = drawn.textsOf(QStringLiteral("Krank: 0 Tage")).first().baseline.y();
            const RecordedText foot = drawn.textsOf(QStringLiteral("Erstellt am 31.12.2014")).first();
            const qreal footTop = foot.baseline.y() - QFontMetricsF(foot.font).ascent();
            QStringList lines;
            for (const RecordedText& text : drawn.texts) {
                const QRectF bounds = QFontMetricsF(text.font).boundingRect(text.text).translated(text.baseline);
                if (text.baseline.y() <= reportBottom || text.baseline.y() >= foot.baseline.y())
                    continue;
                if (!area.adjusted(-0.01, -0.01, 0.01, 0.01).contains(text.transform.mapRect(bounds)) ||
                    text.baseline.y() + QFontMetricsF(text.font).descent() > footTop)
                    lines << QStringLiteral("outside: ") + text.text;
                else
                    lines << text.text;
                pixelSize = text.pixelSize;
            }
            return lines;
        };
        int pixelSize = 0;
        QCOMPARE(notesOf(sheet, pixelSize),
                 (QStringList{rules[0] + "01., 02., 03., 04., 05., 06., 07., 08., 12.05.", rules[1] + "12.05.",
                              rules[2] + "12.05.", rules[3] + "12.05."}));
        const int normalSize = pixelSize;

        // A note too long for a line goes on under its first day, in the normal type, with every day whole.
        for (int day = 1; day <= 31; ++day)
            f.f.store(QDate(2014, 5, day), QStringLiteral("A"), QString(), QStringLiteral("8,5"));
        f.showMonth(2014, 5);
        const MonthSheet wrapped = monthSheet(*f.model, f.session.setup(), MonthAndYearTotals(), QDate(2014, 12, 31));
        const QStringList wrappedLines = notesOf(wrapped, pixelSize);
        QCOMPARE(pixelSize, normalSize);
        QCOMPARE(wrappedLines.size(), 2);
        QVERIFY2(wrappedLines[0].startsWith(rules[0] + "01., 02., ") && wrappedLines[0].endsWith(QLatin1Char(',')),
                 qPrintable(wrappedLines[0]));
        QVERIFY2(wrappedLines[1].endsWith(QStringLiteral("30., 31.05.")), qPrintable(wrappedLines[1]));
        QCOMPARE(wrappedLines.join(QLatin1Char(' ')), rules[0] + wrapped.workingTimeNotes.first().days.join(", "));

        // Every day of the month with 10,5 hours breaks four rules.
        for (int day = 1; day <= 31; ++day)
            f.f.store(QDate(2014, 5, day), QStringLiteral("A"), QString(), QStringLiteral("10,5"));
        f.showMonth(2014, 5);
        const MonthSheet full = monthSheet(*f.model, f.session.setup(), MonthAndYearTotals(), QDate(2014, 12, 31));
        QCOMPARE(full.workingTimeNotes.size(), 4);
        const QString printed = notesOf(full, pixelSize).join(QLatin1Char('\n'));
        QVERIFY2(pixelSize < normalSize, qPrintable(printed));
        QVERIFY2(!printed.contains(QStringLiteral("outside: ")) && !printed.contains(QStringLiteral("…")),
                 qPrintable(printed));
        for (const QString& rule : rules)
            QVERIFY2(printed.contains(rule + QStringLiteral("01., 02.,")), qPrintable(rule));
        QCOMPARE(printed.count(QStringLiteral("31.05.")), 4);
        // Under a block of all four personal details the notes still fit, all of them.
        MonthSheet fullWithDetails = full;
        fullWithDetails.personalDetails = {"Erika Müller", "4711", "Muster GmbH", "Einkauf"};
        const QString printedWithDetails = notesOf(fullWithDetails, pixelSize).join(QLatin1Char('\n'));
        QVERIFY2(!printedWithDetails.contains(QStringLiteral("outside: ")) &&
                     !printedWithDetails.contains(QStringLiteral("…")),
                 qPrintable(printedWithDetails));
        QCOMPARE(printedWithDetails.count(QStringLiteral("31.05.")), 4);

        // What even the smallest type cannot hold is left out: the last line shown ends in an ellipsis, above the
        // foot.
        MonthSheet crowded = full;
        crowded.workingTimeNotes += full.workingTimeNotes;
        crowded.accountNote = QStringLiteral("Arbeitszeitkonto unvollständig: 1 Buchung kann nicht gelesen werden.");
        const QStringList crowdedLines = notesOf(crowded, pixelSize);
        QVERIFY2(crowdedLines.size() > 1 && crowdedLines.size() < 9, qPrintable(crowdedLines.join(QLatin1Char('\n'))));
        QCOMPARE(crowdedLines.first(), crowded.accountNote);
        QVERIFY2(crowdedLines.last().endsWith(QStringLiteral(" …")), qPrintable(crowdedLines.last()));
        QVERIFY2(!crowdedLines.join(QLatin1Char('\n')).contains(QStringLiteral("outside: ")),
                 qPrintable(crowdedLines.join(QLatin1Char('\n'))));
        // Under the block of personal details as many lines as still fit, none over the foot.
        crowded.personalDetails = fullWithDetails.personalDetails;
        const QStringList crowdedUnderDetails = notesOf(crowded, pixelSize);
        QVERIFY2(crowdedUnderDetails.size() > 1 && crowdedUnderDetails.size() < crowdedLines.size(),
                 qPrintable(crowdedUnderDetails.join(QLatin1Char('\n'))));
        QVERIFY2(!crowdedUnderDetails.join(QLatin1Char('\n')).contains(QStringLiteral("outside: ")),
                 qPrintable(crowdedUnderDetails.join(QLatin1Char('\n'))));

        // The PDF is one page that ends with the line to sign.
        const QString path = f.f.home.filePath(QStringLiteral("Dienstbogen_05-2014.pdf"));
        f.savePdf(path);
        QVERIFY(runPoppler(QStringLiteral("pdfinfo"), {path})
                    .contains(QRegularExpression(QStringLiteral("^Pages: +1$"), QRegularExpression::MultilineOption)));
        const QString all = pdfLines(path).join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QStringLiteral("Datum, Unterschrift Vorgesetzte/r")), qPrintable(all));

        saveLawCheckEnabled(f.session.database(), false);
        f.showMonth(2014, 5);
        const MonthSheet unchecked = monthSheet(*f.model, f.session.setup(), MonthAndYearTotals(), QDate(2014, 12, 31));
        QVERIFY(unchecked.workingTimeNotes.isEmpty());
    }

    // A day first recorded more than seven days after it carries a mark, and a footnote below the law's notes
    // names it with the day of its recording; a month recorded late throughout, full of the law's notes as well,
    // still keeps to one page with the note whole.
    void lateRecordingsGetAFootnote()
    {
        REQUIRE_POPPLER();
        PrintFixture f;
        PlanDatabase& database = f.session.database();
        f.f.clock.pin(QDateTime(QDate(2014, 5, 10), QTime(18, 0)));
        for (int day = 1; day <= 3; ++day)
            savePlanEntry(database,
                          entryValues(QDate(2014, 5, day), QStringLiteral("A"), QString(), QStringLiteral("8")));
        const QString path = f.f.home.filePath(QStringLiteral("Dienstbogen_05-2014.pdf"));
        f.showMonth(2014, 5);
        f.savePdf(path);
        QStringList lines = pdfLines(path);
        const QString note = QStringLiteral("* Später als 7 Tage nach dem Tag erfasst: 01., 02. (am 10.05.)");
        QVERIFY2(lines.filter(note).size() == 1, qPrintable(lines.join(QLatin1Char('\n'))));
        // "01 Do *": the mark at the end of the day's cell.
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^\\s*0[12] \\S+\\s+\\*\\s"))).size(), 2);
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^\\s*03 \\S+\\s+\\*"))).size(), 0);

        // A day recorded in another year names it.
        f.f.clock.pin(QDateTime(QDate(2015, 1, 5), QTime(9, 0)));
        savePlanEntry(database, entryValues(QDate(2014, 5, 4), QStringLiteral("A"), QString(), QStringLiteral("8")));
        f.f.clock.pin(QDateTime(QDate(2014, 7, 1), QTime(9, 0)));
        for (int day = 1; day <= 31; ++day)
            savePlanEntry(database,
                          entryValues(QDate(2014, 5, day), QStringLiteral("A"), QString(), QStringLiteral("10,5")));
        f.showMonth(2014, 5);
        QVERIFY(QFile::remove(path));
        f.savePdf(path);
        QVERIFY(runPoppler(QStringLiteral("pdfinfo"), {path})
                    .contains(QRegularExpression(QStringLiteral("^Pages: +1$"), QRegularExpression::MultilineOption)));
        const QString all = pdfLines(path).join(QLatin1Char(' ')).simplified();
        QVERIFY2(all.contains(QStringLiteral("erfasst: 01., 02. (am 10.05.), 04. (am 05.01.2015), 05., 06.,")) &&
                     all.contains(QStringLiteral("30., 31. (am 01.07.)")) && !all.contains(QStringLiteral("…")),
                 qPrintable(all.right(900)));
        QVERIFY2(all.contains(QStringLiteral("Datum, Unterschrift")), qPrintable(all));
    }

    // The PDF names the rules of the working-time law only while "Arbeitszeitgesetz prüfen" is on, as the plan
    // and the report do.
    void pdfNotesFollowTheLawCheck()
    {
        REQUIRE_POPPLER();
        PrintFixture f;
        // 08:00-16:30 with 8,5 hours leaves no break.
        f.f.store(QDate(2014, 5, 6), QStringLiteral("A"), QString(), QStringLiteral("8,5"));
        const QString path = f.f.home.filePath(QStringLiteral("Dienstbogen_05-2014.pdf"));
        const QString note = QStringLiteral("Pause unter 30 Minuten");
        f.page.enter();
        f.savePdf(path);
        QVERIFY(pdfLines(path).join(QLatin1Char('\n')).contains(note));

        saveLawCheckEnabled(f.session.database(), false);
        f.page.enter();
        f.f.dialogs.yesNoAnswers.enqueue(true);
        f.savePdf(path);
        const QString all = pdfLines(path).join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QStringLiteral("Auswertung Mai 2014")), qPrintable(all));
        QVERIFY2(!all.contains(note), qPrintable(all));
    }

    // The rest of a month's last day runs into the next month: the sheet notes it as the plan names it.
    void pdfNotesTheRestBeforeTheNextMonth()
    {
        REQUIRE_POPPLER();
        PrintFixture f;
        PlanDatabase& db = f.session.database();
        PlanDayEntry last = entryValues(QDate(2014, 12, 31), QStringLiteral("A"), QString(), QStringLiteral("7,5"));
        last.VonZeit = QTime(14, 0);
        last.BisZeit = QTime(22, 0);
        db.saveEntry(last);
        PlanDayEntry next = entryValues(QDate(2015, 1, 1), QStringLiteral("A"), QString(), QStringLiteral("8"));
        next.VonZeit = QTime(6, 0);
        db.saveEntry(next);
        f.showMonth(2014, 12);
        QCOMPARE(f.model->workingTimeRuleLines(30),
                 QStringList{QStringLiteral("Ruhezeit unter 11 Stunden vor dem Folgetag")});

        const QString path = f.f.home.filePath(QStringLiteral("Dienstbogen_12-2014.pdf"));
        f.savePdf(path);
        const QStringList lines = pdfLines(path);
        const int line = lineWithTexts(lines, 0, {QStringLiteral("Ruhezeit unter 11 Stunden")});
        QVERIFY2(line >= 0 && lines[line].contains(QStringLiteral("31.12.")),
                 qPrintable(lines.join(QLatin1Char('\n'))));
    }

    // A printer or writer that cannot begin its document is reported, not drawn on.
    void deviceThatCannotBeginRaises()
    {
        PrintFixture f;
        f.page.enter();
        const MonthSheet sheet = monthSheet(*f.model, f.session.setup(), MonthAndYearTotals(), QDate(2014, 6, 1));
        QPdfWriter writer(f.f.home.filePath(QStringLiteral("fehlt/Dienstbogen.pdf")));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, drawMonthSheet(writer, sheet));
        QVERIFY(!QFileInfo::exists(f.f.home.filePath(QStringLiteral("fehlt"))));
    }

    // A target that cannot be written: the program's German error, and neither the file nor a temporary file.
    void unwritableTargetLeavesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder is a file") << "file";
        QTest::newRow("folder in the file's place") << "folder";
        QTest::newRow("read-only file system") << "readonly";
    }
    void unwritableTargetLeavesNothing()
    {
        QFETCH(QString, kind);
        PrintFixture f;
        f.page.enter();
        QString folder = f.f.home.filePath(QStringLiteral("Ziel"));
        QVERIFY(QDir().mkpath(folder));
        QString path = folder + QStringLiteral("/Dienstbogen.pdf");
        std::optional<ScratchMount> mount;
        if (kind == QLatin1String("file")) {
            QFile blocker(folder + QStringLiteral("/Ablage"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            path = blocker.fileName() + QStringLiteral("/Dienstbogen.pdf");
        } else if (kind == QLatin1String("folder")) {
            // Replacing it is confirmed; the finished file cannot be renamed over a folder.
            QVERIFY(QDir().mkpath(path));
            f.f.dialogs.yesNoAnswers.enqueue(true);
        } else {
            mount.emplace(QStringLiteral("1m"));
            if (!mount->mounted() || !mount->remountReadOnly())
                QSKIP("needs root to mount a read-only file system");
            folder = mount->path();
            path = mount->filePath(QStringLiteral("Dienstbogen.pdf"));
        }
        const QStringList before = folderEntries(folder);

        f.savePdf(path);
        QCOMPARE(f.f.dialogs.messages.size(), 1);
        const QString message = f.f.dialogs.messages.first();
        QVERIFY2(
            message.startsWith(
                QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: ").arg(QDir::toNativeSeparators(path))),
            qPrintable(message));
        QVERIFY(message.endsWith(QLatin1Char('.')));
        QCOMPARE(folderEntries(folder), before);
        QCOMPARE(QFileInfo(path).isFile(), false);
    }

    // An existing file: the question names the file that would really be written; No writes nothing, Yes
    // replaces it.
    void existingFileIsReplacedOnlyOnYes_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("same name") << "Dienstbogen.pdf";
        QTest::newRow("without extension") << "Dienstbogen";
        QTest::newRow("upper-case extension") << "Dienstbogen.PDF";
    }
    void existingFileIsReplacedOnlyOnYes()
    {
        QFETCH(QString, chosen);
        PrintFixture f;
        f.page.enter();
        const QString written =
            f.f.home.filePath(chosen.endsWith(QLatin1String(".PDF")) ? chosen : QStringLiteral("Dienstbogen.pdf"));
        {
            QFile old(written);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("alt");
        }
        const QString question = QStringLiteral("Die Datei \"%1\" existiert bereits. Soll sie ersetzt werden?")
                                     .arg(QDir::toNativeSeparators(written));

        f.f.dialogs.yesNoAnswers.enqueue(false);
        f.savePdf(f.f.home.filePath(chosen));
        QCOMPARE(f.f.dialogs.questions, QStringList{question});
        QCOMPARE(f.f.dialogs.questionDefaults, QList<bool>{false});
        QVERIFY(f.f.dialogs.messages.isEmpty());
        QCOMPARE(readAll(written), QByteArray("alt"));

        f.f.dialogs.yesNoAnswers.enqueue(true);
        f.savePdf(f.f.home.filePath(chosen));
        QCOMPARE(f.f.dialogs.questions, (QStringList{question, question}));
        QVERIFY(readAll(written).startsWith("%PDF-"));
        QCOMPARE(f.f.dialogs.messages, QStringList{QStringLiteral("Der Dienstbogen wurde nach \"%1\" gespeichert.")
                                                       .arg(QDir::toNativeSeparators(written))});
        QCOMPARE(folderEntries(f.f.home.path()).filter(QStringLiteral("Dienstbogen")),
                 QStringList{QFileInfo(written).fileName()});
    }

    void cancelWritesNothing()
    {
        PrintFixture f;
        f.page.enter();
        f.chooseMenuItem(QStringLiteral("Als PDF speichern…"));
        QCOMPARE(f.f.dialogs.saveRequests.size(), 1);
        QVERIFY(f.f.dialogs.messages.isEmpty());
        QVERIFY(f.f.dialogs.questions.isEmpty());
        QCOMPARE(folderEntries(f.f.documents()).filter(QStringLiteral(".pdf")), QStringList());
    }

    // "Drucken…" and Ctrl+P open the preview of the shown month; the preview draws the same sheet onto its
    // printer, one A4 page.
    void printOpensThePreviewOfTheShownMonth_data()
    {
        QTest::addColumn<bool>("shortcut");
        QTest::newRow("Drucken…") << false;
        QTest::newRow("Ctrl+P") << true;
    }
    void printOpensThePreviewOfTheShownMonth()
    {
        REQUIRE_POPPLER();
        QFETCH(bool, shortcut);
        PrintFixture f;
        f.f.store(QDate(2014, 5, 2), QStringLiteral("A"), QStringLiteral("Öffentlicher Termin"));
        f.page.enter();
        f.f.dialogs.previewPdfFile = f.f.home.filePath(QStringLiteral("vorschau.pdf"));
        const QDate before = Clock::today();
        if (shortcut) {
            f.page.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f.page));
            f.grid->setFocus();
            QTest::keyClick(f.grid, Qt::Key_P, Qt::ControlModifier);
        } else {
            f.chooseMenuItem(QStringLiteral("Drucken…"));
        }
        QCOMPARE(f.f.dialogs.printPreviews, QStringList{QStringLiteral("Dienstbogen Mai 2014")});
        QVERIFY(f.f.dialogs.messages.isEmpty());
        QVERIFY(f.menu->isHidden());

        const QStringList lines = pdfLines(f.f.dialogs.previewPdfFile);
        const QString all = lines.join(QLatin1Char('\n'));
        QVERIFY2(lineWithTexts(lines, 0, {"Dienstbogen Mai 2014"}) >= 0, qPrintable(all));
        QVERIFY2(lineWithTexts(lines, 0, {"02 Fr", "A", "08:00-16:30", "8,5", "Büro", "Öffentlicher Termin"}) >= 0,
                 qPrintable(all));
        const QStringList created = createdTexts(before);
        QVERIFY(all.contains(created[0]) || all.contains(created[1]));
        const QString info = runPoppler(QStringLiteral("pdfinfo"), {f.f.dialogs.previewPdfFile});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages: +1$"), QRegularExpression::MultilineOption)),
                 qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    }
};

QTEST_MAIN(TestAppPrint)
#include "test_app_print.moc"
