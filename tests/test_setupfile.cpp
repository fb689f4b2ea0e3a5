// The setup file: reading every form another editor may leave, writing the exact bytes, and failing loudly
// when the file cannot be read or written. Also the line structure of the information page's texts.

#include "core/InfoTexts.h"
#include "core/PlanSetup.h"
#include "core/SetupFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>
#include <sys/stat.h>

#include <limits>
#include <stdexcept>

namespace {

// Checks how the settings file is read and written, and the line structure of the information and
// help texts. The helpers here put raw bytes on disk and fetch them back without the program's own
// code, so reader and writer are each held against literal bytes and not just against each other.
// Before each test and data row, init supplies an empty folder and the path in it, but it leaves
// m_setup as the last run left it. Tests that must prove a field was set therefore fill m_setup
// with other values first.
QByteArray utf16(QStringConverter::Encoding encoding, const QByteArray& mark, const QString& text)
{
    // The encoder adds no byte-order mark unless a flag asks for it, so the caller passes the mark
    // and can also leave it out.
    QStringEncoder encoder(encoding);
    return mark + QByteArray(encoder.encode(text));
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Opening with WriteOnly alone empties an existing file. A failed check here leaves only this
    // helper; the calling test runs on, though it is already marked as failed.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // The marker text keeps a file that cannot be opened apart from an empty one, which gives an
    // empty array.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

} // namespace

class TestSetupFile : public QObject
{
    Q_OBJECT

private:
    // A fresh folder for every test function and every data row.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Set by init to a file that does not exist yet. saveFailureThrows points it elsewhere for its
    // own cases.
    QString m_path;
    PlanSetup m_setup;

private slots:
    void init()
    {
        // Assigning the new folder destroys the previous QTemporaryDir, which deletes the old
        // folder with everything a test left in it.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("Dienstbogen.set"));
    }

    void load_data()
    {
        // Keeps a missing file apart from an existing empty one. Both must load the defaults
        // without an error.
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("zeigeFeiertage");
        QTest::addColumn<bool>("feiertagsNamen");
        QTest::addColumn<int>("region");
        QTest::addColumn<bool>("kennFarben");

        const int maxInt = std::numeric_limits<int32_t>::max();
        const int minInt = std::numeric_limits<int32_t>::min();
        // Every value here is the opposite of its default, so a reader that falls back to the
        // defaults cannot pass a row built on this text.
        const QString ownFile = QStringLiteral("0\r\n1\r\n10\r\n0\r\n");

        // The defaults: true, false, 0, true.
        QTest::newRow("no file") << false << QByteArray() << true << false << 0 << true;
        QTest::newRow("empty file") << true << QByteArray() << true << false << 0 << true;
        // With fewer than four lines nothing is taken from the file: 0, 1 and 10 are readable, yet
        // all four fields get their defaults.
        QTest::newRow("three lines") << true << QByteArray("0\r\n1\r\n10\r\n") << true << false << 0 << true;
        QTest::newRow("three lines, no final break")
            << true << QByteArray("0\r\n1\r\n10") << true << false << 0 << true;

        QTest::newRow("own file") << true << ownFile.toLatin1() << false << true << 10 << false;
        QTest::newRow("bavaria") << true << QByteArray("1\r\n0\r\n2\r\n1\r\n") << true << false << 2 << true;
        QTest::newRow("four lines, no final break")
            << true << QByteArray("1\r\n1\r\n3\r\n1") << true << true << 3 << true;
        // The last break ends an empty fourth line, so the file is complete and the empty line
        // reads as false. In the three-line rows above, the break after 10 starts no further line.
        QTest::newRow("empty fourth line") << true << QByteArray("1\r\n1\r\n3\r\n\r\n") << true << true << 3 << false;
        // Four empty lines make a complete file, so its values are false and 0 and not the
        // defaults.
        QTest::newRow("four empty lines") << true << QByteArray("\r\n\r\n\r\n\r\n") << false << false << 0 << false;
        QTest::newRow("six lines") << true << QByteArray("0\r\n1\r\n5\r\n1\r\n0\r\nmehr\r\n") << false << true << 5
                                   << true;

        // Encodings and line ends another editor may choose.
        QTest::newRow("utf-8 mark") << true << QByteArray("\xEF\xBB\xBF") + ownFile.toLatin1() << false << true << 10
                                    << false;
        // Only the first mark is taken off; a second one is part of the first line.
        QTest::newRow("utf-8 mark twice") << true
                                          << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                        "1\r\n1\r\n10\r\n0\r\n")
                                          << false << true << 10 << false;
        QTest::newRow("utf-16 le mark") << true << utf16(QStringConverter::Utf16LE, "\xFF\xFE", ownFile) << false
                                        << true << 10 << false;
        // The blank before the 7 also shows that leading blanks are skipped after decoding, not in
        // the raw bytes.
        QTest::newRow("utf-16 be mark, lf")
            << true << utf16(QStringConverter::Utf16BE, "\xFE\xFF", QStringLiteral("1\n1\n 7\n0\n")) << true << true
            << 7 << false;
        QTest::newRow("lf") << true << QByteArray("0\n1\n10\n0\n") << false << true << 10 << false;
        QTest::newRow("cr") << true << QByteArray("0\r1\r10\r0\r") << false << true << 10 << false;
        QTest::newRow("mixed line ends") << true << QByteArray("1\r0\n4\r\n1") << true << false << 4 << true;
        // Only CR LF in this order is one break. The text splits into "1", "", "0" and "4", which
        // gives true, false, region 0 and false.
        QTest::newRow("lf cr is two breaks") << true << QByteArray("1\n\r0\n4\n") << true << false << 0 << false;
        // Neither byte is valid UTF-8 in this place. Such lines are merely not "1" and read as
        // false, and the region between them is still found.
        QTest::newRow("windows-1252 text")
            << true << QByteArray("1\r\n\xE4\r\n6\r\n\x80\r\n") << true << false << 6 << false;
        // Without its mark UTF-16 is read as ANSI text, whose NUL characters spoil every value.
        QTest::newRow("utf-16 without mark")
            << true << utf16(QStringConverter::Utf16LE, QByteArray(), ownFile) << false << false << 0 << false;

