#pragma once

// The user's settings, kept in the setup file "Dienstbogen.set".

#include <cstdint>

struct PlanSetup
{
    bool ZeigeFeiertage = false;
    bool FeiertagsNamen = false;
    int32_t Region = 0;
    bool KennFarben = false;
};
