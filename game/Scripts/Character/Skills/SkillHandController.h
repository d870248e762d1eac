#pragma once
// One clawing hand of the hand skill over a house: the hand's animation plays once, claw marks run down the
// house, and the damage action runs `_makeDamagesCount` times, 2 / count seconds apart (5 hits 0.4 s apart by
// default). With the hand's level-up the claws leave burning trails and, 1.5 s of real time later, a post-fire.
// The hand is gone 5 s after it appeared.
#include <functional>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

namespace Engine
{
class GameObject;
class ParticleSystem;
class SkeletonView;
} // namespace Engine

class SkillHandController : public Engine::Behaviour
{
public:
    static constexpr int DefaultDamagesCount = 5;
    static constexpr float LifeSeconds = 5.0f;
    static constexpr const char* AnimationName = "animation";

    void Setup(std::function<void()> makeDamageAction, std::function<void()> endSkillAction);
    void RestartAnimation();
    void ShowHand();
    void InvokeMakeDamageAction();
    /// The end action (nothing calls it).
    void DoSkillAction();
    void SetSkeletonAlpha(float alpha);
    void OnEndGame();

    int MakeDamagesCount() const { return _makeDamagesCount; }
    bool PostFireShown() const;

    // ---- Scene data ----
    struct Parts
    {
        Engine::SkeletonView* skeleton = nullptr;
        Engine::GameObject* rift = nullptr;
        Engine::GameObject* nailsTracks = nullptr;
        std::vector<Engine::ParticleSystem*> fireTrails;
        Engine::GameObject* postFire = nullptr;
    };
    void SetParts(const Parts& parts);
    static Engine::Template MakeTemplate();

    float riftAppearingDuration = 0.3f;
    float aphaChanel = 0.5f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen(bool listen);
    void ShowPostFire();

    Engine::Ref<Engine::SkeletonView> _skeletonAnimation;
    Engine::Ref<Engine::GameObject> _rectTransformRift;
    Engine::Ref<Engine::GameObject> _nailsTracks;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _fireTrails;
    Engine::Ref<Engine::GameObject> _postFire;
    std::function<void()> _endSkillAction;
    std::function<void()> _makeDamageAction;
    int _makeDamagesCount = DefaultDamagesCount;
    Engine::Vector3 _nailTracksStartPosition{};
    bool _listening = false;
};
