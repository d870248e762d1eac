#pragma once
// A good dream over a house: a framed picture that shows its next stage at each tap and breaks at the last one,
// with a healing aura that shrinks at every tap.
#include <string>
#include <vector>

#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Scripts/Entities/Fear.h"

class FearedDreamFrame;
namespace Effects
{
class HealAura;
}

class FearedDream : public Fear
{
public:
    struct Parts
    {
        FearedDreamFrame* frontFrame = nullptr;
        FearedDreamFrame* backFrame = nullptr;
        std::vector<std::string> backgroundSprites;
        std::vector<std::string> foregroundSprites;
        Engine::Template healAura;
    };
    void SetParts(Parts parts);

    void PlayAnimation(AnimationType animationType, float animationTimeScale, bool selfDestroy,
                       float lifetimeConstraint) override;
    /// The aura made around the dream; the dream itself.
    FearedDream* SetHealEffect();
    void SwapFrames();
    void OnEndGame();
    /// A tap: the next stage, or the break at the last one.
    void OnPointerDown(Engine::PointerEventData& eventData) override;

    int TouchesCount() const { return _touchesCount; }
    int MaxTouchesCount() const { return _maxTouchesCount; }
    Effects::HealAura* GetHealAura() const;
    FearedDreamFrame* FrontFrame() const;
    FearedDreamFrame* BackFrame() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<FearedDreamFrame> _frontFrame;
    Engine::Ref<FearedDreamFrame> _backFrame;
    std::vector<std::string> _backgroundSprites;
    std::vector<std::string> _foregroundSprites;
    Engine::Template _healAuraOriginal;
    Engine::Ref<Effects::HealAura> _healAura;
    int _touchesCount = 0;
    int _maxTouchesCount = 0;
    float _lifetime = 0.0f;
    bool _selfDestroy = false;
    bool _listening = false;
};