        // Booleans: exactly "1" is true.
        QTest::newRow("word true") << true << QByteArray("true\r\n0\r\n0\r\n1\r\n") << false << false << 0 << true;
        // Unlike the region, a boolean line tolerates no blanks, neither before nor after the
        // digit.
        QTest::newRow("blank before 1") << true << QByteArray(" 1\r\n0\r\n0\r\n1 \r\n") << false << false << 0 << false;
        QTest::newRow("01 and 2") << true << QByteArray("01\r\n2\r\n0\r\n-1\r\n") << false << false << 0 << false;

        // Region: leading blanks, a sign, then digits and nothing else, within 32 bits.
        const auto region = [](const char* line) { return QByteArray("1\r\n0\r\n") + line + "\r\n1\r\n"; };
        // Each entry replaces only the third line of an otherwise fixed file. A region that breaks
        // the rule becomes 0 and is neither clamped nor wrapped, so 2147483648 gives 0 and not the
        // largest or smallest value. The other three fields must keep what the file says.
        const struct
        {
            const char* name;
            const char* line;
            int value;
        } regions[] = {
            {"region blank 7", " 7", 7},
            {"region blanks minus 12", "   -12", -12},
            {"region plus 7", "+7", 7},
            {"region leading zeros", "007", 7},
            {"region 17", "17", 17},
            {"region 18 kept", "18", 18},
            {"region minus 1 kept", "-1", -1},
            {"region minus 0", "-0", 0},
            {"region largest", "2147483647", maxInt},
            {"region smallest", "-2147483648", minInt},
            {"region one above largest", "2147483648", 0},
            {"region one below smallest", "-2147483649", 0},
            {"region far too large", "99999999999999999999", 0},
            {"region 7 blank", "7 ", 0},
            {"region word", "sieben", 0},
            {"region blank after sign", "- 3", 0},
            {"region sign only", "-", 0},
            {"region two signs", "+-3", 0},
            {"region blanks only", "   ", 0},
            {"region empty", "", 0},
            {"region hex", "0x10", 0},
            {"region tab", "\t7", 0},
            {"region decimal", "2.0", 0},
        };
        for (const auto& r : regions)
            QTest::newRow(r.name) << true << region(r.line) << true << false << r.value << true;
        // A digit seven outside ASCII is no decimal digit here.
        QTest::newRow("region fullwidth 7")
            << true << QByteArray("\xEF\xBB\xBF") + region("\xEF\xBC\x97") << true << false << 0 << true;
    }

