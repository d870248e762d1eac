#pragma once
// The looks of a building spot: the old building, the converted construction area with its blight dissolving
// in, the construction site with particles and a countdown, and the new building.
#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class ParticleSystem;
class SpriteRenderer;
} // namespace Engine

namespace PlayerMainLocation::Entities
{
class BlightController;
class BuildingSpotTimer;

class BuildingSpotView : public Engine::Behaviour
{
public:
    Engine::Ref<BlightController> _blightController;
    Engine::Ref<Engine::SpriteRenderer> _oldBuilding;
    Engine::Ref<Engine::SpriteRenderer> _newBuilding;
    Engine::Ref<Engine::SpriteRenderer> _constructionArea;
    Engine::Ref<Engine::ParticleSystem> _constructionParticles;
    Engine::Ref<BuildingSpotTimer> _buildingSpotTimer;

    void SetDefaultView(std::function<void()> onComplete);
    void SetConvertedLandView(bool animated, std::function<void()> onComplete);
    /// Starts the spot's timer; onComplete runs when it ends.
    void SetConstructionProcessView(std::function<void()> onComplete);
    /// onComplete is not run.
    void SetConstructedView(std::function<void()> onComplete);
    /// Hides the timer and the three looks, then shows `renderer`.
    void ActivateView(Engine::SpriteRenderer* renderer);

private:
    void OnTimerEnd();

    std::function<void()> _onConstructionEnd;
    bool _listeningTimer = false;
};
} // namespace PlayerMainLocation::Entities
