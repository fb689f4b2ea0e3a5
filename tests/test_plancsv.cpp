// The CSV form of the month plan: file names, quoting and the code page.

#include "core/PlanCsv.h"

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
        QTest::newRow("text after the last dot") << "/home/u/Plan_05.2014"
                                                 << "/home/u/Plan_05.csv";
        QTest::newRow("trailing dot") << "/home/u/Plan."
                                      << "/home/u/Plan.csv";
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
        QCOMPARE(bytes, QByteArray("\"T\xe4tigkeit\";\r\n\"S\xfc\xdf\";\r\n"));
        QCOMPARE(PlanCsv::encode({}), QByteArray());
    }

    void unencodableCharactersBecomeQuestionMarks()
    {
        QCOMPARE(PlanCsv::encode({QStringLiteral("Ω x 😀")}), QByteArray("? x ?\r\n"));
    }

    void euroSignWhereWindows1252IsAvailable()
    {
        if (!QStringEncoder("windows-1252").isValid())
            QSKIP("This Qt has no Windows-1252 codec; Latin-1 stands in for it.");
        QCOMPARE(PlanCsv::encode({QStringLiteral("5 €")}), QByteArray("5 \x80\r\n"));
    }
};

QTEST_APPLESS_MAIN(TestPlanCsv)
#include "test_plancsv.moc"
