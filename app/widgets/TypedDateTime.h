#pragma once

// Date and time fields that take a value typed as people write it: "7:30", "730", "0730" or "7.30" for half past
// seven; "1.12.2026", "01.12.26", "011226", "01122026" or "1.12." (this year) for the first of December.
//
// Qt's own typing edits the field's sections in place: a click leaves the cursor in a full section, where a digit
// is refused, and typed separators and two-digit years are read by Qt's rules, not by the user's. Here the first
// typed character starts a new entry that replaces the whole value, whatever was selected or where the cursor
// stood; Backspace takes back a character. The field holds each complete value at once, as Qt's typing does, and
// shows it in its own format when the entry ends: at Tab, Return, a click or any other key. An entry that names
// no time or day, or one outside the field's range, puts back the value from before it.

class QDateTimeEdit;

// The field takes typing so for as long as it lives; a field with date sections reads a date, otherwise a time.
void acceptTypedDateTime(QDateTimeEdit* field);
