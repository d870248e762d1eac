#pragma once
// A fear bubble over a house. Until the attack scene's fears exist this holds only what creating one needs: the
// mirror flag and the animation request, kept for whoever reads it.
#include <cstdint>

#include "Engine/Behaviour.h"
#include "Engine/Enum.h"

#define NH_FEAR_ANIMATION_TYPE(X) X(IDLE, 0) X(AWAKE, 1)
NH_ENUM(FearAnimationType, int32_t, NH_FEAR_ANIMATION_TYPE)

class Fear : public Engine::Behaviour
{
public:
    using AnimationType = FearAnimationType;

    /// The last animation asked for.
    struct AnimationRequest
    {
        AnimationType type = AnimationType::IDLE;
        float timeScale = 1.0f;
        bool selfDestroy = false;
        float lifetimeConstraint = -1.0f;
        bool requested = false;
    };

    virtual void PlayAnimation(AnimationType animationType, float animationTimeScale, bool selfDestroy,
                               float lifetimeConstraint);
    void SetFlipState(bool flipped) { isFlipped = flipped; }

    bool isFlipped = false;
    const AnimationRequest& lastAnimation() const { return _lastAnimation; }

private:
    AnimationRequest _lastAnimation;
};