    void load()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QFETCH(bool, zeigeFeiertage);
        QFETCH(bool, feiertagsNamen);
        QFETCH(int, region);
        QFETCH(bool, kennFarben);

        if (exists)
            writeBytes(m_path, content);
        // Start from the opposite of every expected value so that each field must be set.
        m_setup = {!zeigeFeiertage, !feiertagsNamen, HolidayRegion(region ^ 1), !kennFarben};

        // The region was preset with its lowest bit flipped, 11 for an expected 10 and 1 for an
        // expected 0. This always differs from the expected value and cannot overflow, so even a
        // result of 0 proves that the reader wrote the field.
        readSetupFile(m_path, m_setup);
        QCOMPARE(m_setup.ZeigeFeiertage, zeigeFeiertage);
        QCOMPARE(m_setup.FeiertagsNamen, feiertagsNamen);
        QCOMPARE(int(m_setup.Region), region);
        QCOMPARE(m_setup.KennFarben, kennFarben);
    }

    void loadUnreadableFileThrows_data()
    {
        QTest::addColumn<QString>("kind");
        // A directory exists but cannot be read as a file, also for root. A pipe would wait for a writer.
        QTest::newRow("directory") << QStringLiteral("directory");
        QTest::newRow("named pipe") << QStringLiteral("pipe");
    }
    // A path that exists but is no regular file must give an error that names it, unlike a missing
    // file, which loads the defaults.
    void loadUnreadableFileThrows()
    {
        QFETCH(QString, kind);
        if (kind == QLatin1String("directory"))
            QVERIFY(QDir().mkpath(m_path));
        else
#if defined(Q_OS_WIN)
            QSKIP("Windows has no named pipes in the file system");
#else
            // Mode 0600 lets the owner read and write, so missing rights are not what makes the
            // load fail.
            QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
#endif

        // The load runs beside the test, so that a load that waits on the pipe fails the test instead of
        // hanging it: a writer is then opened to set it free.
        QString message;
        // The exception has to be caught inside the thread, since one that escaped would end the
        // whole program. The thread writes message and the test reads it only after wait has
        // returned, so no lock is needed.
        std::unique_ptr<QThread> load(QThread::create([&] {
            try {
                // A local setup keeps the thread away from m_setup.
                PlanSetup setup;
                readSetupFile(m_path, setup);
            } catch (const std::runtime_error& e) {
                message = QString::fromUtf8(e.what());
            }
        }));
        load->start();
        if (!load->wait(QDeadlineTimer(20000))) {
            // Opening the write end releases a reader blocked in open, and closing it gives that
            // reader an end of file. The second wait is needed because destroying a running
            // QThread aborts the program, and the thread still uses message.
            QFile writer(m_path);
            QVERIFY(writer.open(QIODevice::WriteOnly));
            writer.close();
            load->wait();
            QFAIL("the load waited on the named pipe");
        }
        // If the load returned without throwing, message is still empty and this check fails.
        QVERIFY2(message.contains(QDir::toNativeSeparators(m_path)), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("konnte nicht gelesen werden")), qPrintable(message));
    }

    // Only the first four lines are read: a file with a vast rest (sparse, so it takes no room on disk)
    // loads its settings without reading the rest into memory.
    void loadReadsOnlyTheFirstLines()
    {
        writeBytes(m_path, QByteArray("0\r\n1\r\n7\r\n0\r\n"));
        QFile file(m_path);
        // ReadWrite keeps the four lines just written; WriteOnly would cut them off.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The file grows to 64 GiB. The cast comes before the shift because the result does not
        // fit into 32 bits.
        QVERIFY(file.resize(qint64(64) << 30));
        file.close();
        readSetupFile(m_path, m_setup);
        QCOMPARE(m_setup.FeiertagsNamen, true);
        // This also ties the number 7 in the file to the enumerator, so renumbering the regions
        // would change the meaning of saved files.
        QCOMPARE(m_setup.Region, HolidayRegion::Hessen);
    }

    void save_data()
    {
        QTest::addColumn<bool>("zeigeFeiertage");
        QTest::addColumn<bool>("feiertagsNamen");
        QTest::addColumn<int>("region");
        QTest::addColumn<bool>("kennFarben");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("bavaria") << true << false << 2 << true << QByteArray("1\r\n0\r\n2\r\n1\r\n");
        QTest::newRow("inverted") << false << true << 17 << false << QByteArray("0\r\n1\r\n17\r\n0\r\n");
        // The writer puts out the number as it is, without limiting it to known regions.
        QTest::newRow("negative region") << false << false << -5 << true << QByteArray("0\r\n0\r\n-5\r\n1\r\n");
        // The magnitude of this number does not fit into 32 bits, so code that drops the sign
        // first and then prints the digits would go wrong here.
        QTest::newRow("smallest region") << true << true << std::numeric_limits<int32_t>::min() << false
                                         << QByteArray("1\r\n1\r\n-2147483648\r\n0\r\n");
    }

    // Goes both ways: first the written bytes are compared with the literal ones, then the same
    // file is read back.
    void save()
    {
        QFETCH(bool, zeigeFeiertage);
        QFETCH(bool, feiertagsNamen);
        QFETCH(int, region);
        QFETCH(bool, kennFarben);
        QFETCH(QByteArray, bytes);

        // A longer old file is replaced as a whole, not overwritten in part.
        writeBytes(m_path, QByteArray("0\r\n0\r\n12345678\r\n0\r\nalt\r\nalt\r\n"));
        m_setup = {zeigeFeiertage, feiertagsNamen, HolidayRegion(region), kennFarben};
        writeSetupFile(m_path, m_setup);
        QCOMPARE(readBytes(m_path), bytes);

        // Without this inversion the checks below would pass even if the reader changed nothing,
        // as m_setup still held the saved values.
        m_setup = {!zeigeFeiertage, !feiertagsNamen, HolidayRegion(region ^ 1), !kennFarben};
        readSetupFile(m_path, m_setup);
        QCOMPARE(m_setup.ZeigeFeiertage, zeigeFeiertage);
        QCOMPARE(m_setup.FeiertagsNamen, feiertagsNamen);
        QCOMPARE(int(m_setup.Region), region);
        QCOMPARE(m_setup.KennFarben, kennFarben);
    }

    void saveCreatesMissingFile()
    {
        m_setup = {true, false, HolidayRegion::Bayern, true};
        writeSetupFile(m_path, m_setup);
        // No file was put there first, so these bytes can only come from the writer. They also fix
        // Bayern as 2.
        QCOMPARE(readBytes(m_path), QByteArray("1\r\n0\r\n2\r\n1\r\n"));
    }

    void saveFailureThrows_data()
    {
        // The path is relative to the test's folder; existing says whether an old file is placed
        // there before the save.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("existing");

        // The folder is never created, so the save has no place to write to.
        QTest::newRow("missing folder") << QStringLiteral("fehlt/Dienstbogen.set") << false;
        // The longest name a folder can hold: the file exists, but no temporary file can be made beside it,
        // which fails the save for root as well.
        QTest::newRow("no room for a temporary file") << QString(255, u'd') << true;
    }

    void saveFailureThrows()
    {
        QFETCH(QString, path);
        QFETCH(bool, existing);

        m_path = m_dir->filePath(path);
        const QByteArray old("0\r\n1\r\n10\r\n0\r\n");
        if (existing)
            writeBytes(m_path, old);
        m_setup = {true, false, HolidayRegion::Bayern, true};
        try {
            writeSetupFile(m_path, m_setup);
            // QFAIL records the failure and returns from the test. It throws no
            // std::runtime_error, so the handler below cannot swallow it.
            QFAIL("writeSetupFile returned for a file it could not write");
        } catch (const std::runtime_error& e) {
            const QString message = QString::fromUtf8(e.what());
            QVERIFY2(message.contains(QDir::toNativeSeparators(m_path)), qPrintable(message));
            QVERIFY2(message.contains(QStringLiteral("konnte nicht geschrieben werden")), qPrintable(message));
        }
        // The user's choice stays in memory, the old file stays as it was and no temporary file is left.
        QCOMPARE(m_setup.ZeigeFeiertage, true);
        QCOMPARE(m_setup.FeiertagsNamen, false);
        QCOMPARE(m_setup.Region, HolidayRegion::Bayern);
        QCOMPARE(m_setup.KennFarben, true);
        if (existing)
            QCOMPARE(readBytes(m_path), old);
        // Hidden files are counted as well, because a temporary file may have a name that starts
        // with a dot. Only the old file may remain, or nothing where there was none.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), existing ? 1 : 0);
    }

    void infoText()
    {
        const QStringList lines = informationLines();
        // Five filled lines with four empty ones between them; the loops below check this pattern
        // by index.
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.at(0), QStringLiteral("Dienstbogen"));
#if defined(Q_OS_WIN)
        // The third line names the platform the program was built for, so the expected text
        // depends on the build. On other systems it is only checked for not being empty.
        QCOMPARE(lines.at(2), QStringLiteral("Windows-Version 1.1"));
