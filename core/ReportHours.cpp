/*
 * Turns the stored rows of a plan into the figures and texts of the report. countRow gathers each
 * row into a ReportTotals, reading its hours through reportRowHours, and += joins totals.
 * reportRowTexts then lays out a month and a year as sixteen rows. reportBadgeColor knows these
 * rows only by their number, so the two must change together.
 */
#include "ReportHours.h"

#include "DayKind.h"
#include "GermanNames.h"
#include "PlanColors.h"

#include <QLocale>
#include <cmath>

double reportRowHours(const QString& stunden)
{
    return readReportHours(stunden).value_or(0.0);
}

std::optional<double> readReportHours(const QString& stunden)
{
    // After the replacements the comma is the only separator left. "1.234" therefore reads as
    // 1.234 and not as a thousand, and "1.234,5" has two commas and gives nothing.
    QString text = stunden.trimmed();
    text.remove(QLatin1Char(' '));
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    text.replace(QLatin1Char(':'), QLatin1Char(','));
    if (text.isEmpty() || text == QLatin1String(","))
        return std::nullopt;

    QLocale german(QLocale::German, QLocale::Germany);
    german.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = german.toDouble(text, &ok);
    // "inf" and "nan" convert, but would turn every later sum into nonsense.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString reportHoursText(double sum)
{
    // Written as a negation so that a NaN, which fails every comparison, also ends here.
    if (!(sum > 0.0))
        return QStringLiteral("0,00");
    return QString::number(sum, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

void ReportTotals::countRow(const QString& kennung, const QString& stunden, const QString& halfDay)
{
    const DayKind first = dayKindFromText(kennung);
    const DayKind second = validSecondHalf(first, dayKindFromText(halfDay));
    const auto count = [this](DayKind kind, double share) {
        switch (kind) {
        case DayKind::Work:
            workDays += share;
            break;
        case DayKind::DayOff:
            freeDays += share;
            break;
        case DayKind::Vacation:
            vacationDays += share;
            break;
        case DayKind::Sick:
            sickDays += share;
            break;
        case DayKind::None:
            break;
        }
    };
    // A whole day adds 1 to its kind, and the second call then counts None, which adds nothing. A
    // day of work and vacation adds 0.5 to each.
    count(first, second == DayKind::None ? 1.0 : 0.5);
    count(second, 0.5);
    // The hours depend on the first half alone and are added in full, not halved.
    if (first == DayKind::Work)
        hours += reportRowHours(stunden);
}

ReportTotals& ReportTotals::operator+=(const ReportTotals& other)
{
    // A new counter needs its line here too, or it would be lost when totals are joined.
    workDays += other.workDays;
    freeDays += other.freeDays;
    vacationDays += other.vacationDays;
    sickDays += other.sickDays;
    hours += other.hours;
    return *this;
}

QString dayCountText(double days)
{
    // The exact comparison works because sums of 1 and 0.5 have no rounding error in a double: 3.0
    // gives "3", 12.5 gives "12,5".
    return QString::number(days, 'f', std::round(days) == days ? 0 : 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

QStringList reportRowTexts(const ReportTotals& month, const ReportTotals& year, int planYear)
{
    const auto days = [](double count) { return dayCountText(count) + QStringLiteral(" Tage"); };
    return {
        QString(),
        QStringLiteral("Arbeitstage: ") + dayCountText(month.workDays),
        QStringLiteral("Arbeitsstunden: ") + reportHoursText(month.hours),
        QString(),
        QStringLiteral("Frei: ") + days(month.freeDays),
        QStringLiteral("Urlaub: ") + days(month.vacationDays),
        QStringLiteral("Krank: ") + days(month.sickDays),
        QString(),
        QStringLiteral("Jahresauswertung ") + QString::number(planYear),
        QString(),
        QStringLiteral("Arbeitstage: ") + dayCountText(year.workDays),
        QStringLiteral("Arbeitsstunden: ") + reportHoursText(year.hours),
        QString(),
        QStringLiteral("Frei: ") + days(year.freeDays),
        QStringLiteral("Urlaub: ") + days(year.vacationDays),
        QStringLiteral("Krank: ") + days(year.sickDays),
    };
}

quint32 reportBadgeColor(int row)
{
    // Each month row shares its case with the year row nine further down. The numbers hold for the
    // sixteen basic rows, so badges must be fetched before other lines are inserted.
    switch (row) {
    case 1:
    case 2:
    case 10:
    case 11:
        return PlanColors::dayKindColor(DayKind::Work);
    case 4:
    case 13:
        return PlanColors::dayKindColor(DayKind::DayOff);
    case 5:
    case 14:
        return PlanColors::dayKindColor(DayKind::Vacation);
    case 6:
    case 15:
        return PlanColors::dayKindColor(DayKind::Sick);
    default:
        return 0;
    }
}

QString reportTitle(int month, int year)
{
    // The month must be 1 to 12, since the array access is not checked.
    return QStringLiteral("Auswertung ") + MonthNames[month] + QLatin1Char(' ') + QString::number(year);
}
