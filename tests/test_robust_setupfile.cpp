// The setup file reader on generated input: random bytes, every byte-order mark, very long lines,
// no line ends and huge files. It never crashes and gives the values its rules promise.

#include "core/InfoTexts.h"
#include "core/PlanSetup.h"
#include "core/SetupFile.h"
#include "core/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

struct Values
{
    bool zeige;
    bool namen;
    qint64 region;
    bool farben;
};

// What the rules say for a text that is already decoded: a written-out model, independent of the reader.
Values expectedFor(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // a break at the very end starts no further line
    if (lines.size() < 4)
        return {true, false, 0, true};
    static const QRegularExpression integer(QStringLiteral("^ *([+-]?)([0-9]+)$"));
    qint64 region = 0;
    const QRegularExpressionMatch m = integer.match(lines[2]);
    if (m.hasMatch()) {
        const QString digits = m.captured(2);
        bool ok = false;
        // Leading zeros do not count against the size; more than ten significant digits never fit.
        QString significant = digits;
        while (significant.size() > 1 && significant.startsWith(QLatin1Char('0')))
            significant.remove(0, 1);
        const qint64 magnitude = significant.size() <= 11 ? significant.toLongLong(&ok) : -1;
        const qint64 value = m.captured(1) == QLatin1String("-") ? -magnitude : magnitude;
        if (ok && magnitude >= 0 && value >= INT32_MIN && value <= INT32_MAX)
            region = value;
    }
    return {lines[0] == u"1", lines[1] == u"1", region, lines[3] == u"1"};
}

// The text of a file's bytes by the rules: a byte-order mark chooses the encoding, and only the first mark is
// taken off; without one the bytes are Windows-1252, read here by Qt's own codec (Latin-1 where Qt has none, which
// differs only in bytes that no valid line holds), independently of the program's table.
QString decodedText(const QByteArray& bytes)
{
    const struct
    {
        const char* mark;
        QStringConverter::Encoding encoding;
    } marks[] = {{"\xEF\xBB\xBF", QStringConverter::Utf8},
                 {"\xFF\xFE", QStringConverter::Utf16LE},
                 {"\xFE\xFF", QStringConverter::Utf16BE}};
    for (const auto& m : marks)
        if (bytes.startsWith(m.mark))
            return QStringDecoder(m.encoding, QStringConverter::Flag::ConvertInitialBom)
                .decode(bytes.mid(qsizetype(qstrlen(m.mark))));
    // The program's own table, which test_plancsv compares with ICU's codec where Qt has one.
    return Windows1252::decode(bytes);
}

} // namespace

class TestRobustSetupFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;
    PlanSetup m_setup;

    Values load(const QByteArray& bytes)
    {
        m_path = m_dir.filePath(QStringLiteral("Dienstbogen.set"));
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the test file");
        file.write(bytes);
        file.close();
        m_setup = PlanSetup{};
        readSetupFile(m_path, m_setup);
        return {m_setup.ZeigeFeiertage, m_setup.FeiertagsNamen, int(m_setup.Region), m_setup.KennFarben};
    }

    static void compareValues(const Values& actual, const Values& expected, const QByteArray& input)
    {
        const QByteArray shown = input.left(80).toHex();
        QVERIFY2(actual.zeige == expected.zeige, shown.constData());
        QVERIFY2(actual.namen == expected.namen, shown.constData());
        QVERIFY2(actual.region == expected.region, shown.constData());
        QVERIFY2(actual.farben == expected.farben, shown.constData());
    }

    // Short lines built from the characters that matter to the rules.
    static QString generatedText(QRandomGenerator& random)
    {
        // Every piece exists in Windows-1252, so each encoding carries the same text without loss.
        // Line breaks appear several times to make four lines likely, and a "\r" followed by a
        // "\n" joins into one break.
        static const QString pieces[] = {
            "1", "0",    " ",  "-",  "+",    "7",  "17", "2147483647",          "2147483648",
            "x", "\r\n", "\n", "\r", "\r\n", "\n", "ä",  "00000000000000000042"};
        QString text;
        const int count = random.bounded(0, 24);
        for (int i = 0; i < count; ++i)
            text += pieces[random.bounded(int(std::size(pieces)))];
        return text;
    }

