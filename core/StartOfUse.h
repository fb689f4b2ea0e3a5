#pragma once

// The start of use: what a user knows on the first day with the program, the hours the account held before and
// the vacation days left for the rest of that year, and the two bookings on that day that bring the account
// there. The vacation booking is what is left less the share of the year the program grants from that day on.

#include "WorkModel.h"

#include <QString>
#include <vector>

// The texts of the two bookings, which find them again.
inline const QString StartHoursBookingText = QStringLiteral("Stunden-Übertrag");
inline const QString StartVacationBookingText = QStringLiteral("Resturlaub am Starttag");

struct StartOfUse
{
    double hours = 0.0;        // "Stunden-Übertrag": signed hours
    double vacationLeft = 0.0; // "Resturlaub am Starttag": days left from the start day to 31 December
};

// Reads the two fields; an empty one is 0. Throws std::runtime_error naming the field that is wrong.
StartOfUse checkedStartOfUse(const QString& hours, const QString& vacationLeft);

// What the stored start bookings say: their hours, and the first year's share plus their vacation days.
StartOfUse storedStartOfUse(const WorkModelVersion& first, const std::vector<AccountBooking>& bookings);

// The bookings to store for the start: dated on the first version's GueltigAb, a start booking already stored
// changed in its place (its id kept, moved to that day), one that would be 0 and is not stored left out.
std::vector<AccountBooking> startOfUseBookings(const WorkModelVersion& first, const StartOfUse& start,
                                               const std::vector<AccountBooking>& bookings);
