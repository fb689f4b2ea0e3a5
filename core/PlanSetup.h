#pragma once

// The user's settings, kept in the setup file "Dienstbogen.set".

#include "HolidayRegion.h"

struct PlanSetup
{
    bool ZeigeFeiertage = false;
    bool FeiertagsNamen = false;
    HolidayRegion Region = HolidayRegion::None;
    bool KennFarben = false;
};