#elif defined(Q_OS_LINUX)
        QCOMPARE(lines.at(2), QStringLiteral("Linux-Version 1.1"));
#endif
        QVERIFY(lines.at(4).contains(QStringLiteral("Dienstbogen")));
        // The text is compared character for character, so a change of wording has to be made here
        // too.
        QCOMPARE(lines.at(6), QStringLiteral("Es wird keine Haftung für Schäden, insbesondere für Daten- sowie "
                                             "Gewinnverluste jeglicher Art und deren Folgeschäden, die sich aus der "
                                             "Nutzung dieser Software ergeben, übernommen."));
        for (int i : {1, 3, 5, 7})
            QVERIFY2(lines.at(i).isEmpty(), qPrintable(QString::number(i)));
        for (int i : {0, 2, 4, 6, 8})
            QVERIFY2(!lines.at(i).isEmpty(), qPrintable(QString::number(i)));
    }

    void helpText()
    {
        const QStringList lines = instructionLines();
        // Eleven paragraphs and the ten empty lines between them make 21.
        QCOMPARE(lines.size(), 21);
        // Eleven paragraphs with one empty line between each two.
        for (int i = 0; i < lines.size(); ++i) {
            // Paragraphs stand at even indexes and empty lines at odd ones, so the list neither
            // starts nor ends with an empty line.
            QCOMPARE(lines.at(i).isEmpty(), i % 2 == 1);
            QVERIFY(!lines.at(i).contains(u'\n'));
        }
        QCOMPARE(lines.first(), QStringLiteral("Der Dienstbogen ist wie ein Kalender aufgebaut und zeigt auf Wunsch "
                                               "auch die deutschen Feiertage der einzelnen Bundesländer."));
        QCOMPARE(lines.at(10), QStringLiteral("In der Übersicht werden nur die vorhandenen Eintragungen aufgelistet "
                                              "und mit den ensprechenden Farben gekennzeichnet. Das Bearbeiten ist "
                                              "hier nicht möglich."));
        QVERIFY(lines.at(18).endsWith(QStringLiteral("wählen Sie das Verzeichnis der Datensicherung.")));
        // The last names the keys.
        for (const char* key :
             {"Strg+Bild auf", "Strg+Bild ab", "Alt+Links", "Alt+Rechts",      "Strg+Pos1",    "Eingabe", "F2",
              "Strg+C",        "Strg+V",       "Entf",      "Menütaste",       "Umschalt+F10", "Strg+U",  "Strg+K",
              "Strg+G",        "Strg+Z",       "Strg+Y",    "Strg+Umschalt+Z", "Strg+P",       "Strg+E",  "Strg+T",
              "Strg+S",        "Esc"})
            QVERIFY2(lines.last().contains(QString::fromUtf8(key)), key);
    }
};

// The guiless main creates only a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestSetupFile)
#include "test_setupfile.moc"
