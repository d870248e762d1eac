#include "Scripts/UI/ExtensionUtils.h"

#include "Engine/Preferences.h"
#include "Scripts/Utils/CitiesUtils.h"

bool ExtensionUtils::GetAccentHallBtn() { return Engine::Preferences::GetInt("HallAccent") == 1; }

void ExtensionUtils::SetAccentHallBtn(bool state) { Engine::Preferences::SetInt("HallAccent", state ? 1 : 0); }

bool ExtensionUtils::IsAvailableInventory() { return Utils::CitiesUtils::GetTimeDestroyingCity(0, 1) != 0; }
