#pragma once
// A ceiling lamp of the asylum: flickers while shown, with a blink sound on the dark flashes of its pattern and a
// creak that its animation asks for.
#include <vector>

#include "Engine/Object.h"
#include "Engine/Tweens.h"
#include "Scripts/Effects/AnimationHelper.h"
#include "Scripts/Setups/SoundType.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Effects::Asylum
{
class CeilingLamp : public AnimationHelper
{
public:
    static constexpr float TurningTime = 0.1f;
    static constexpr float BlinkingTime = 1.0f;
    static constexpr float FullTweensDuration = 12.6f;
    static constexpr const char* RepeatBlinkingTimer = "RepeatBlinking";

    void SetVisible(bool visibility, bool animated) override;
    void Blinking();
    void RepeatBlinking();
    void Kill();
    /// For animation events: one of the creaks at random.
    void PlaySound();

    void SetRenderers(Engine::SpriteRenderer* lightSource, Engine::SpriteRenderer* lightSpot);
    const std::vector<SoundType>& SoundTypes() const { return _soundTypes; }
    bool IsBlinking() const { return _lightSourceSequence.IsActive(); }

    int soundCount = 664;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _lightSourceRenderer;
    Engine::Ref<Engine::SpriteRenderer> _lightSpotRenderer;
    Engine::Sequence _lightSourceSequence;
    Engine::Sequence _lightSpotSequence;
    std::vector<SoundType> _soundTypes;
};
} // namespace Effects::Asylum
