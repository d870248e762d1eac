/*
 * Keeps one flag in the shared game state and two as integers in the preferences, where only the
 * value 1 reads as true.
 */
#include "Scripts/UI/ExtensionUtils.h"

#include "Engine/Preferences.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Utils/CitiesUtils.h"

ExtensionUtils::State& ExtensionUtils::Own() { return Core::State().extension; }

bool ExtensionUtils::GetAccentHallBtn() { return Engine::Preferences::GetInt(STR_ACCENT_HALL) == 1; }

// The integer is stored unchanged, and GetAccentHallBtn reports true for 1 alone, so 2 reads as
// false just like 0.
void ExtensionUtils::SetAccentHallBtn(int state) { Engine::Preferences::SetInt(STR_ACCENT_HALL, state); }

bool ExtensionUtils::HomeButtonInHallShown() { return Engine::Preferences::GetInt(STR_HOME_BUTTON_IN_HALL_SHOWN) == 1; }

void ExtensionUtils::SetHomeButtonInHallShown(bool value)
{
    Engine::Preferences::SetInt(STR_HOME_BUTTON_IN_HALL_SHOWN, value ? 1 : 0);
}

bool ExtensionUtils::IsAvailableInventory() { return Utils::CitiesUtils::GetTimeDestroyingCity(0, 1) != 0; }
