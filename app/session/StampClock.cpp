/*
 * Begins and ends the open block of work kept in the database. Each action reads that block afresh
 * and hands the changed day to DayChange::stamp, together with the block that is open afterwards,
 * or none once it has ended. Both stamps turn to askAboutBlockLeftOpen for a block too old to be
 * ended by the clock.
 */
#include "StampClock.h"

#include "DayChange.h"
#include "DialogSeam.h"
#include "Session.h"
#include "core/Clock.h"
#include "core/GermanFormat.h"
#include "storage/PlanEntries.h"

namespace StampClock {

namespace {

constexpr qint64 DaySeconds = 24 * 60 * 60;

QString timeText(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm"));
}

// Ends the open block at end on its day, as one change of the day.
void endBlock(Session& session, const OpenBlock& open, const QTime& end)
{
    // The end goes to the day the block began, even when it falls after midnight, and nullopt
    // leaves no block open.
    const PlanDayEntry ended = withBlockEnded(readPlanDay(session.database(), open.day), open, end);
    DayChange::stamp(session, QStringLiteral("Gehen %1 %2").arg(GermanFormat::shortDate(open.day), timeText(end)),
                     ended, std::nullopt);
}

} // namespace

QDateTime stampTime()
{
    const QDateTime now = Clock::now();
    const QDateTime minute(now.date(), QTime(now.time().hour(), now.time().minute()));
    // 07:57:30 becomes 07:58. The minute is added to date and time together, so 23:59:30 becomes
    // 00:00 of the next day; callers take the date from this same value.
    return now.time().second() >= 30 ? minute.addSecs(60) : minute;
}

void comeIn(Session& session)
{
    const QDateTime now = stampTime();
    std::optional<OpenBlock> open = OpenBlocks::read(session.database());
    if (open && open->day < now.date()) {
        askAboutBlockLeftOpen(session);
        // The user may have entered an end or left the block open, so the value read before no
        // longer counts.
        open = OpenBlocks::read(session.database());
    }
    if (open)
        return;
    const QDate today = now.date();
    const std::optional<PlanDayEntry> day = readPlanDay(session.database(), today);
    // A day without a stored row counts as DayKind::None and is begun without a question.
    const DayKind kind = day ? dayKindFromText(day->Kennung) : DayKind::None;
    if (kind != DayKind::None && kind != DayKind::Work &&
        !session.dialogs().askYesNo(QStringLiteral("Der %1 ist als \"%2\" eingetragen. Trotzdem Kommen stempeln?")
                                        .arg(GermanFormat::shortDate(today), dayKindLabel(kind)),
                                    false))
        return;
    DayChange::stamp(session, QStringLiteral("Kommen %1 %2").arg(GermanFormat::shortDate(today), timeText(now.time())),
                     withBlockBegun(day, today), OpenBlock{today, now.time()});
}

void goOut(Session& session)
{
    const std::optional<OpenBlock> open = OpenBlocks::read(session.database());
    if (!open)
        return;
    const QDateTime now = stampTime();
    // Only a time of day is passed on as the end, which cannot express a day or more. From 22:00
    // to 06:00 is 28800 seconds and ends here; from 22:00 to 22:00 the next day is 86400 and is
    // asked about.
    if (QDateTime(open->day, open->from).secsTo(now) >= DaySeconds) {
        askAboutBlockLeftOpen(session);
        return;
    }
    endBlock(session, *open, now.time());
}

void askAboutBlockLeftOpen(Session& session)
{
    const std::optional<OpenBlock> open = OpenBlocks::read(session.database());
    if (!open || open->day >= Clock::today())
        return;
    DialogSeam& dialogs = session.dialogs();
    const QString day = GermanFormat::shortDate(open->day);
    if (!dialogs.askYesNo(QStringLiteral("Der Arbeitstag vom %1 hat kein Ende. Ende eintragen?").arg(day), true))
        return;
    const QString question =
        QStringLiteral("Ende des Arbeitstags vom %1 (begonnen um %2):").arg(day, timeText(open->from));
    QTime proposed = open->from;
    // No value from askTime ends the loop with the block still open. An end earlier than the start
    // is accepted, such as 06:00 for a block begun at 22:00.
    while (const std::optional<QTime> end = dialogs.askTime(question, proposed)) {
        // An end at the start would be a block of 24 hours.
        if (*end != open->from) {
            endBlock(session, *open, *end);
            return;
        }
        dialogs.showMessage(
            QStringLiteral("Das Ende muss ein anderer Zeitpunkt sein als der Beginn (%1).").arg(timeText(open->from)));
        proposed = *end;
    }
}

QString onDutyText(const std::optional<OpenBlock>& open, const QDate& today)
{
    if (!open)
        return QString();
    if (open->day == today)
        return QStringLiteral("Seit %1 im Dienst").arg(timeText(open->from));
    // The date is added because a time alone would read as today's.
    return QStringLiteral("Seit %1, %2 im Dienst").arg(GermanFormat::shortDate(open->day), timeText(open->from));
}

} // namespace StampClock
