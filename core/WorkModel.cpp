/*
 * Turns the German texts of work model versions and account bookings into typed values and back.
 * The functions that check fields stop at the first wrong one with an exception; their numbers go
 * through checkedNumber, which adds a limit and a message to readGermanNumber. The weekly helpers
 * call readGermanNumber directly, answer with nothing instead of throwing, and calculate in whole
 * hundredths of an hour. Numbers going out pass through germanNumberText, whose comma form
 * readGermanNumber reads.
 */
#include "WorkModel.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

[[noreturn]] void wrongField(const QString& field, const QString& message)
{
    // Both texts go into one arg call, so a "%1" or "%2" that the user typed and the message
    // quotes is not taken for a placeholder.
    throw std::runtime_error(QStringLiteral("Feld \"%1\": %2").arg(field, message).toStdString());
}

// A number with a decimal comma and at most maxDecimals decimals, signed only where a sign is allowed; blanks
// around it are dropped. No thousands separator and no decimal point: "1.000" would mean a thousand to one user
// and one to another.
std::optional<double> readGermanNumber(const QString& text, bool signAllowed, int maxDecimals)
{
    // Read by hand rather than by a regular expression: the account reads every booking with it, thousands of
    // them on every change of a month.
    QStringView rest = QStringView(text).trimmed();
    bool negative = false;
    if (!rest.isEmpty() && (rest.front() == u'+' || rest.front() == u'-')) {
        if (!signAllowed)
            return std::nullopt;
        negative = rest.front() == u'-';
        rest = rest.mid(1);
    }
    // The leading ASCII digits of rest, read as a number; their count in `count`.
    const auto readDigits = [&rest](qsizetype& count) {
        double number = 0.0;
        count = 0;
        while (count < rest.size() && rest[count] >= u'0' && rest[count] <= u'9')
            number = number * 10.0 + (rest[count++].unicode() - u'0');
        rest = rest.mid(count);
        return number;
    };
    qsizetype wholeDigits = 0;
    double value = readDigits(wholeDigits);
    // ",5" has no whole digit and is refused. Leading zeros count towards the four, so every
    // accepted number stays below 10000.
    if (wholeDigits < 1 || wholeDigits > 4)
        return std::nullopt;
    if (!rest.isEmpty()) {
        if (rest.front() != u',')
            return std::nullopt;
        rest = rest.mid(1);
        qsizetype decimals = 0;
        const double fraction = readDigits(decimals);
        if (decimals < 1 || !rest.isEmpty() || decimals > maxDecimals)
            return std::nullopt;
        // The count of decimals sets the scale, which keeps leading zeros: "7,05" gives fraction 5
        // with 2 decimals, so 7 + 5 / 100 = 7.05.
        value += fraction / std::pow(10.0, double(decimals));
    }
    return negative ? -value : value;
}

double checkedNumber(const QString& field, const QString& text, bool signAllowed, int maxDecimals, double limit,
                     const QString& what)
{
    const std::optional<double> value = readGermanNumber(text, signAllowed, maxDecimals);
    if (!value || std::abs(*value) > limit)
        wrongField(field, QStringLiteral("\"%1\" ist %2").arg(text.trimmed(), what));
    return *value;
}

} // namespace

