#pragma once
// A tree of the home base standing in the dark beyond the cleared circle. Once the circle reaches the tree's spot
// the tree is gone for good: without an effect when the circle already covers it as the base opens, with its
// vanishing effect when the growing circle reaches it. The preference " hiden" + the tree's object name keeps it
// gone in later visits.
#include <string>
#include <string_view>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

namespace Engine
{
class SpriteRenderer;
}
namespace PlayerMainLocation::Buildings
{
class FogWar;
}

class Tree : public Engine::Behaviour
{
public:
    /// The preference key of a tree that is gone: it begins with a space.
    static std::string HiddenKey(std::string_view treeName) { return " hiden" + std::string(treeName); }

    /// Scene data: what the tree leaves where it stood as it vanishes.
    void SetVanishingEffect(Engine::Template effect) { _vanishingEffect = std::move(effect); }

    /// Removes the tree once the fog of war's sprite overlaps its spot (its first child's sprite).
    void CheckDistance();
    /// The vanishing effect at the tree's position, then the tree is destroyed.
    void HideTree();
    bool InStart() const { return _inStart; }

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

private:
    void Subscribe(bool subscribe);
    void Remove();

    Engine::Template _vanishingEffect;
    Engine::Ref<Engine::SpriteRenderer> _determinantSprite;
    Engine::Ref<Engine::SpriteRenderer> _sprite;
    Engine::Ref<Engine::SpriteRenderer> _fogWar;
    Engine::Ref<PlayerMainLocation::Buildings::FogWar> _fog;
    bool _inStart = false;
    bool _subscribed = false;
    bool _removed = false;
};
