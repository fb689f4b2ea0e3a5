// The CSV form of the month plan: file names, quoting and the code page.

#include "core/PlanCsv.h"
#include "core/Windows1252.h"

#include <QStringEncoder>
#include <QTest>

class TestPlanCsv : public QObject
{
    Q_OBJECT

private slots:
    void defaultFileName_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("name");
        QTest::newRow("May 2014") << 5 << 2014 << "Plan_05-2014.csv";
        QTest::newRow("November 2014") << 11 << 2014 << "Plan_11-2014.csv";
    }
    void defaultFileName()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, name);
        QCOMPARE(PlanCsv::defaultFileName(month, year), name);
    }

    void csvExtension_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "/home/u/Plan"
                                      << "/home/u/Plan.csv";
        QTest::newRow(".txt") << "/home/u/Plan.txt"
                              << "/home/u/Plan.csv";
        QTest::newRow("already .csv") << "/home/u/Plan.csv"
                                      << "/home/u/Plan.csv";
        // Whatever follows the last dot counts as the extension, even part of a date:
        // "Plan_05.2014" loses "2014" and becomes "Plan_05.csv".
        QTest::newRow("text after the last dot") << "/home/u/Plan_05.2014"
                                                 << "/home/u/Plan_05.csv";
        QTest::newRow("trailing dot") << "/home/u/Plan."
                                      << "/home/u/Plan.csv";
        // Only a dot in the file name counts; cutting at the one in "u.v" would change the folder.
        QTest::newRow("dot in a folder only") << "/home/u.v/Plan"
                                              << "/home/u.v/Plan.csv";
        QTest::newRow("bare name") << "Plan.txt"
                                   << "Plan.csv";
    }
    void csvExtension()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(PlanCsv::withCsvExtension(chosen), written);
    }

    void line_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << QStringList{"01 Do", "A", "08:00-16:30"} << "\"01 Do\";\"A\";\"08:00-16:30\";";
        QTest::newRow("empty fields") << QStringList{"02 Fr", "", ""} << "\"02 Fr\";\"\";\"\";";
        QTest::newRow("semicolon stays") << QStringList{"a;b"} << "\"a;b\";";
        QTest::newRow("double quote doubled") << QStringList{"Treffen \"Nord\""} << "\"Treffen \"\"Nord\"\"\";";
        // Four quotes come out: the opening one, the field's own quote doubled, and the closing
        // one.
        QTest::newRow("only a quote") << QStringList{"\""} << "\"\"\"\";";
    }
    void line()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, line);
        QCOMPARE(PlanCsv::line(fields), line);
    }

    void encodedInTheAnsiCodePage()
    {
        const QByteArray bytes = PlanCsv::encode({QStringLiteral("\"Tätigkeit\";"), QStringLiteral("\"Süß\";")});
        // The last line ends in CR LF too. These three letters have the same byte in Windows-1252
        // and Latin-1, so the result holds with either codec.
        QCOMPARE(bytes, QByteArray("\"T\xe4tigkeit\";\r\n\"S\xfc\xdf\";\r\n"));
        QCOMPARE(PlanCsv::encode({}), QByteArray());
    }

    // One question mark for each character the code page cannot hold, a pair of surrogates included; the text
    // after it keeps its place.
    void unencodableCharactersBecomeQuestionMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Greek letter and emoji") << QStringLiteral("Ω x 😀") << QByteArray("? x ?\r\n");
        QTest::newRow("emojis between letters") << QStringLiteral("a😀😀b€") << QByteArray("a??b\x80\r\n");
        QTest::newRow("lone high surrogate at the end")
            << QStringLiteral("ä") + QChar(0xD83D) << QByteArray("\xe4?\r\n");
        QTest::newRow("lone low surrogate") << QStringLiteral("x") + QChar(0xDE00) << QByteArray("x?\r\n");
        QTest::newRow("control character without a byte") << QString(QChar(0x80)) << QByteArray("?\r\n");
    }
    void unencodableCharactersBecomeQuestionMarks()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(PlanCsv::encode({text}), bytes);
        // The same bytes when the text is encoded on its own, where its last character ends the text.
        QCOMPARE(Windows1252::encode(text) + "\r\n", bytes);
    }

    // The program's own table is the code page: the euro sign, the German quotes and the dashes have their bytes
    // on every platform, every byte reads back as the character it was written from, and on a Qt with ICU the
    // table gives what ICU's codec gives for every character of the first plane.
    void windows1252ByTheProgramsOwnTable()
    {
        QCOMPARE(PlanCsv::encode({QStringLiteral("5 € „Büro“ – ‚ja‘ — …")}),
                 QByteArray("5 \x80 \x84\x42\xfcro\x93 \x96 \x82ja\x91 \x97 \x85\r\n"));
        QByteArray every(256, Qt::Uninitialized);
        for (int byte = 0; byte < 256; ++byte)
            every[byte] = char(byte);
        QCOMPARE(Windows1252::encode(Windows1252::decode(every)), every);

        QStringEncoder icu("windows-1252");
        if (!icu.isValid())
            QSKIP("This Qt has no Windows-1252 codec to compare the table with.");
        for (char16_t code = 1; code < 0xD800; ++code) {
            QStringEncoder fresh("windows-1252");
            const QChar character(code);
            QByteArray expected = fresh.encode(QStringView(&character, 1));
            if (fresh.hasError())
                expected = "?";
            QVERIFY2(Windows1252::encode(QStringView(&character, 1)) == expected,
                     qPrintable(QString::number(code, 16)));
        }
    }
};

QTEST_APPLESS_MAIN(TestPlanCsv)
#include "test_plancsv.moc"
