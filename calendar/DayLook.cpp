/*
 * Identifier fills are worked out first and need no date; a valid date then gets its flags, from
 * which the label and background colours follow.
 */
#include "DayLook.h"

#include "Holidays.h"

DayLook dayLook(const QDate& date, const QString& kennung, const QDate& today, const PlanSetup& setup,
                DayKind secondHalf)
{
    DayLook look;
    if (setup.KennFarben)
        look.identifierFill = PlanColors::kennungColor(kennung);
    // A first half without a colour of its own leaves the second at 0 too.
    if (setup.KennFarben && look.identifierColoured() && secondHalf != DayKind::None)
        look.secondHalfFill = PlanColors::kennungColor(dayKindLetter(secondHalf));
    // An invalid date still keeps the fills set above.
    if (!date.isValid())
        return look;
    look.weekend = date.dayOfWeek() >= 6;
    look.today = date == today;
    look.holiday = (setup.ZeigeFeiertage || setup.FeiertagsNamen) && isHoliday(setup.Region, date);
    if (setup.FeiertagsNamen && look.holiday)
        look.holidayName = holidayName(setup.Region, date);
    // Order matters: a Sunday that is today gets TodayText, not HolidayText.
    if (look.today)
        look.dayText = PlanColors::TodayText;
    else if (date.dayOfWeek() == 7 || look.holiday)
        look.dayText = PlanColors::HolidayText;
    look.background = look.weekend ? PlanColors::WeekendBackground : PlanColors::White;
    return look;
}
