#pragma once
// One decoration spot of a dream location: what appears when the decoration is placed (sprites, skeletons,
// animated parts) and what goes (an empty-spot mark), at once or fading over 1.5 s.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Entities/LocationUpgradeType.h"

namespace Engine
{
class SkeletonView;
class SpriteRenderer;
} // namespace Engine
class AnimationBase;

namespace Entities
{
class LocationUpgradeView : public Engine::Behaviour
{
public:
    static constexpr float FadeDuration = 1.5f;

    /// The decoration shown here (a label for the scene's author; the game does not read it).
    LocationUpgradeType Type = LocationUpgradeType::NONE;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _spriteContent;
    std::vector<Engine::Ref<Engine::SkeletonView>> _skeletonContent;
    std::vector<Engine::Ref<AnimationBase>> _animationContent;
    /// Hidden once the decoration is placed.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _spriteAnticontent;

    void SetVisible(bool visibility, bool animated);
    bool IsVisible() const { return _isVisible; }

protected:
    void OnDestroy() override;

private:
    bool _isVisible = false;
};
} // namespace Entities
