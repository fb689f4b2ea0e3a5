#pragma once

// The program's colours, all fully opaque.

#include "DayKind.h"

#include <QString>
#include <QtGlobal>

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
// Hints that a day breaks a rule of the working-time law: a dark orange, legible on white and apart from the
// holiday red.
inline constexpr quint32 WarningText = 0xFFB34700;

// The colour of a day kind; KennungNone for none.
quint32 dayKindColor(DayKind kind);
// The colour of a stored identifier that is exactly its kind's letter, without blanks ("A", "F", "K" or "U");
// KennungNone for anything else.
quint32 kennungColor(const QString& kennung);

// Text stands out from its background at least this much to be readable (the WCAG's level AA for body text).
inline constexpr double ReadableContrast = 4.5;
// The contrast of two opaque colours as the WCAG measures it: 1 for the same colour up to 21 for black on white.
double contrastRatio(quint32 first, quint32 second);
// The text colour for a background of the program's own, whatever the system's palette: black or white,
// whichever stands out more.
quint32 textOn(quint32 background);
// The weekend's shade on a background of the system's palette: the program's own shade on white, elsewhere
// the background moved a little towards its text colour (textOn), so that it stays apart under a dark palette.
quint32 weekendShadeOn(quint32 base);
// Large text (24 pixels and more) is readable from this contrast on.
inline constexpr double ReadableLargeContrast = 3.0;
// The preferred text colour where it stands out from the background (which may come from the system's palette)
// at least keepFrom; otherwise that colour mixed towards black or white, whichever the background leaves more
// room for, just enough to reach ReadableContrast.
quint32 readableOn(quint32 preferred, quint32 background, double keepFrom = ReadableContrast);
} // namespace PlanColors
