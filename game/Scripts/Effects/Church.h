#pragma once
// A church of a dream location that flashes once per lap of each of its ghosts, peaking 0.25 s before the
// ghost has faded out.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Effects
{
class WhiteGhost;

class Church : public Engine::Behaviour
{
public:
    static constexpr float FlashDuration = 0.25f;
    static constexpr float FadeDuration = 0.45f;
    static constexpr const char* FlashTimer = "Flash";

    void OnBeginLastFade(float duration);
    void Flash();

    /// Scene data.
    void SetFlashRender(Engine::SpriteRenderer* flash);
    void AddGhost(WhiteGhost& ghost);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _flashRender;
    std::vector<Engine::Ref<WhiteGhost>> _ghosts;
};
} // namespace Effects
