#pragma once
// The comic templates, one per creature, named "Comix_<CREATURE>" as assets/config/ComicsSetup.json lists them:
// three captioned sheets stacked to fill the portrait screen, appearing one by one, and a full-screen next button
// over them.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene.h"
#include "Scripts/Entities/CREATURES.h"

namespace Templates
{
/// Name prefix of the comic templates.
inline constexpr std::string_view ComixPrefix = "Comix_";
/// The caption terms of the three sheets.
inline constexpr std::string_view ComixCaptionTerms[] = {"COMIX_SHEET_NIGHT", "COMIX_SHEET_FALL", "COMIX_SHEET_FREE"};

/// The comic of that creature; an empty template for NONE.
Engine::Template ComixTemplate(CREATURES creature);
/// The comic template of that name; an empty template when no comic has it.
Engine::Template FindComixTemplate(std::string_view name);
/// Every comic template name, in creature order.
std::vector<std::string> ComixTemplateNames();
} // namespace Templates
