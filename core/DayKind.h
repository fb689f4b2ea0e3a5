#pragma once

// What a day's stored identifier (the Plan's Kennung) says: one letter each for work, a day off, sickness and
// vacation. Every reader of the stored text asks here, so that the letters live in one place.

#include <QString>

enum class DayKind { None, Work, DayOff, Sick, Vacation };

// The kind a stored identifier names: blanks around it are dropped, the letter compared case-sensitively, so
// " A " is a work day while "a", "X" and the empty text are none.
DayKind dayKindFromText(const QString& kennung);

// The second half of a half day as the program counts it: an absence (F, K or U) beside a first half that is work
// or another absence; None for anything else, so that such a day counts as a whole day of its first kind.
DayKind validSecondHalf(DayKind first, DayKind second);

// The letter a kind is stored as: "A", "F", "K" or "U"; the empty text for none.
QString dayKindLetter(DayKind kind);

// Both halves of a half day as a screen reader says them: "A - Arbeit und U - Urlaub, je ein halber Tag".
QString halfDayLabel(DayKind first, DayKind second);

// The letter with the kind's word, as the editor lists it and a screen reader says it: "A - Arbeit", "F - Frei",
// "K - Krank", "U - Urlaub"; the empty text for none.
QString dayKindLabel(DayKind kind);
