#pragma once
// One of a feared dream's two picture frames: a background and a foreground that fade out or in together.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Object.h"

namespace Engine
{
class SpriteRenderer;
}

class FearedDreamFrame : public Engine::Behaviour
{
public:
    static constexpr float FadingDuration = 0.25f;

    void StartFading();
    void StartEmergence();
    /// Each frame's background takes the other's background order, and the same for the foregrounds.
    static void SwapSortingOrders(FearedDreamFrame& one, FearedDreamFrame& two);
    void SetBackgroundSprite(const std::string& sprite);
    void SetForegroundSprite(const std::string& sprite);
    void StopTweens();

    void SetRenderers(Engine::SpriteRenderer* background, Engine::SpriteRenderer* foreground);
    Engine::SpriteRenderer* BackgroundRenderer() const { return _backgroundRenderer.Get(); }
    Engine::SpriteRenderer* ForegroundRenderer() const { return _foregroundRenderer.Get(); }

    Engine::Event<> OnEmergenceCompleted;
    Engine::Event<> OnFadingCompleted;

protected:
    void OnDestroy() override;

private:
    void FadeBoth(float from, float to, bool emergence);

    Engine::Ref<Engine::SpriteRenderer> _backgroundRenderer;
    Engine::Ref<Engine::SpriteRenderer> _foregroundRenderer;
};