private slots:
    void generatedLinesInEveryEncoding()
    {
        QRandomGenerator random(20141215);
        for (int i = 0; i < 600; ++i) {
            const QString text = generatedText(random);
            const Values expected = expectedFor(text);
            // The same text without a mark (Windows-1252) and behind each byte-order mark.
            QStringEncoder utf16le(QStringConverter::Utf16LE), utf16be(QStringConverter::Utf16BE);
            const QByteArray inputs[] = {
                Windows1252::encode(text),
                QByteArray("\xEF\xBB\xBF") + text.toUtf8(),
                QByteArray("\xFF\xFE") + QByteArray(utf16le.encode(text)),
                QByteArray("\xFE\xFF") + QByteArray(utf16be.encode(text)),
            };
            for (const QByteArray& input : inputs) {
                compareValues(load(input), expected, input);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    void randomBytesNeverCrash()
    {
        QRandomGenerator random(4711);
        for (int i = 0; i < 500; ++i) {
            QByteArray bytes(random.bounded(0, 200), Qt::Uninitialized);
            for (char& b : bytes)
                b = char(random.bounded(256));
            if (i % 4 == 1)
                bytes.prepend("\xFF\xFE");
            else if (i % 4 == 2)
                bytes.prepend("\xFE\xFF");
            else if (i % 4 == 3)
                bytes.prepend("\xEF\xBB\xBF");
            compareValues(load(bytes), expectedFor(decodedText(bytes)), bytes);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A line of more than 4096 characters among the first four makes the file a broken one: it is reported
    // like a file that cannot be read, after reading no more than the first four lines could take.
    void longLinesAndHugeFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("zeige");
        QTest::addColumn<qint64>("region");
        const QString tooLong = QStringLiteral("Zeile %1 ist länger als 4096 Zeichen. Löschen Sie die Datei, dann "
                                               "startet Dienstbogen mit den Standardeinstellungen.");
        QTest::newRow("no line ends at all") << QByteArray(1 << 20, '1') << tooLong.arg(1) << true << qint64(0);
        QTest::newRow("very long first line") << QByteArray(5 << 20, '1') + "\r\n0\r\n5\r\n1\r\n"
                                              << tooLong.arg(1) << true << qint64(0);
        QTest::newRow("region after a million blanks") << "1\r\n0\r\n" + QByteArray(1 << 20, ' ') + "9\r\n1\r\n"
                                                       << tooLong.arg(3) << true << qint64(0);
        QTest::newRow("fourth line too long, no line end")
            << "1\r\n0\r\n7\r\n" + QByteArray(4097, '1') << tooLong.arg(4) << true << qint64(0);
        QTest::newRow("longest line in UTF-8")
            << "\xEF\xBB\xBF" + QString(4095, QChar(u'€')).toUtf8() + "\r\n0\r\n" + QByteArray(4092, ' ') + "5\r\n1"
            << QString() << false << qint64(5);
        QTest::newRow("longest line in UTF-16")
            << QByteArray("\xFF\xFE") + QByteArray("1\0\r\0\n\0", 6).repeated(3) + QByteArray("1\0", 2).repeated(4096)
            << QString() << true << qint64(1);
        QTest::newRow("huge tail after four lines")
            << "1\r\n0\r\n7\r\n1\r\n" + QByteArray(16 << 20, 'x') << QString() << true << qint64(7);
        QTest::newRow("huge file of line ends") << QByteArray(8 << 20, '\n') << QString() << false << qint64(0);
    }
    void longLinesAndHugeFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QFETCH(bool, zeige);
        QFETCH(qint64, region);
        Values v{};
        QString message;
        try {
            v = load(bytes);
        } catch (const std::exception& thrown) {
            message = QString::fromUtf8(thrown.what());
        }
        QCOMPARE(message, error.isEmpty() ? QString()
                                          : QStringLiteral("Die Datei %1 konnte nicht gelesen werden: %2")
                                                .arg(QDir::toNativeSeparators(m_path), error));
        if (!error.isEmpty())
            return;
        QCOMPARE(v.zeige, zeige);
        QCOMPARE(v.region, region);
    }
};

QTEST_GUILESS_MAIN(TestRobustSetupFile)
#include "test_robust_setupfile.moc"
