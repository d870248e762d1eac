#pragma once
// A city's terrible tree: a skeletal animation whose "attack" event sends a visible wave and raises OnEmitWave,
// for which the attack scene's controller damages the houses the wave reaches.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Enum.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Routine.h"
#include "Engine/Scene.h"

namespace Engine
{
class GameObject;
class SkeletonView;
} // namespace Engine
class GameObjectPool;

namespace Entities
{
#define NH_TERRIBLE_TREE_ANIMATION_TYPE(X) X(NONE, 0) X(PASSIVE, 1) X(IDLE, 2) X(ATTACK, 3)
NH_ENUM(TerribleTreeAnimationType, int32_t, NH_TERRIBLE_TREE_ANIMATION_TYPE)

class TerribleTree : public Engine::Behaviour
{
public:
    using AnimationType = TerribleTreeAnimationType;

    /// The animation of one behaviour.
    struct State
    {
        ::Entities::TerribleTreeAnimationType AnimationType = ::Entities::TerribleTreeAnimationType::NONE;
        std::string AnimationName;
    };

    static constexpr std::string_view AttackEventName = "attack";
    static constexpr int32_t WavesPoolCapacity = 3;
    /// The skeleton of the tree in assets/animations/.
    static constexpr std::string_view SkeletonName = "terrible_tree";

    /// Editor data of a tree.
    struct Def
    {
        /// Seconds of rest between attacks in the active behaviour.
        float emitterCooldown = 1.0f;
        /// Seconds per step of a wave's damage.
        float waveStepDuration = 1.0f;
        /// Houses damaged per step.
        int affectedHousesCount = 5;
        /// Played looping when the tree starts ("" keeps whatever the skeleton plays).
        std::string startAnimation;
    };
    void Setup(const Def& def);
    void SetSkeletonAnimation(Engine::SkeletonView* skeleton);
    /// The wave template: a particle system whose settings every wave copy takes (not played itself).
    void SetWaveOriginal(Engine::ParticleSystem* wave) { _waveOriginal = wave; }
    void SetWaveEmitter(Engine::GameObject* emitter) { _waveEmitter = emitter; }

    /// Builds a complete tree on `tree`: its skeleton (drawn at `sortingOrder`), the wave template and the
    /// emitter, and the component, which loops the skeleton's "rage" animation with its periodic attacks.
    static TerribleTree& Build(Engine::GameObject& tree, int sortingOrder);

    /// (emitter position, step duration in s, damage per house, maximum distance) for each wave.
    Engine::Event<Engine::Vector3, float, double, float> OnEmitWave;

    float WaveStepDuration() const { return _waveStepDuration; }
    int AffectedHousesCount() const { return _affectedHousesCount; }
    /// The same as AffectedHousesCount (the name the scene controller reads).
    int GetAffectedHousesCount() const { return _affectedHousesCount; }
    float EmitterCooldown() const { return _emitterCooldown; }

    void ResetBehaviour(bool active, bool onVictory);
    /// ResetBehaviour(false, false).
    void SetPassive();
    /// Loops "idle2" on victory, else "idle".
    void PassiveBehaviour(bool onVictory);
    /// "idle2" for the cooldown, "attack" for 0.2 s, again and again.
    Engine::Routine ActiveBehaviour();
    /// One wave from the emitter; raises OnEmitWave.
    void EmitWave();
    void OnVictory() {}
    static const State& FindState(AnimationType type);
    static const std::vector<State>& States();

    /// Waves on screen.
    size_t ActiveWavesCount() const { return _activeWaves.size(); }
    /// Wave copies made so far (on screen or free).
    int WavesCreated() const { return _wavesCreated; }

    TerribleTree();
    ~TerribleTree() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAnimationEvent(const std::string& animation, const std::string& eventName);
    void PlayState(AnimationType type, bool loop);
    void EnsurePool();
    Engine::Routine ReleaseWaveLater(Engine::Ref<Engine::GameObject> wave);
    void ReleaseWave(const Engine::Ref<Engine::GameObject>& wave);
    Engine::Vector3 EmitterPosition() const;

    Engine::Ref<Engine::SkeletonView> _skeletonAnimation;
    Engine::Ref<Engine::ParticleSystem> _waveOriginal;
    Engine::Ref<Engine::GameObject> _waveEmitter;
    float _emitterCooldown = 1.0f;
    float _waveStepDuration = 1.0f;
    int _affectedHousesCount = 5;
    std::string _startAnimation;
    std::unique_ptr<GameObjectPool> _wavesPool;
    float _waveExpansionDuration = 1.0f;
    float _waitForAttack = 0.2f;
    float _waitForCooldown = 1.0f;
    Engine::RoutineHandle _activeBehaviourRoutine{};
    std::vector<Engine::Ref<Engine::GameObject>> _activeWaves;
    int _wavesCreated = 0;
    bool _listening = false;
};
} // namespace Entities
