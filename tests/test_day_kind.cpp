// The one reading of a stored identifier and the letter each kind is stored as.

#include "core/DayKind.h"

#include <QTest>

// Checks dayKindFromText and dayKindLetter against two tables, one for each direction; Qt Test
// runs a test once per row of the _data slot that shares its name. The second test also feeds the
// letter back through the reader, so a letter changed in only one of the two functions fails here.
class TestDayKind : public QObject
{
    Q_OBJECT

private slots:
    void fromText_data()
    {
        QTest::addColumn<QString>("kennung");
        QTest::addColumn<DayKind>("kind");
        QTest::newRow("A") << "A" << DayKind::Work;
        QTest::newRow("F") << "F" << DayKind::DayOff;
        QTest::newRow("K") << "K" << DayKind::Sick;
        QTest::newRow("U") << "U" << DayKind::Vacation;
        // Whitespace around the letter is dropped, tabs and line breaks included, so "\r\nK\r\n"
        // still reads as Sick.
        QTest::newRow("blanks around") << " A " << DayKind::Work;
        QTest::newRow("trailing tab") << "U\t" << DayKind::Vacation;
        QTest::newRow("line breaks around") << "\r\nK\r\n" << DayKind::Sick;
        // Case counts even after trimming: " f " loses its blanks, but the f left over is not F,
        // so the result is None.
        QTest::newRow("lower case") << "a" << DayKind::None;
        QTest::newRow("lower case with blanks") << " f " << DayKind::None;
        QTest::newRow("other letter") << "X" << DayKind::None;
        QTest::newRow("two letters") << "AF" << DayKind::None;
        QTest::newRow("blank between") << "A A" << DayKind::None;
        QTest::newRow("empty") << "" << DayKind::None;
        QTest::newRow("null") << QString() << DayKind::None;
        QTest::newRow("blanks only") << "  " << DayKind::None;
    }
    void fromText()
    {
        QFETCH(QString, kennung);
        QFETCH(DayKind, kind);
        QCOMPARE(dayKindFromText(kennung), kind);
    }

    // Each kind is stored as its letter and read back as itself; none is stored as the empty text.
    void letter_data()
    {
        QTest::addColumn<DayKind>("kind");
        QTest::addColumn<QString>("letter");
        QTest::newRow("none") << DayKind::None << "";
        QTest::newRow("work") << DayKind::Work << "A";
        QTest::newRow("day off") << DayKind::DayOff << "F";
        QTest::newRow("sick") << DayKind::Sick << "K";
        QTest::newRow("vacation") << DayKind::Vacation << "U";
    }
    void letter()
    {
        QFETCH(DayKind, kind);
        QFETCH(QString, letter);
        QCOMPARE(dayKindLetter(kind), letter);
        // For None this sends the empty text through the reader, which has to give None again.
        QCOMPARE(dayKindFromText(dayKindLetter(kind)), kind);
    }
};

QTEST_MAIN(TestDayKind)
#include "test_day_kind.moc"
