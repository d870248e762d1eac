#pragma once
// The home base's models and its level dialog, as templates: for each building "<Name>_Ruins", "<Name>_Site",
// "<Name>_Scaffold" and "<Name>_Level<k>" (k = 1..5, each bigger than the last, with its BuildingView).
#include <string_view>

#include "Engine/Scene.h"

namespace Engine
{
class ParticleSystem;
}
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
/// Over the models, under the darkness: short bursts and sparks.
inline constexpr int HomeEffectOrder = 15;
inline constexpr int HomeFogOrder = 30;
inline constexpr int HomeTimerOrder = 40;

/// The home base's particle effects. None covers a building for longer than a puff, and none is drawn inside the
/// circle over the buildings: the dark ground's bats and ghosts are born outside its rim and drift outwards.
enum class HomeEffect
{
    /// The ruin's demolition: a burst of rubble (plays once).
    Demolition,
    /// The cleared plot's glimmer (loops while the plot waits).
    PlotGlimmer,
    /// The construction's sparks, with its dust below them (loops while it builds).
    Construction,
    /// The puff in which a new level's model appears.
    Poof,
    /// Motes along the inside of the circle's rim, shown after its growth.
    CircleRim,
    /// Bats over the dark ground, born just outside the circle.
    Bats,
    /// Ghosts over the dark ground, a little further out.
    Ghosts,
};
/// A particle system of that look on a new child of parent, not yet playing unless it plays when shown.
Engine::ParticleSystem& MakeHomeEffect(Engine::GameObject& parent, HomeEffect effect);
/// The rocks that fall as a new level's model appears; the effect removes itself.
Engine::Template FallingRocksTemplate();
/// The burst where the circle starts to grow; the effect removes itself.
Engine::Template CircleStartTemplate();

/// The model template of that name; null when there is none.
const Engine::Template* HomeBaseModel(std::string_view name);
/// Throws Engine::ConfigError naming the file and the field when a template name of the asset has no template.
void ValidateBuildTemplates(const Setups::BuildConfig& config);
/// The building level dialog.
Engine::Template DialogBuildLevelTemplate();
} // namespace Templates
