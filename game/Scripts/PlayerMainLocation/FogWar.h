#pragma once
// The home base's cleared circle around the generator. It starts at the stored level's scale, grows towards a new
// level's scale after the generator's level-up, and after every growth announces its level on the bus and lets
// the buildings react: a ruin inside becomes a plot, the built generator's model grows in.
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

namespace Engine
{
class SpriteRenderer;
class ParticleSystem;
} // namespace Engine
namespace Setups
{
class BuildConfig;
}

namespace PlayerMainLocation::Buildings
{
class Building;

class FogWar : public Engine::Behaviour
{
public:
    static constexpr const char* CircleLevelKey = "LevelCircle";
    static constexpr const char* EnabledBlackCircleKey = "IsEnabledBlackCircle";
    /// A scale this close to its target counts as reached.
    static constexpr float ArrivalTolerance = 0.1f;

    /// The stored long "LevelCircle" (0 when absent or without a game session).
    static int64_t GetCircleLevel();
    /// Stores the level and grows towards its scale in the next frames.
    void SetCircleLevel(int64_t level);
    void SetCountFXs();
    void SendCurrentCircleInfoEvents();

    void SetSpeed(float speed) { _speed = speed; }
    void SetConfig(std::shared_ptr<const Setups::BuildConfig> config) { _config = std::move(config); }

    // Scene data.
    void SetLevelCircle(std::vector<float> scales) { _levelCircle = std::move(scales); }
    const std::vector<float>& LevelCircle() const { return _levelCircle; }
    void SetSprite(Engine::SpriteRenderer* sprite);
    Engine::SpriteRenderer* Sprite() const { return _sprite.Get(); }
    void SetStartEffect(Engine::Template effect, Engine::GameObject* point);
    void SetParticles(Engine::ParticleSystem* bats, Engine::ParticleSystem* ghosts);
    void SetCircleEffect(Engine::GameObject* effect) { _fxCircle = effect; }

    int64_t CurrentCircleLevel() const { return _currentCircleLevel; }
    bool IsMoving() const { return _isMoving; }
    /// Start effects made so far (one per growth).
    int StartEffectsMade() const { return _startEffectsMade; }

    /// Runs after every growth.
    Engine::Event<> isCompleted;

protected:
    void OnBegin() override;
    void OnUpdate() override;

private:
    /// The level's index into the tables, clamped (with a warning) to the scales given.
    size_t CircleIndex(int64_t level) const;
    void Finish();

    std::vector<float> _levelCircle;
    Engine::Ref<Engine::SpriteRenderer> _sprite;
    float _speed = 3.0f;
    std::shared_ptr<const Setups::BuildConfig> _config;
    Engine::Template _fxStartDarkGroundPrefab;
    Engine::Ref<Engine::GameObject> _pointToFXPrefab;
    Engine::Ref<Engine::ParticleSystem> _fxBat;
    Engine::Ref<Engine::ParticleSystem> _fxGhost;
    Engine::Ref<Engine::GameObject> _fxCircle;
    std::vector<Engine::Ref<Building>> _buildings;
    int64_t _currentCircleLevel = 0;
    bool _isMoving = true;
    bool _isStartEffect = false;
    int _startEffectsMade = 0;
};
} // namespace PlayerMainLocation::Buildings
