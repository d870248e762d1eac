/*
 * Maps a building's name to the localization terms of its title and description, which
 * DialogBuildLevel translates in its OnCreate, and holds the two captions its action button
 * switches between.
 */
#pragma once
// The terms of the building level dialog.
#include "Scripts/Setups/BuildingName.h"

namespace PlayerMainLocation::Buildings
{
struct BuildingDialogLocalization
{
    static constexpr const char* BUILD_HOUSE = "BUILD_HOUSE";
    static constexpr const char* SPEED_UP_HOUSE = "SPEED_UP_HOUSE";

    // Returns a term, not display text; the caller passes it to Engine::Localization::Translate. A
    // name without a case, Base included, falls to the generator's term.
    static const char* NameTerm(::BuildingName name)
    {
        switch (name)
        {
        case ::BuildingName::BuildingUpdateCharacter:
            return "RoomOfFear";
        case ::BuildingName::BuildingSkillBranches:
            return "Laboratory";
        case ::BuildingName::BuildingBoosters:
            return "BoosterHouse";
        case ::BuildingName::BuildingSeasons:
            return "MansionOfTerror";
        case ::BuildingName::BuildingHallofFame:
            return "HallOfFame";
        default:
            return "Generator";
        }
    }
    // Has the same cases as NameTerm, each term being that one plus "_description", so a new
    // building needs a case in both switches.
    static const char* DescriptionTerm(::BuildingName name)
    {
        switch (name)
        {
        case ::BuildingName::BuildingUpdateCharacter:
            return "RoomOfFear_description";
        case ::BuildingName::BuildingSkillBranches:
            return "Laboratory_description";
        case ::BuildingName::BuildingBoosters:
            return "BoosterHouse_description";
        case ::BuildingName::BuildingSeasons:
            return "MansionOfTerror_description";
        case ::BuildingName::BuildingHallofFame:
            return "HallOfFame_description";
        default:
            return "Generator_description";
        }
    }
};
} // namespace PlayerMainLocation::Buildings
