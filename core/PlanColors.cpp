#include "PlanColors.h"

quint32 PlanColors::kennungColor(const QString& kennung)
{
    if (kennung == QLatin1String("A"))
        return KennungA;
    if (kennung == QLatin1String("F"))
        return KennungF;
    if (kennung == QLatin1String("K"))
        return KennungK;
    if (kennung == QLatin1String("U"))
        return KennungU;
    return KennungNone;
}
