#pragma once
// The home base's models and its level dialog, as templates: for each building "<Name>_Ruins", "<Name>_Site",
// "<Name>_Scaffold" and "<Name>_Level<k>" (k = 1..5, each bigger than the last, with its BuildingView).
#include <string_view>

#include "Engine/Scene.h"

namespace Setups
{
class BuildConfig;
}

namespace Templates
{
/// Sorting orders of the home base (layer Default).
inline constexpr int HomeGroundOrder = 2;
inline constexpr int HomeCircleOrder = 3;
inline constexpr int HomeModelOrder = 10;
inline constexpr int HomeFogOrder = 30;
inline constexpr int HomeTimerOrder = 40;

/// The model template of that name; null when there is none.
const Engine::Template* HomeBaseModel(std::string_view name);
/// Throws Engine::ConfigError naming the file and the field when a template name of the asset has no template.
void ValidateBuildTemplates(const Setups::BuildConfig& config);
/// The building level dialog.
Engine::Template DialogBuildLevelTemplate();
} // namespace Templates