QString germanNumberText(double value)
{
    // Two decimals at first, so that the text has a point at which the removal of zeros stops: 100
    // becomes "100.00", then "100.", then "100". Without it the zeros of the whole number would go
    // too.
    QString text = QString::number(std::round(value * 100.0) / 100.0, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // -0.004 rounds to a negative zero, which prints as "-0.00" and is shortened to "-0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString germanHoursText(double value)
{
    const QString text = germanNumberText(value);
    return text.contains(QLatin1Char(',')) ? text : text + QStringLiteral(",0");
}

WorkModelVersion checkedWorkModelVersion(const WorkModelVersionFields& fields)
{
    WorkModelVersion version;
    if (!fields.validFrom.isValid())
        wrongField(QStringLiteral("gültig ab"), QStringLiteral("kein gültiges Datum."));
    version.validFrom = fields.validFrom;
    for (size_t day = 0; day < fields.hours.size(); ++day) {
        const QString& text = fields.hours[day];
        // A blank day means no hours and is not passed to checkedNumber, which would refuse it.
        version.weekdayHours[day] =
            text.trimmed().isEmpty()
                ? 0.0
                : checkedNumber(QString::fromLatin1(WorkModelDayColumns[day]), text, false, 2, 24.0,
                                QStringLiteral("keine Stundenzahl von 0 bis 24 (mit Dezimalkomma, z. B. \"7,8\")."));
    }
    version.vacationDays =
        checkedNumber(QStringLiteral("Urlaubstage"), fields.vacationDays, false, 1, 366.0,
                      QStringLiteral("keine Zahl von Tagen von 0 bis 366 (z. B. \"30\" oder \"27,5\")."));

    // Compared as text, not as a number, so "1,0" or "0,50" is refused. germanNumberText writes
    // the three factors in just these forms, so what workModelVersionFields gives for them passes
    // here.
    const QString half = fields.halfDays.trimmed();
    if (half == QLatin1String("1"))
        version.halfDayFactor = 1.0;
    else if (half == QLatin1String("0,5"))
        version.halfDayFactor = 0.5;
    else if (half == QLatin1String("0"))
        version.halfDayFactor = 0.0;
    else
        wrongField(QStringLiteral("24./31.12."),
                   QStringLiteral("erlaubt sind \"1\", \"0,5\" oder \"0\", nicht \"%1\".").arg(fields.halfDays));

    const QString lapse = fields.lapse.trimmed().toUpper();
    if (lapse != QLatin1String("J") && lapse != QLatin1String("N"))
        wrongField(QStringLiteral("Verfall"),
                   QStringLiteral("erlaubt sind \"J\" oder \"N\", nicht \"%1\".").arg(fields.lapse));
    version.carriedDaysLapse = lapse == QLatin1String("J");
    return version;
}

WorkModelVersionFields workModelVersionFields(const WorkModelVersion& version)
{
    WorkModelVersionFields fields;
    fields.validFrom = version.validFrom;
    for (size_t day = 0; day < fields.hours.size(); ++day)
        fields.hours[day] = germanHoursText(version.weekdayHours[day]);
    fields.vacationDays = germanNumberText(version.vacationDays);
    fields.halfDays = germanNumberText(version.halfDayFactor);
    fields.lapse = version.carriedDaysLapse ? QStringLiteral("J") : QStringLiteral("N");
    return fields;
}

std::optional<std::array<QString, 7>> spreadWeeklyHours(const QString& weekHours, int workDays)
{
    const std::optional<double> week = readGermanNumber(weekHours, false, 2);
    if (!week || *week > 168.0 || workDays < 1 || workDays > 7)
        return std::nullopt;
    // In hundredths, where the shares add up exactly.
    const auto hundredths = qint64(std::llround(*week * 100.0));
    // The remainder is smaller than workDays, so one hundredth each for the first leftOver days
    // uses it up: "38" on 7 days is 3800 = 7 * 542 + 6, six days of 5,43 and one of 5,42.
    const qint64 share = hundredths / workDays;
    const qint64 leftOver = hundredths % workDays;
    // The largest share is tested, the one with an extra hundredth: "120" on 5 days gives 2400
    // each and passes, "120,01" makes the first day 2401 and is refused.
    if (share + (leftOver > 0 ? 1 : 0) > 2400)
        return std::nullopt;
    std::array<QString, 7> hours;
    for (int day = 0; day < workDays; ++day)
        hours[size_t(day)] = germanHoursText(double(share + (day < leftOver ? 1 : 0)) / 100.0);
    return hours;
}

std::optional<WorkWeek> workWeekOf(const std::array<QString, 7>& hours)
{
    qint64 hundredths = 0;
    WorkWeek week;
    for (const QString& text : hours) {
        if (text.trimmed().isEmpty())
            continue;
        const std::optional<double> day = readGermanNumber(text, false, 2);
        if (!day)
            return std::nullopt;
        // Rounded, not cut off: 0.29 * 100 is slightly below 29 as a double and would lose a
        // hundredth.
        hundredths += std::llround(*day * 100.0);
        if (*day > 0.0)
            ++week.workDays;
    }
    week.hours = germanNumberText(double(hundredths) / 100.0);
    return week;
}

AccountBooking checkedAccountBooking(const AccountBookingFields& fields, qint64 id)
{
    AccountBooking booking;
    booking.id = id;
    if (!fields.date.isValid())
        wrongField(QStringLiteral("Datum"), QStringLiteral("kein gültiges Datum."));
    booking.date = fields.date;

    const QString kind = fields.kind.trimmed().toUpper();
    if (kind == QLatin1String("S"))
        booking.kind = BookingKind::Hours;
    else if (kind == QLatin1String("U"))
        booking.kind = BookingKind::VacationDays;
    else
        wrongField(
            QStringLiteral("Art"),
            QStringLiteral("erlaubt sind \"S\" (Stunden) oder \"U\" (Urlaubstage), nicht \"%1\".").arg(fields.kind));

    // The kind must be settled first, as it selects the decimals and the limit: "0,25" is valid
    // for hours but refused for days, which take one decimal.
    if (booking.kind == BookingKind::Hours)
        booking.value = checkedNumber(
            QStringLiteral("Wert"), fields.value, true, 2, 9999.99,
            QStringLiteral(
                "keine Stundenzahl von -9999,99 bis 9999,99 (mit Dezimalkomma, z. B. \"12,5\" oder \"-8,0\")."));
    else
        booking.value =
            checkedNumber(QStringLiteral("Wert"), fields.value, true, 1, 366.0,
                          QStringLiteral("keine Zahl von Tagen von -366 bis 366 (z. B. \"3\" oder \"-0,5\")."));

    // The length is measured after trimming, in UTF-16 units, so blanks around the text do not
    // count and a character outside the basic plane counts as two.
    booking.text = fields.text.trimmed();
    if (booking.text.size() > 50)
        wrongField(QStringLiteral("Text"), QStringLiteral("höchstens 50 Zeichen."));
    return booking;
}

AccountBookingFields accountBookingFields(const AccountBooking& booking)
{
    // The id has no field; a caller that turns the fields back into the booking must pass it to
    // checkedAccountBooking itself, or it becomes 0.
    return {booking.date, booking.kind == BookingKind::Hours ? QStringLiteral("S") : QStringLiteral("U"),
            germanNumberText(booking.value), booking.text};
}
