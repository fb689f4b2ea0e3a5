/*
 * Turns the two typed start values into bookings and back again. Each text is read through the
 * ordinary booking check, so a start value obeys the same rules as a booking's value. The stored
 * form of the vacation days is a difference from the first version's entitlement, and reading adds
 * that entitlement again.
 */
#include "StartOfUse.h"

#include "WorkAccount.h"

#include <stdexcept>

namespace {

// A field read as a booking's "Wert", its message naming the field instead.
double checkedValue(const QString& field, const QString& text, const QString& kind)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    try {
        // The date is a placeholder the check needs; just the value of the checked booking is
        // used.
        return checkedAccountBooking({QDate(2000, 1, 1), kind, text, QString()}).value;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(QString::fromStdString(error.what())
                                     .replace(QStringLiteral("\"Wert\""), QLatin1Char('"') + field + QLatin1Char('"'))
                                     .toStdString());
    }
}

// The stored start booking of the kind, found by its text on any day: when the first version has moved since,
// it moves with it.
const AccountBooking* startBooking(const std::vector<AccountBooking>& bookings, BookingKind kind)
{
    const QString& text = kind == BookingKind::Hours ? StartHoursBookingText : StartVacationBookingText;
    for (const AccountBooking& booking : bookings)
        if (booking.kind == kind && booking.text == text)
            return &booking;
    return nullptr;
}

} // namespace

StartOfUse checkedStartOfUse(const QString& hours, const QString& vacationLeft)
{
    return {checkedValue(StartHoursBookingText, hours, QStringLiteral("S")),
            checkedValue(StartVacationBookingText, vacationLeft, QStringLiteral("U"))};
}

StartOfUse storedStartOfUse(const WorkModelVersion& first, const std::vector<AccountBooking>& bookings)
{
    const AccountBooking* hours = startBooking(bookings, BookingKind::Hours);
    const AccountBooking* vacation = startBooking(bookings, BookingKind::VacationDays);
    // Undoes the subtraction in startOfUseBookings: with an entitlement of 15 and a stored booking
    // of 5, 20 days are left.
    return {hours ? hours->value : 0.0, firstYearEntitlement(first) + (vacation ? vacation->value : 0.0)};
}

std::vector<AccountBooking> startOfUseBookings(const WorkModelVersion& first, const StartOfUse& start,
                                               const std::vector<AccountBooking>& bookings)
{
    std::vector<AccountBooking> toStore;
    const auto add = [&](BookingKind kind, double value, const QString& text) {
        const AccountBooking* stored = startBooking(bookings, kind);
        // A stored booking is written even when its value is now 0, since leaving it out would
        // keep its old value in force. Id 0 marks one not stored yet.
        if (stored || value != 0.0)
            toStore.push_back({stored ? stored->id : 0, first.validFrom, kind, value, text});
    };
    add(BookingKind::Hours, start.hours, StartHoursBookingText);
    add(BookingKind::VacationDays, start.vacationLeft - firstYearEntitlement(first), StartVacationBookingText);
    return toStore;
}
