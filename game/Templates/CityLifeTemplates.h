#pragma once
// Templates of the life in the attacked city: the feared dreams with their healing aura, and the white burst a
// broken dream leaves.
#include <string>
#include <vector>

#include "Engine/Scene.h"

namespace Setups
{
class FearsSetup;
}

namespace Templates
{
class CityLifeTemplates
{
public:
    /// The dream's frames and their collider sort above the houses and the tap area.
    static constexpr int DreamSortingOrder = 420;
    /// The picture hangs this high above its house's foot (world units): over the roof.
    static constexpr float DreamHeight = 2.1f;

    /// The three dreams the fears setup names ("FearedDreamMoon", "FearedDreamCat", "FearedDreamBalloon").
    static void RegisterFearedDreams(Setups::FearsSetup& setup);
    /// A dream of one stage per (background, foreground) pair, framed over the roof of its house.
    static Engine::Template FearedDreamTemplate(std::string name, std::vector<std::string> backgrounds,
                                                std::vector<std::string> foregrounds);
    static Engine::Template HealAuraTemplate();
    static Engine::Template WhiteExplosionTemplate();
};
} // namespace Templates
