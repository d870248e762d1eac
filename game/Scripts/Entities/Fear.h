/*
 * Declares the tappable fear and the data its life runs on. A caller can set the house, the sound
 * and the destroy callback, then ask for an animation, which may arm the timer that ends the fear;
 * a pointer press ends it sooner. The clip table is fixed at compile time, while the last request
 * is kept apart for reading back.
 */
#pragma once
// A fear over a house, broken by a tap for dreams and money and a blow to its house. The attack scene makes
// fears only as feared dreams; the plain bubble plays its scream and its skeletal clip.
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Enum.h"
#include "Engine/EventSystem.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"
#include "Scripts/Setups/SoundType.h"

#define NH_FEAR_ANIMATION_TYPE(X) X(IDLE, 0) X(AWAKE, 1)
NH_ENUM(FearAnimationType, int32_t, NH_FEAR_ANIMATION_TYPE)

namespace Engine
{
class GameObject;
class SkeletonView;
} // namespace Engine
class HouseController;

class Fear : public Engine::Behaviour, public Engine::IPointerDownHandler
{
public:
    using AnimationType = FearAnimationType;
    static constexpr float FadingTime = 0.5f;
    static constexpr const char* SelfDestroyTimer = "SelfDestroy";

    struct AnimationInfo
    {
        AnimationType Type;
        const char* Name;
        // Seconds at speed 1; PlayAnimation divides it by the time scale.
        float Duration;
    };
    static constexpr AnimationInfo _animations[] = {{AnimationType::IDLE, "idle", 1.0f},
                                                    {AnimationType::AWAKE, "awake", 1.5f}};

    /// The last animation asked for.
    struct AnimationRequest
    {
        AnimationType type = AnimationType::IDLE;
        float timeScale = 1.0f;
        bool selfDestroy = false;
        // Negative means no limit, so the clip's length decides; 0 is a real limit that asks for
        // no delay.
        float lifetimeConstraint = -1.0f;
        // Tells a real request from the defaults, which look like a plain IDLE one.
        bool requested = false;
    };

    // Virtual, so a derived fear can play something else; RecordAnimation is protected, which lets
    // such an override keep lastAnimation current.
    virtual void PlayAnimation(AnimationType animationType, float animationTimeScale, bool selfDestroy,
                               float lifetimeConstraint);
    void SelfDestroy();
    void SetSourceHouse(HouseController* house);
    HouseController* SourceHouse() const;
    void SetOnDestroyCallback(std::function<void()> callback) { _onDestroyCallback = std::move(callback); }
    void SetFlipState(bool flipped) { isFlipped = flipped; }
    /// Breaks the fear.
    void OnPointerDown(Engine::PointerEventData& eventData) override;

    void SetSoundType(SoundType sound) { _soundType = sound; }
    Engine::GameObject* TutorHandTarget() const { return _tutorHandTarget.Get(); }
    void SetTutorHandTarget(Engine::GameObject* target) { _tutorHandTarget = target; }

    bool isFlipped = false;
    const AnimationRequest& lastAnimation() const { return _lastAnimation; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Break();
    void RecordAnimation(AnimationType type, float timeScale, bool selfDestroy, float lifetimeConstraint);

    Engine::Ref<Engine::SkeletonView> _skeletonAnimation;
    Engine::Ref<Engine::GameObject> _tutorHandTarget;
    SoundType _soundType = SoundType::SCREAM_1;
    Engine::Sequence _bubbleSequence;
    Engine::Ref<HouseController> _sourceHouse;
    std::function<void()> _onDestroyCallback;
    // Set at the start of Break or when the fade of SelfDestroy completes, not when that fade
    // begins.
    bool _broken = false;

private:
    AnimationRequest _lastAnimation;
};
