#pragma once
// The attack scene's heads-up widgets, built under a given canvas: the currency counters, the quick-upgrade
// button and the level progress bar with its night clock. Each builder returns the component it placed.
#include <initializer_list>
#include <string>

#include "Engine/Math.h"
#include "Scripts/Utils/ResourceType.h"

namespace Engine
{
class GameObject;
}
class ResourceCounter;
class btnQuickUpgradeController;
class LevelProgressScrollbar;

namespace UI
{
class HudBuilder
{
public:
    /// One counter of a currency, its rectangle anchored at the canvas's top left (x, y from that corner).
    static ResourceCounter& AddCounter(Engine::GameObject& canvas, Utils::ResourceType type, Engine::Vector2 anchor,
                                       Engine::Vector2 position, bool useLocalCounter = false);
    /// The attack scene's counters: money and dreams at the top left, premium money at the top right.
    static void AddCounters(Engine::GameObject& canvas);
    /// The quick-upgrade button at the bottom right.
    static btnQuickUpgradeController& AddQuickUpgradeButton(Engine::GameObject& canvas);
    /// The level progress bar (object "LevelProgressScrollbar") across the top, with clock, markers, sun and moon.
    static LevelProgressScrollbar& AddLevelProgressBar(Engine::GameObject& canvas);
    /// All of the above.
    static void AddAttackHud(Engine::GameObject& canvas);

    /// Sprite of a currency's HUD icon, from the scene's sprite container (empty without an entry).
    static std::string IconSprite(Utils::ResourceType type);
};
} // namespace UI
