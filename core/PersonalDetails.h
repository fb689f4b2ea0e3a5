#pragma once

// Who keeps the record and for whom: the four optional details a sheet to hand in names at its top. They are kept
// in the plan database (storage/StoredSettings), so that a backup carries them with the days they belong to.

#include <QList>
#include <QString>

struct PersonalDetails
{
    QString name;
    QString personnelNumber;
    QString employer;
    QString department;

    bool operator==(const PersonalDetails&) const = default;
};

// One detail as a sheet or a spreadsheet prints it: "Personalnummer" and "4711".
struct PersonalDetail
{
    QString label;
    QString value;
};

// The longest value a detail keeps: room enough for a long company name, short enough for a line of a sheet.
inline constexpr int PersonalDetailMaxLength = 60;

// The details that are set, in the order a form lists them: Name, Personalnummer, Arbeitgeber, Abteilung. Empty
// when none is set, and then a sheet prints no block for them.
QList<PersonalDetail> personalDetailList(const PersonalDetails& details);

// A detail as it is kept: on one line, without blanks at its ends or runs of blanks, at most
// PersonalDetailMaxLength characters.
QString personalDetailText(const QString& text);
