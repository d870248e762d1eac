#pragma once
// A ghost of the ghost attack: it grows in, drifts up and goes away; the other presentations are for templates
// that bind them.
#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"

namespace Engine
{
class SpriteRenderer;
}

class TouchGhost : public Engine::Behaviour
{
public:
    /// Scale and colour in over 0.3 s, a drift to local y 0.6 over the spooky party's duration, then gone;
    /// "DoGhostAction" repeats every ghostsDanceAttackReloadTime s meanwhile.
    void SetPartyAnimation();
    void RunTouchAnimation();
    void RunTouchAnimationLong();
    void DoGhostAction();
    void SetAction(std::function<void()> value) { action = std::move(value); }

    /// Run by DoGhostAction when set.
    std::function<void()> action;

    void SetSpriteTouch(Engine::SpriteRenderer* sprite) { _spriteTouch = sprite; }

    /// A ghost (sprite "spirit_body", half size) that runs SetPartyAnimation when created.
    static Engine::Template MakeTemplate();

protected:
    void OnCreate() override;

private:
    void DestroySelf();

    Engine::Ref<Engine::SpriteRenderer> _spriteTouch;
    Engine::Vector3 _endPosition{};
};
