// The working-time law's rules on a day, the hours the editor proposes, the free Sundays, and the month's check
// on a real database, whose last day looks into the next month and the next year.

#include "EntryValues.h"
#include "core/TimeBlocks.h"
#include "core/WorkingTimeLaw.h"
#include "storage/PlanEntries.h"
#include "storage/PlanReport.h"
#include "storage/WorkingTimeLawReading.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <memory>

namespace {

// Text that does not match HH:mm gives an invalid QTime rather than an error. The rows with "-"
// and "-15:00" rely on this to build days whose times cannot be read.
QTime timeOf(const QString& text)
{
    return QTime::fromString(text, QStringLiteral("HH:mm"));
}

// "08:00-16:00" as a work day with those hours.
WorkingTimeDay workDay(const QString& span, const QString& stunden, const QString& kennung = QStringLiteral("A"))
{
    // The text must contain a hyphen, because times[1] is read without a check. "-" is enough: it
    // splits into two empty strings and so into two invalid times. An empty text would index past
    // the list, which is why the tests check for an empty span before they call this.
    const QStringList times = span.split(QLatin1Char('-'));
    // The hours stay the raw text of the row, so that reading them ("6,5", " 6 . 5 ", "acht") is
    // part of what the rules are tested on.
    return {kennung, timeOf(times[0]), timeOf(times[1]), stunden};
}

// "08:00-12:00,12:30-17:00/15" as the blocks of a work day with those hours: each block's from-to, a typed break
// in minutes after a "/".
WorkingTimeDay blockDay(const QString& blocksText, const QString& stunden)
{
    QList<TimeBlock> blocks;
    // The order of the parts is kept and nothing is sorted or checked, so overlapping blocks can
    // be built too. At least one from-to is needed, since an empty text would still give one part,
    // without a second time.
    for (const QString& part : blocksText.split(QLatin1Char(','))) {
        const QStringList block = part.split(QLatin1Char('/'));
        const QStringList times = block[0].split(QLatin1Char('-'));
        // Without a "/" the typed break is 0 minutes. "12:14-16:30/14" gives a block from 12:14 to
        // 16:30 with a break of 14.
        blocks.append({timeOf(times[0]), timeOf(times[1]), block.size() > 1 ? block[1].toInt() : 0});
    }
    // The day's own from-to runs from the first block's start to the last block's end, gaps
    // included: "08:00-12:00,13:00-17:00" becomes 08:00 to 17:00, 9 hours, though the blocks hold
    // 8.
    return {QStringLiteral("A"), blocks.first().from, blocks.last().to, stunden, blocks};
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name without that ending, which then runs once per row; renaming one of the two
// without the other breaks the pair.
class TestWorkingTimeLaw : public QObject
{
    Q_OBJECT

private slots:
    // The boundaries the rules must hold, and the cases around them: a day, optionally the next day, and the
    // rules named for the first.
    void rulesOfDay_data()
    {
        // The values of a row go into the columns in the order these are added, and QFETCH finds
        // them by name and type. A changed column therefore has to be changed in the rows and in
        // the QFETCH as well.
        QTest::addColumn<QString>("span");
        QTest::addColumn<QString>("stunden");
        QTest::addColumn<QString>("kennung");
        QTest::addColumn<QString>("nextSpan");
        QTest::addColumn<QString>("nextKennung");
        QTest::addColumn<int>("rules");
        const QString A = QStringLiteral("A");
        // The expected rules are the integer values of the flags, so a row can join several with |
        // and the test can compare them in one go.
        const int none = 0;
        const int break30 = int(WorkingTimeRule::Break30);
        const int break45 = int(WorkingTimeRule::Break45);
        const int maximum = int(WorkingTimeRule::DailyMaximum);
        const int rest = int(WorkingTimeRule::Rest);
        const int overSpan = int(WorkingTimeRule::HoursOverSpan);

        // Exactly 6 hours with no break at all: the 30 minutes are asked only above 6 hours, so
        // the limit itself must pass.
        QTest::newRow("6 h without break") << "08:00-14:00"
                                           << "6,0" << A << ""
                                           << "" << none;
        QTest::newRow("1 min break, 6 h is not over 6 h") << "08:00-14:01"
                                                          << "6,0" << A << ""
                                                          << "" << none;
        // The span is 391 minutes and the work 390, which leaves 1 minute of break. A from-to day
        // has no break of its own; it is what the hours leave of the span.
        QTest::newRow("6,5 h with 1 min break") << "08:00-14:31"
                                                << "6,5" << A << ""
                                                << "" << break30;
        // 541 minutes less 510 of work leave 31, enough for the 30 minutes. The 45 are not asked
        // yet, as 8,5 hours are not over 9.
        QTest::newRow("8,5 h with 31 min break") << "07:43-16:44"
                                                 << "8,5" << A << ""
                                                 << "" << none;
        QTest::newRow("9 h is not over 9 h") << "07:00-16:31"
                                             << "9,0" << A << ""
                                             << "" << none;
        // 586 minutes less 555 leave 31: the 30 minutes are kept and the 45 are not, so Break45
        // stands alone here.
        QTest::newRow("9,25 h with 31 min break") << "07:00-16:46"
                                                  << "9,25" << A << ""
                                                  << "" << break45;
        // 600 minutes less 555 leave exactly 45, which is enough.
        QTest::newRow("9,25 h with 45 min break") << "07:00-17:00"
                                                  << "9,25" << A << ""
                                                  << "" << none;
        // The break of 60 minutes keeps both break rules out, so the row shows the maximum by
        // itself.
        QTest::newRow("10,5 h with 60 min break") << "06:00-17:30"
                                                  << "10,5" << A << ""
                                                  << "" << maximum;
        // From 22:00 to 08:00 are 10 hours, one short of the 11. The row below ends at 21:00 and
        // has exactly 11, which is enough.
        QTest::newRow("until 22:00, next from 08:00") << "13:00-22:00"
                                                      << "8,0" << A << "08:00-16:30" << A << rest;
        QTest::newRow("until 21:00, next from 08:00") << "12:00-21:00"
                                                      << "8,0" << A << "08:00-16:30" << A << none;
        // An end before the start lies on the next day: 22:00 to 06:00 are 480 minutes, less 450
        // of work leave 30.
        QTest::newRow("night shift, 30 min break") << "22:00-06:00"
                                                   << "7,5" << A << ""
                                                   << "" << none;

        // The shift ends at 06:00 on the very day the next work starts at 16:00, 10 hours later.
        // Taken as an end on the shift's own date, the rest would come out as 34 hours and the
        // rule would be missed.
        QTest::newRow("night shift ends on the next day") << "22:00-06:00"
                                                          << "7,5" << A << "16:00-20:00" << A << rest;
        // The same times as in the row that breaks the rest, but a following day with the
        // identifier F does not end it.
        QTest::newRow("next day no work day") << "13:00-22:00"
                                              << "8,0" << A << "08:00-16:30"
                                              << "F" << none;
        // 580 minutes less 570 leave 10. Above 9 hours a break under 30 minutes breaks both break
        // rules, and both are named.
        QTest::newRow("both breaks short") << "08:00-17:40"
                                           << "9,5" << A << ""
                                           << "" << (break30 | break45);
        // 11 hours in a span of 10 leave less than no break, so both break rules fall in with the
        // maximum and the hours over the span. From 18:00 to 04:00 are 10 hours of rest.
        QTest::newRow("everything at once")
            << "08:00-18:00"
            << "11,0" << A << "04:00-14:00" << A << (break30 | break45 | maximum | rest | overSpan);
        // 5 hours in a span of 4. No break rule joins in, because the hours are not over 6.
        QTest::newRow("more hours than the span") << "08:00-12:00"
                                                  << "5,0" << A << ""
                                                  << "" << overSpan;
        // Blanks and a point instead of the comma still read as 6.5 hours; with 391 minutes of
        // span that leaves 1 minute of break, as in the row with "6,5".
        QTest::newRow("hours from the report's reading") << "08:00-14:31"
                                                         << " 6 . 5 " << A << ""
                                                         << "" << break30;
        // Blanks around the identifier must not turn a work day into a free one, or the maximum
        // would be missed.
        QTest::newRow("identifier with blanks") << "06:00-17:30"
                                                << "10,5"
                                                << " A "
                                                << ""
                                                << "" << maximum;
        // Between 23:30 and 06:00 lie only 6.5 hours, yet nothing is named: without readable hours
        // the day is not judged at all, not even on its rest. The row with empty hours holds the
        // same.
        QTest::newRow("hours no number") << "13:00-23:30"
                                         << "acht" << A << "06:00-14:00" << A << none;
        QTest::newRow("hours empty") << "13:00-23:30"
                                     << "" << A << "06:00-14:00" << A << none;
        // 00:00 to 00:00 stands for no times, not for a day of 24 hours. Read as an end at
        // midnight, it would leave 7 hours until 07:00 and name a rest that nobody entered.
        QTest::newRow("no times, next day from 07:00") << "00:00-00:00"
                                                       << "8,0" << A << "07:00-15:00" << A << none;
        // The maximum needs the hours alone, so it is named without times. The break rules need a
        // span and stay out, although 10,5 hours are over 9.
        QTest::newRow("no times, hours over 10") << "00:00-00:00"
                                                 << "10,5" << A << "07:00-15:00" << A << maximum;
        QTest::newRow("times unreadable") << "-"
                                          << "10,5" << A << "07:00-15:00" << A << maximum;
        // The following day's 00:00 is no start when its end is 00:00 too; taken as one, it would
        // be 2 hours after 22:00.
        QTest::newRow("next day without times") << "13:00-22:00"
                                                << "8,0" << A << "00:00-00:00" << A << none;
        QTest::newRow("next day's start unreadable") << "13:00-22:00"
                                                     << "8,0" << A << "-15:00" << A << none;
        // Here 00:00 is a real start, because the end differs from it: 2 hours after 22:00.
        // Together with the row without times this fixes that midnight alone does not mean a
        // missing time.
        QTest::newRow("next day from midnight") << "13:00-22:00"
                                                << "8,0" << A << "00:00-08:00" << A << rest;
        // 12 hours without a break would break the maximum and both break rules on a work day; the
        // identifier K keeps all of them out.
        QTest::newRow("no work day") << "06:00-18:00"
                                     << "12"
                                     << "K"
                                     << "06:00-14:00" << A << none;
    }
    void rulesOfDay()
    {
        QFETCH(QString, span);
        QFETCH(QString, stunden);
        QFETCH(QString, kennung);
        QFETCH(QString, nextSpan);
        QFETCH(QString, nextKennung);
        QFETCH(int, rules);
        // An empty nextSpan leaves this without a value, which means no following day is known and
        // no rest can be named.
        std::optional<WorkingTimeDay> next;
        if (!nextSpan.isEmpty())
            next = workDay(nextSpan, QStringLiteral("8,0"), nextKennung);

        const WorkingTimeRules broken = brokenWorkingTimeRules(workDay(span, stunden, kennung), next);
        // The whole set is compared, so a rule named too much fails the row just as a missing one
        // does.
        QCOMPARE(int(broken.toInt()), rules);
    }

    // A day of blocks is checked on its real breaks, each counted only from 15 minutes on, its rest from the last
    // block's end, its maximum on the blocks' time.
    void rulesOfBlockDay_data()
    {
        QTest::addColumn<QString>("blocks");
        QTest::addColumn<QString>("stunden");
        QTest::addColumn<QString>("nextSpan");
        QTest::addColumn<int>("rules");
        const int none = 0;
        const int break30 = int(WorkingTimeRule::Break30);
        const int break45 = int(WorkingTimeRule::Break45);
        const int maximum = int(WorkingTimeRule::DailyMaximum);
        const int rest = int(WorkingTimeRule::Rest);
        const int overSpan = int(WorkingTimeRule::HoursOverSpan);
        // The gap of 10 minutes is under the 15 from which a break counts. The hours are about 10
        // minutes short of the blocks' 470, which is under 15 as well, so no break is left.
        QTest::newRow("a 10 min gap counts as no break") << "08:00-12:00,12:10-16:00"
                                                         << "7,67"
                                                         << "" << break30;
        QTest::newRow("a 30 min gap is the break") << "08:00-12:00,12:30-17:00"
                                                   << "8,5"
                                                   << "" << none;
        // The blocks hold 496 minutes, less 14 typed 482, and 7,8 hours are 468. That makes three
        // stretches of 14 minutes, 42 in all, and still no break, since none of them reaches 15
        // and they are not added up first.
        QTest::newRow("14 min gap and 14 min typed count as none") << "08:00-12:00,12:14-16:30/14"
                                                                   << "7,8"
                                                                   << "" << break30;
        // 35 minutes are enough for the first limit and short of the second, so only Break45 is
        // named. The hours of 9,9 stay just under the maximum.
        QTest::newRow("breaks of 15 and 20 min make 35 min") << "07:00-11:00,11:15-14:00,14:20-17:30"
                                                             << "9,9"
                                                             << "" << break45;
        // Added up, the gaps would be 30 minutes and pass. The 10 minutes drop out, and 20 are too
        // few for 8 hours.
        QTest::newRow("breaks of 10 and 20 min make 20 min") << "08:00-11:00,11:10-14:00,14:20-16:30"
                                                             << "8,0"
                                                             << "" << break30;
        QTest::newRow("a typed break of 30 min in one block") << "08:00-16:30/30"
                                                              << "8,0"
                                                              << "" << none;
        // The blocks hold 525 minutes and the hours are 510. The 15 minutes between them count as
        // a break beside the gap of 15, together the 30 that are asked.
        QTest::newRow("hours 15 min short of the blocks add a break") << "08:00-12:00,12:15-17:00"
                                                                      << "8,5"
                                                                      << "" << none;
        // 8,25 hours are compared with the 8 hours in the blocks. Measured against the outer span
        // of 9 hours, they would pass.
        QTest::newRow("hours past the blocks' time") << "08:00-12:00,13:00-17:00"
                                                     << "8,25"
                                                     << "" << overSpan;
        // The blocks hold 360 and 301 minutes, 11:01 in all. The 9,0 hours entered beside them do
        // not lower what the maximum is judged on.
        QTest::newRow("blocks' time over 10 h, hours not") << "06:00-12:00,12:45-17:46"
                                                           << "9,0"
                                                           << "" << maximum;
        // The last block ends at 06:00 on the next day, and 17:00 is exactly 11 hours later. The
        // next row starts one minute earlier and breaks the rest.
        QTest::newRow("night blocks past midnight") << "22:00-02:00,03:00-06:00"
                                                    << "7,0"
                                                    << "17:00-20:00" << none;
        QTest::newRow("night blocks, next day too early") << "22:00-02:00,03:00-06:00"
                                                          << "7,0"
                                                          << "16:59-20:00" << rest;
        // From 22:00 to 08:59 are 10:59 hours. Counted from the first block's end at 12:00, the
        // rest would seem long enough.
        QTest::newRow("rest from the last block's end") << "08:00-12:00,18:00-22:00"
                                                        << "8,0"
                                                        << "08:59-12:00" << rest;
    }
    void rulesOfBlockDay()
    {
        QFETCH(QString, blocks);
        QFETCH(QString, stunden);
        QFETCH(QString, nextSpan);
        QFETCH(int, rules);
        std::optional<WorkingTimeDay> next;
        if (!nextSpan.isEmpty())
            next = workDay(nextSpan, QStringLiteral("3,0"));

        QCOMPARE(int(brokenWorkingTimeRules(blockDay(blocks, stunden), next).toInt()), rules);
    }

    // The rest after the day before is the day before's own rest rule against the day: named only where the
    // plan names that rest on the day before, and beside the day's own rules.
    void rulesBetweenNeighbours_data()
    {
        QTest::addColumn<QString>("beforeSpan");
        QTest::addColumn<QString>("beforeStunden");
        QTest::addColumn<QString>("beforeKennung");
        QTest::addColumn<QString>("kennung");
        QTest::addColumn<int>("rules");
        const QString A = QStringLiteral("A");
        // The day under test starts at 07:00 in every row, so a day before it has to end by 20:00
        // to leave 11 hours.
        const int after = int(WorkingTimeRule::RestAfterPreviousDay);
        QTest::newRow("day before until 22:00") << "14:00-22:00"
                                                << "7,5" << A << A << after;
        QTest::newRow("day before until 20:00") << "12:00-20:00"
                                                << "7,5" << A << A << 0;
        // The shift before ends at 06:00 on the tested day itself, one hour before its start at
        // 07:00.
        QTest::newRow("night shift before") << "22:00-06:00"
                                            << "7,5" << A << A << after;
        QTest::newRow("day before no work day") << "14:00-22:00"
                                                << "7,5"
                                                << "U" << A << 0;
        // Hours that are no number keep the day before from being judged, and so its rest is not
        // named on this day either.
        QTest::newRow("day before's hours no number") << "14:00-22:00"
                                                      << "acht" << A << A << 0;
        QTest::newRow("this day no work day") << "14:00-22:00"
                                              << "7,5" << A << "F" << 0;
        // The empty span makes the test pass no day before at all, which is another case than a
        // day before that is no work day.
        QTest::newRow("no day before") << ""
                                       << ""
                                       << "" << A << 0;
    }
    void rulesBetweenNeighbours()
    {
        QFETCH(QString, beforeSpan);
        QFETCH(QString, beforeStunden);
        QFETCH(QString, beforeKennung);
        QFETCH(QString, kennung);
        QFETCH(int, rules);
        std::optional<WorkingTimeDay> before;
        if (!beforeSpan.isEmpty())
            before = workDay(beforeSpan, beforeStunden, beforeKennung);
        // 07:00 to 15:00 with 7,5 hours has its 30 minutes of break and breaks no rule by itself,
        // so the first comparison sees the rest after the day before and nothing else.
        const WorkingTimeDay day = workDay(QStringLiteral("07:00-15:00"), QStringLiteral("7,5"), kennung);
        QCOMPARE(int(brokenWorkingTimeRulesBetween(before, day, std::nullopt).toInt()), rules);
        // The day's own rules and its rest before the next day stay as they are.
        const WorkingTimeDay next = workDay(QStringLiteral("01:00-05:00"), QStringLiteral("4"));
        // From 15:00 to 01:00 are 10 hours, so a work day has a rest rule of its own here. The
        // comparison below then shows that the rule from the day before is added to it and does
        // not replace it; with the identifier F both sets stay empty.
        const WorkingTimeRules own = brokenWorkingTimeRules(day, next);
        QCOMPARE(brokenWorkingTimeRulesBetween(before, day, next), own | WorkingTimeRules::fromInt(rules));
    }

    void ruleTexts()
    {
        // The rules are joined in another order than the texts are expected in: the list follows a
        // fixed order of the rules. The two comparisons together cover all six texts.
        QCOMPARE(
            workingTimeRuleTexts(WorkingTimeRule::Rest | WorkingTimeRule::Break30 | WorkingTimeRule::HoursOverSpan),
            (QStringList{QStringLiteral("Pause unter 30 Minuten bei mehr als 6 Stunden Arbeit"),
                         QStringLiteral("Ruhezeit unter 11 Stunden vor dem Folgetag"),
                         QStringLiteral("Mehr Stunden als die Arbeitszeit von–bis")}));
        QCOMPARE(workingTimeRuleTexts(WorkingTimeRule::RestAfterPreviousDay | WorkingTimeRule::Break45 |
                                      WorkingTimeRule::DailyMaximum),
                 (QStringList{QStringLiteral("Pause unter 45 Minuten bei mehr als 9 Stunden Arbeit"),
                              QStringLiteral("Mehr als 10 Stunden Arbeit an einem Tag"),
                              QStringLiteral("Ruhezeit unter 11 Stunden nach dem Vortag")}));
        // No rule gives an empty list, not a list with an empty text in it.
        QVERIFY(workingTimeRuleTexts({}).isEmpty());
        QCOMPARE(workingTimeHintsText(3), QStringLiteral("Hinweise Arbeitszeitgesetz: 3"));
    }

    // A run of days: each day's rest is judged against the day after it, the last against the day after the run;
    // days without an entry break nothing and end no rest.
    void rulesOfConsecutiveDays()
    {
        const std::vector<std::optional<WorkingTimeDay>> days = {
            workDay(QStringLiteral("13:00-22:00"), QStringLiteral("8,0")), // next day from 07:00: rest
            workDay(QStringLiteral("07:00-16:00"), QStringLiteral("8,0")), // no entry next
            std::nullopt,
            workDay(QStringLiteral("14:00-23:00"), QStringLiteral("8,0")), // the day after the run from 08:00
        };
        // The last argument is only looked at for the rest of the run's last day and gets no entry
        // in the result, which stays as long as the run.
        const std::vector<WorkingTimeRules> rules =
            brokenWorkingTimeRulesOfDays(days, workDay(QStringLiteral("08:00-12:00"), QStringLiteral("4")));
        QCOMPARE(rules.size(), size_t(4));
        QCOMPARE(rules[0], WorkingTimeRules(WorkingTimeRule::Rest));
        // The day ends at 16:00 and the one after it has no entry. The work two days later is not
        // taken in its place.
        QCOMPARE(rules[1], WorkingTimeRules());
        // A day without an entry keeps its place with an empty set, so that the index still tells
        // the day.
        QCOMPARE(rules[2], WorkingTimeRules());
        QCOMPARE(rules[3], WorkingTimeRules(WorkingTimeRule::Rest));
        QCOMPARE(daysWithWorkingTimeRules(rules), 2);
        // The same run without a day after it: the last day's end at 23:00 now has nothing to be
        // measured against, and its rest is no longer named.
        QCOMPARE(brokenWorkingTimeRulesOfDays(days, std::nullopt)[3], WorkingTimeRules());
    }

    void proposedHours_data()
    {
        QTest::addColumn<QString>("span");
        QTest::addColumn<QString>("hours");
        // 480 minutes less the 30 of break are 450, 7,5 hours.
        QTest::newRow("8 h span") << "08:00-16:00"
                                  << "7,5";
        QTest::newRow("6 h span needs no break") << "08:00-14:00"
                                                 << "6,0";
        // Taking 30 minutes off 6:15 would leave 5:45. Exactly 6 hours need no break of 30
        // minutes, so the proposal stops at 6 and loses only 15 minutes.
        QTest::newRow("6:15 span stays at 6 h") << "08:00-14:15"
                                                << "6,0";
        QTest::newRow("6:45 span") << "08:00-14:45"
                                   << "6,25";
        // 580 minutes less 30 are over 9 hours and would ask for 45; less 45 they are 535. Staying
        // at exactly 9 hours gives 540, the most that keeps the rules.
        QTest::newRow("9:40 span stays at 9 h") << "07:00-16:40"
                                                << "9,0";
        QTest::newRow("10 h span") << "07:00-17:00"
                                   << "9,25";
        // 490 minutes less 30 are 460, or 7.666 hours. Rounded up to 7,67 the hours would take a
        // little of the break and bring it under 30 minutes.
        QTest::newRow("rounded down") << "08:00-16:10"
                                      << "7,66";
        QTest::newRow("past midnight") << "22:00-06:00"
                                       << "7,5";
        QTest::newRow("short") << "08:00-12:00"
                               << "4,0";
    }
    void proposedHours()
    {
        QFETCH(QString, span);
        QFETCH(QString, hours);
        const WorkingTimeDay day = workDay(span, QString());
        QCOMPARE(proposedWorkingHours(day.VonZeit, day.BisZeit), hours);
    }

    // For every span in whole minutes the proposal breaks no break rule and falls short of the most hours that
    // break none by less than the hundredth it is rounded to; the most is found by trying every minute.
    void proposedHoursForEverySpan()
    {
        const QTime von(6, 0);
        // The last span is the full 24 hours, where the end is 06:00 again and equals the start.
        // It has to be read as a whole day and not as an empty one.
        for (int span = 1; span <= 24 * 60; ++span) {
            const QTime bis = von.addSecs(span * 60);
            int most = span;
            const auto breaks = [&](int worked) {
                return (worked > 6 * 60 && span - worked < 30) || (worked > 9 * 60 && span - worked < 45);
            };
            // Going down from the whole span, the first value that breaks nothing is the largest.
            // A span of 375 minutes stops at 360, one of 480 at 450.
            while (breaks(most))
                --most;
            const QString proposal = proposedWorkingHours(von, bis);
            const WorkingTimeRules rules = brokenWorkingTimeRules({QStringLiteral("A"), von, bis, proposal}, {});
            // Only the break flags are looked at, since long spans are proposed with more than 10
            // hours: 24 hours less 45 minutes are 23,25.
            QVERIFY2(!rules.testAnyFlags(WorkingTimeRule::Break30 | WorkingTimeRule::Break45),
                     qPrintable(QStringLiteral("%1 min: %2").arg(span).arg(proposal)));
            const double proposed = QLocale(QLocale::German).toDouble(proposal);
            // A hundredth of an hour is 0.6 minutes, the most that rounding down may lose. The
            // 1e-9 only allows for the inexact floating-point product.
            QVERIFY2(proposed * 60 <= most + 1e-9 && proposed * 60 > most - 0.6,
                     qPrintable(QStringLiteral("%1 min: %2, most %3 min").arg(span).arg(proposal).arg(most)));
        }
    }

    // The proposal for blocks: their time less what the breaks they have still lack, the break added counted by
    // the law; for every gap between two blocks it breaks no break rule and gives at most what the blocks hold.
    void proposedHoursForBlocks_data()
    {
        QTest::addColumn<QString>("blocks");
        QTest::addColumn<QString>("hours");
        QTest::newRow("30 min gap is the break") << "08:00-12:00,12:30-16:30"
                                                 << "8,0";
        // 490 minutes of work with a gap of 20 lack 10 minutes of break. A break of 10 would not
        // count, so 15 come off: 475 minutes, 7.916 hours, rounded down to 7,91.
        QTest::newRow("20 min gap lacks 10, taken as 15") << "08:00-12:00,12:20-16:30"
                                                          << "7,91";
        // The blocks hold 500 minutes. The gap does not count towards the break, so the full 30
        // come off and leave 470, 7,83 hours.
        QTest::newRow("10 min gap counts as none") << "08:00-12:00,12:10-16:30"
                                                   << "7,83";
        QTest::newRow("typed break") << "08:00-16:30/30"
                                     << "8,0";
        QTest::newRow("night blocks") << "22:00-02:00,03:00-06:00"
                                      << "7,0";
        // 235 minutes are under 6 hours, so nothing comes off in spite of the short gap; 3.916 is
        // only rounded down.
        QTest::newRow("two short blocks") << "08:00-10:00,10:05-12:00"
                                          << "3,91";
        // 7:50 of work; the 10 minutes between the blocks count as no break, so 30 minutes come off.
        QTest::newRow("10 min gap, 7:50 of work") << "08:00-12:00,12:10-16:00"
                                                  << "7,33";
        QTest::newRow("30 min gap, 8:30 of work") << "08:00-12:00,12:30-17:00"
                                                  << "8,5";
        // 9:25 of work with 35 minutes of break: the 10 minutes more the law asks would be no break it counts, so
        // 15 come off.
        QTest::newRow("breaks of 15 and 20 minutes") << "07:00-10:00,10:15-13:00,13:20-17:00"
                                                     << "9,16";
        // The typed 10 minutes are no work, which leaves 420, but they are too short to count as a
        // break. The full 30 come off as well: 390 minutes, 6,5 hours.
        QTest::newRow("typed break of 10 minutes") << "08:00-15:10/10"
                                                   << "6,5";
    }
    void proposedHoursForBlocks()
    {
        QFETCH(QString, blocks);
        QFETCH(QString, hours);
        QCOMPARE(proposedWorkingHours(blockDay(blocks, QString()).blocks), hours);
    }
    // One block is proposed as a from-to is, across the law's steps; no block proposes nothing.
    void proposedHoursForOneBlockAsForItsSpan()
    {
        // The steps of 5 minutes meet the spans where the proposal changes its course, such as
        // 6:00, 6:30, 9:30 and 9:45. The first step has an end equal to the start, where both ways
        // have to agree too.
        for (int minutes = 0; minutes < 24 * 60; minutes += 5) {
            const QTime to = QTime(6, 0).addSecs(minutes * 60);
            QCOMPARE(proposedWorkingHours(QList<TimeBlock>{TimeBlock{QTime(6, 0), to, 0}}),
                     proposedWorkingHours(QTime(6, 0), to));
        }
        QCOMPARE(proposedWorkingHours(QList<TimeBlock>{}), QString());
    }

    // Blocks one after the other within 24 hours of the first start make one day; one that begins before the
    // block before it ends would be read as the next day's.
    void blocksFitOneDay_data()
    {
        QTest::addColumn<QString>("blocks");
        QTest::addColumn<bool>("fit");
        QTest::newRow("one after the other") << "08:00-12:00,13:00-17:00" << true;
        QTest::newRow("past midnight") << "22:00-02:00,03:00-06:00" << true;
        // The second block starts the moment the first ends and closes exactly 24 hours after the
        // first start. Both limits still belong to the day.
        QTest::newRow("24 hours in all") << "06:00-18:00,18:00-06:00" << true;
        // 13:00 lies before the end at 16:00, so it could only be the next day's 13:00, and the
        // day would run on for 33 hours.
        QTest::newRow("overlapping") << "08:00-16:00,13:00-17:00" << false;
        // The blocks do not overlap, but the last one ends at 07:00, 25 hours after the first
        // start.
        QTest::newRow("past the next day's start") << "06:00-18:00,19:00-07:00" << false;
    }
    void blocksFitOneDay()
    {
        QFETCH(QString, blocks);
        QFETCH(bool, fit);
        // The leading :: is needed, because this slot has the same name as the function under test
        // and would hide it inside the class.
        QCOMPARE(::blocksFitOneDay(blockDay(blocks, QString()).blocks), fit);
    }

    void proposedHoursForBlocksKeepTheBreakRules()
    {
        // With the second block of 200 minutes the work runs from 380 to 800 minutes, over 6 hours
        // from the start and past 9 on the way. The gaps from 0 to 60 cross the 15 minutes from
        // which a break counts as well as the 30 and 45 asked.
        for (int first = 180; first <= 600; first += 7) {
            for (int gap = 0; gap <= 60; ++gap) {
                const QTime start(6, 0);
                const QList<TimeBlock> blocks{
                    {start, start.addSecs(first * 60), 0},
                    {start.addSecs((first + gap) * 60), start.addSecs((first + gap + 200) * 60), 0}};
                const QString proposal = proposedWorkingHours(blocks);
                const WorkingTimeDay day{QStringLiteral("A"), blocks.first().from, blocks.last().to, proposal, blocks};
                const WorkingTimeRules rules = brokenWorkingTimeRules(day, {});
                const QString where = QStringLiteral("%1 min, gap %2: %3").arg(first).arg(gap).arg(proposal);
                // The daily maximum is left out on purpose of the check, since the longer pairs
                // hold more than 10 hours and the proposal does not cut them. HoursOverSpan is in
                // it, so a proposal above the blocks' own time fails.
                QVERIFY2(!rules.testAnyFlags(WorkingTimeRule::Break30 | WorkingTimeRule::Break45 |
                                             WorkingTimeRule::HoursOverSpan),
                         qPrintable(where));
            }
        }
    }

    void freeSundays_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("free");
        QTest::addColumn<int>("all");
        // Work on Sunday 14 January and on today, Sunday 10 March 2024; a Saturday and another year's Sunday.
        QTest::newRow("up to a Sunday today") << 2024 << QDate(2024, 3, 10) << 8 << 10;
        // The nine Sundays run from 7 January to 3 March, and the 14th is worked. The work on 10
        // March lies after today and does not count yet; in the row above it does, with today's
        // Sunday itself.
        QTest::newRow("up to a Saturday") << 2024 << QDate(2024, 3, 9) << 8 << 9;
        // 2023 begins and ends on a Sunday and so has 53. A past year is counted to its end,
        // whatever today is, and the work on 31 December takes one off.
        QTest::newRow("past year") << 2023 << QDate(2024, 3, 10) << 52 << 53;
        // A year that has not begun has no Sundays to count yet, so both numbers are 0.
        QTest::newRow("future year") << 2025 << QDate(2024, 3, 10) << 0 << 0;
        QTest::newRow("before the first Sunday") << 2024 << QDate(2024, 1, 6) << 0 << 0;
    }
    void freeSundays()
    {
        QFETCH(int, year);
        QFETCH(QDate, today);
        QFETCH(int, free);
        QFETCH(int, all);
        // One list serves all rows. Saturday 13 January must not take a Sunday off, and 31
        // December 2023 may only do so for 2023.
        const QList<QDate> workDays = {QDate(2024, 1, 14), QDate(2024, 3, 10), QDate(2024, 1, 13), QDate(2023, 12, 31)};
        const FreeSundays sundays = countFreeSundays(year, today, workDays);
        QCOMPARE(sundays.free, free);
        QCOMPARE(sundays.all, all);
        QCOMPARE(freeSundaysText(sundays), QStringLiteral("Freie Sonntage: %1 von %2").arg(free).arg(all));
    }

    // A plain week stored without times, as another program leaves it (no value, an empty one, midnight): no
    // day ends a rest or has a span, so only hours over 10 are named.
    void weekWithoutTimesFromDatabase()
    {
        // The directory is declared before the database, so it is destroyed after it and the file
        // is closed by the time it is deleted.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plan.dbs"));
        PlanDatabase db(path);
        const QDate monday(2024, 1, 8);
        for (int i = 0; i < 5; ++i) {
            // Only Wednesday, 10 January, gets hours over 10; the other four days have nothing to
            // name.
            PlanDayEntry values = entryValues(monday.addDays(i), QStringLiteral("A"), QString(),
                                              i == 2 ? QStringLiteral("10,5") : QStringLiteral("8,0"));
            values.VonZeit = QTime(0, 0);
            values.BisZeit = QTime(0, 0);
            savePlanEntry(db, values);
        }
        {
            // A second connection writes what the program's own saving is not used for here. The
            // block closes it before the month is read. The returned 1 shows that the row was
            // really there to be changed.
            SQLite::Database other(path.toStdString(), SQLite::OPEN_READWRITE);
            QCOMPARE(other.exec("UPDATE Plan SET VonZeit = NULL, BisZeit = NULL WHERE Datum = '2024-01-08'"), 1);
            QCOMPARE(other.exec("UPDATE Plan SET VonZeit = '', BisZeit = '' WHERE Datum = '2024-01-09'"), 1);
        }

        std::vector<WorkingTimeRules> expected(31);
        // The result starts with the first of the month at index 0, so index 9 is Wednesday the
        // 10th.
        expected[9] = WorkingTimeRule::DailyMaximum;
        QCOMPARE(readMonthWorkingTimeRules(db, QDate(2024, 1, 1)), expected);

        // Thursday with a working time until 22:00 before Friday without times: still no rest to name.
        PlanDayEntry thursday = entryValues(QDate(2024, 1, 11), QStringLiteral("A"), QString(), QStringLiteral("7,5"));
        // 14:00 to 22:00 with 7,5 hours keeps the break rule, so only the rest could be named.
        // Friday's stored midnight, taken as a start, would come 2 hours after this end.
        thursday.VonZeit = QTime(14, 0);
        thursday.BisZeit = QTime(22, 0);
        savePlanEntry(db, thursday);
        QCOMPARE(readMonthWorkingTimeRules(db, QDate(2024, 1, 1)), expected);
    }

    // The month read from a database: the rest of its last day is judged against the next month's first day,
    // across a year's end too; the free Sundays come from the year's stored work days.
    void monthFromDatabase_data()
    {
        QTest::addColumn<QDate>("last");
        QTest::addColumn<int>("freeSundays");
        // 2024 has 52 Sundays; 1 December 2024, the first day of its month, is one of them.
        QTest::newRow("month's end") << QDate(2024, 1, 31) << 52;
        // The row stores work on 1 December, a Sunday, which leaves 51 of 52 free. The day after
        // the month is 1 January 2025, so the rest is looked up in another year.
        QTest::newRow("year's end") << QDate(2024, 12, 31) << 51;
        QTest::newRow("leap day") << QDate(2024, 2, 29) << 52;
    }
    void monthFromDatabase()
    {
        QFETCH(QDate, last);
        QFETCH(int, freeSundays);
        QTemporaryDir dir;
        PlanDatabase db(dir.filePath(QStringLiteral("plan.dbs")));
        // The span goes through workDay only to read its two times; the entry is then saved as a
        // plain from-to day with the identifier A.
        const auto save = [&](const QDate& date, const QString& span, const QString& stunden) {
            PlanDayEntry values = entryValues(date, QStringLiteral("A"), QString(), stunden);
            const WorkingTimeDay day = workDay(span, stunden);
            values.VonZeit = day.VonZeit;
            values.BisZeit = day.BisZeit;
            savePlanEntry(db, values);
        };
        const QDate first(last.year(), last.month(), 1);
        // 690 minutes less 630 leave 60 of break, so the first day breaks the maximum alone.
        save(first, QStringLiteral("06:00-17:30"), QStringLiteral("10,5"));
        // The end at 22:00 and the start at 08:00 on the day after leave 10 hours. That following
        // entry belongs to the next month, so the rule appears only if the reading goes past the
        // month's last day.
        save(last, QStringLiteral("13:00-22:00"), QStringLiteral("8,0"));
        save(last.addDays(1), QStringLiteral("08:00-16:30"), QStringLiteral("8,0"));

        const std::vector<WorkingTimeRules> rules = readMonthWorkingTimeRules(db, first);
        // One set for every day of the month, the days without an entry included; 29 for the leap
        // February.
        QCOMPARE(int(rules.size()), last.day());
        QCOMPARE(rules.front(), WorkingTimeRules(WorkingTimeRule::DailyMaximum));
        QCOMPARE(rules.back(), WorkingTimeRules(WorkingTimeRule::Rest));
        QCOMPARE(daysWithWorkingTimeRules(rules), 2);

        // The next month's first day has nothing after it that is stored.
        QCOMPARE(readMonthWorkingTimeRules(db, last.addDays(1)).front(), WorkingTimeRules());

        // With 31 December as today the whole year is counted, so the result does not depend on
        // the month in the row.
        const FreeSundays sundays =
            countFreeSundays(last.year(), QDate(last.year(), 12, 31), readReportYear(db, first).workDays);
        QCOMPARE(sundays.all, 52);
        QCOMPARE(sundays.free, freeSundays);
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the code moc makes for it has to be included
// here, after the class; without it the test does not link.
QTEST_MAIN(TestWorkingTimeLaw)
#include "test_working_time_law.moc"
