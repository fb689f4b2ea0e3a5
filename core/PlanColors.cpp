#include "PlanColors.h"

#include <QtMath>
#include <algorithm>

namespace {

double channelLuminance(int value)
{
    // Turns an sRGB byte into linear light, a straight line for dark values and a power curve
    // above: 0 gives 0, 255 gives 1.
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(quint32 argb)
{
    return 0.2126 * channelLuminance(int((argb >> 16) & 0xFF)) + 0.7152 * channelLuminance(int((argb >> 8) & 0xFF)) +
           0.0722 * channelLuminance(int(argb & 0xFF));
}

// The colour moved the share (0 to 1) of the way towards the target.
quint32 mixed(quint32 colour, quint32 target, double share)
{
    // Starts with full alpha, as the loop fills just the three colour bytes. A channel going from
    // 0 to 255 at share 0.25 becomes qRound(63.75) = 64.
    quint32 result = 0xFF000000;
    for (int shift : {16, 8, 0}) {
        const int from = int((colour >> shift) & 0xFF);
        const int to = int((target >> shift) & 0xFF);
        result |= quint32(qRound(from + (to - from) * share)) << shift;
    }
    return result;
}

} // namespace

quint32 PlanColors::dayKindColor(DayKind kind)
{
    switch (kind) {
    case DayKind::Work:
        return KennungA;
    case DayKind::DayOff:
        return KennungF;
    case DayKind::Sick:
        return KennungK;
    case DayKind::Vacation:
        return KennungU;
    case DayKind::None:
        break;
    }
    return KennungNone;
}

quint32 PlanColors::kennungColor(const QString& kennung)
{
    // Unlike the counting, the colour asks for the bare letter: blanks around it keep the default look.
    const DayKind kind = dayKindFromText(kennung);
    return kennung == dayKindLetter(kind) ? dayKindColor(kind) : KennungNone;
}

double PlanColors::contrastRatio(quint32 first, quint32 second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The 0.05 also keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

quint32 PlanColors::textOn(quint32 background)
{
    return contrastRatio(NormalText, background) >= contrastRatio(White, background) ? NormalText : White;
}

quint32 PlanColors::weekendShadeOn(quint32 base)
{
    // A tenth of the way shows on black as on grey without taking the text's contrast.
    return (base | 0xFF000000) == White ? WeekendBackground : mixed(base, textOn(base), 0.1);
}

quint32 PlanColors::readableOn(quint32 preferred, quint32 background, double keepFrom)
{
    if (contrastRatio(preferred, background) >= keepFrom)
        return preferred;
    const quint32 target = textOn(background);
    // Twenty steps are fine enough to stay close to the preferred colour; the last one is the target itself.
    for (int step = 0; step <= 20; ++step) {
        const quint32 candidate = mixed(preferred, target, step / 20.0);
        // The goal here is ReadableContrast, not keepFrom: with keepFrom 3.0 a contrast of 3.5 is
        // kept above, but one of 2.9 has to climb to 4.5.
        if (contrastRatio(candidate, background) >= ReadableContrast)
            return candidate;
    }
    return target;
}
