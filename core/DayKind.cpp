/*
 * Translates between day kinds and their stored letters and labels. dayKindFromText compares
 * against dayKindLetter, so reading and writing share one set of letters, while dayKindLabel
 * spells its letter out again and must be kept in step.
 */
#include "DayKind.h"

namespace {

// A kind missing here still gets its letter from dayKindLetter but reads back as None.
constexpr DayKind Lettered[] = {DayKind::Work, DayKind::DayOff, DayKind::Sick, DayKind::Vacation};

} // namespace

DayKind dayKindFromText(const QString& kennung)
{
    const QString letter = kennung.trimmed();
    for (const DayKind kind : Lettered)
        if (letter == dayKindLetter(kind))
            return kind;
    return DayKind::None;
}

DayKind validSecondHalf(DayKind first, DayKind second)
{
    const auto isAbsence = [](DayKind kind) {
        return kind == DayKind::DayOff || kind == DayKind::Sick || kind == DayKind::Vacation;
    };
    // Work before Vacation gives Vacation; Vacation twice, None before Vacation and Vacation
    // before Work all give None.
    return isAbsence(second) && second != first && (first == DayKind::Work || isAbsence(first)) ? second
                                                                                                : DayKind::None;
}

QString dayKindLetter(DayKind kind)
{
    switch (kind) {
    case DayKind::Work:
        return QStringLiteral("A");
    case DayKind::DayOff:
        return QStringLiteral("F");
    case DayKind::Sick:
        return QStringLiteral("K");
    case DayKind::Vacation:
        return QStringLiteral("U");
    case DayKind::None:
        break;
    }
    // Reached for None and for a value outside the enumeration.
    return QString();
}

QString halfDayLabel(DayKind first, DayKind second)
{
    return QStringLiteral("%1 und %2, je ein halber Tag").arg(dayKindLabel(first), dayKindLabel(second));
}

QString dayKindLabel(DayKind kind)
{
    switch (kind) {
    case DayKind::Work:
        return QStringLiteral("A - Arbeit");
    case DayKind::DayOff:
        return QStringLiteral("F - Frei");
    case DayKind::Sick:
        return QStringLiteral("K - Krank");
    case DayKind::Vacation:
        return QStringLiteral("U - Urlaub");
    case DayKind::None:
        break;
    }
    return QString();
}
