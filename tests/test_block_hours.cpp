// The hours proposed for a day of several blocks: the law's boundary table extended to blocks, where only breaks of
// at least 15 minutes count, and one block as the editor proposes it for a from-to.

#include "core/WorkingTimeLaw.h"

#include <QTest>

class TestBlockHours : public QObject
{
    Q_OBJECT

private slots:
    void proposal_data()
    {
        QTest::addColumn<QList<TimeBlock>>("blocks");
        QTest::addColumn<QString>("hours");
        const auto block = [](int fromHour, int fromMinute, int toHour, int toMinute, int breakMinutes = 0) {
            return TimeBlock{QTime(fromHour, fromMinute), QTime(toHour, toMinute), breakMinutes};
        };
        // 7:50 of work; the 10 minutes between the blocks count as no break, so 30 minutes come off.
        QTest::newRow("a gap of 10 minutes") << QList<TimeBlock>{block(8, 0, 12, 0), block(12, 10, 16, 0)} << "7,33";
        QTest::newRow("a gap of 30 minutes") << QList<TimeBlock>{block(8, 0, 12, 0), block(12, 30, 17, 0)} << "8,5";
        // 9:25 of work with 35 minutes of break: the 10 minutes more the law asks would be no break it counts, so
        // 15 come off.
        QTest::newRow("breaks of 15 and 20 minutes")
            << QList<TimeBlock>{block(7, 0, 10, 0), block(10, 15, 13, 0), block(13, 20, 17, 0)} << "9,16";
        QTest::newRow("past midnight") << QList<TimeBlock>{block(22, 0, 2, 0), block(3, 0, 6, 0)} << "7,0";
        QTest::newRow("a typed break") << QList<TimeBlock>{block(8, 0, 16, 30, 30)} << "8,0";
        QTest::newRow("a typed break of 10 minutes") << QList<TimeBlock>{block(8, 0, 15, 10, 10)} << "6,5";
        QTest::newRow("short day") << QList<TimeBlock>{block(8, 0, 10, 0), block(10, 5, 12, 0)} << "3,91";
        QTest::newRow("none") << QList<TimeBlock>{} << "";
    }
    void proposal()
    {
        QFETCH(QList<TimeBlock>, blocks);
        QFETCH(QString, hours);
        QCOMPARE(proposedWorkingHours(blocks), hours);
    }

    // One block is proposed as the editor proposes its from-to, across the law's steps.
    void oneBlockAsTheEditor()
    {
        for (int minutes = 0; minutes < 24 * 60; minutes += 5) {
            const QTime to = QTime(6, 0).addSecs(minutes * 60);
            QCOMPARE(proposedWorkingHours(QList<TimeBlock>{TimeBlock{QTime(6, 0), to, 0}}),
                     proposedWorkingHours(QTime(6, 0), to));
        }
    }
};

QTEST_GUILESS_MAIN(TestBlockHours)
#include "test_block_hours.moc"
