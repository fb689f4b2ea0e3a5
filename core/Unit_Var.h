#pragma once

// Types, constant tables and colours shared by every part of the program.

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdint>

// One day's entry as the plan grid holds it: seven texts.
struct TPlanTagData
{
    QString Datum;
    QString Kennung;
    QString VonZeit;
    QString BisZeit;
    QString Stunden;
    QString Taetigkeit;
    QString Bemerkung;
};

// The user's settings, kept in the setup file.
struct TPlanSetup
{
    bool ZeigeFeiertage = false;
    bool FeiertagsNamen = false;
    int32_t Region = 0;
    bool KennFarben = false;
};

// Indexed by the month number 1 to 12; entry 0 is unused.
extern const std::array<QString, 13> MonthNames;
// Indexed by the ISO weekday number, Monday = 1 to Sunday = 7; entry 0 is unused.
extern const std::array<QString, 8> DayNames;

// Colours, all fully opaque.
namespace PlanColors {
inline constexpr quint32 KennungA = 0xFFB0E3FF;
inline constexpr quint32 KennungF = 0xFF80E88F;
inline constexpr quint32 KennungK = 0xFFFAD58F;
inline constexpr quint32 KennungU = 0xFFE9B0FF;
inline constexpr quint32 KennungNone = 0xFFFFFFFF;
inline constexpr quint32 WeekendBackground = 0xFFECEEEF;
inline constexpr quint32 White = 0xFFFFFFFF;
inline constexpr quint32 TodayText = 0xFF02679F;
inline constexpr quint32 HolidayText = 0xFFC42E0F;
inline constexpr quint32 NormalText = 0xFF000000;
inline constexpr quint32 ToolBarTint = 0xFFB5DAEE;
inline constexpr quint32 StartButtonText = 0xFF3082AF;

// The colour of an identifier letter "A", "F", "K" or "U"; KennungNone for anything else.
quint32 kennungColor(const QString& kennung);
} // namespace PlanColors

// The date, or an invalid QDate when it cannot be formed: day and month out of range, or a year
// outside 1 to 9999, the years the program's calendar knows.
class QDate;
QDate TryEncodeDate(int year, int month, int day);
