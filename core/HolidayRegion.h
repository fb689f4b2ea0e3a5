#pragma once

// The region whose public holidays the plan marks, numbered as the states in the settings page's list. The setup
// file keeps the number; one outside 0 to 17 stays as it was read and counts as None.

#include <cstdint>

enum class HolidayRegion : int32_t {
    None = 0,
    BadenWuerttemberg,
    Bayern,
    Berlin,
    Brandenburg,
    Bremen,
    Hamburg,
    Hessen,
    MecklenburgVorpommern,
    Niedersachsen,
    NordrheinWestfalen,
    RheinlandPfalz,
    Saarland,
    Sachsen,
    SachsenAnhalt,
    SchleswigHolstein,
    Thueringen,
    AllStates
};
