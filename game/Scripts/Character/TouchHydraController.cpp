/*
 * Plays a one-shot spirit effect: OnBegin draws a side, picks one of its sprites, then grows,
 * fades and moves the spirit until the end of the move destroys the root. Setup must have bound
 * the renderer before that.
 */
#include "Scripts/Character/TouchHydraController.h"

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"

void TouchHydraController::Setup(std::vector<std::string> leftSprites, std::vector<std::string> rightSprites,
                                 Engine::SpriteRenderer* spirit)
{
    _leftSprites = std::move(leftSprites);
    _rightSprites = std::move(rightSprites);
    _objSpirit = Engine::Ref<Engine::SpriteRenderer>(spirit);
}

void TouchHydraController::OnBegin()
{
    auto* spirit = _objSpirit.Get();
    if (!spirit)
        return;
    const int side = Engine::Random::Range(0, 2);
    auto& t = spirit->transform();
    t.SetLocalScale({0.0f, 0.0f, 0.0f});
    Engine::Tweens::Scale(t, 1.0f, 0.8f);
    // The fade is set to 3 s, but the move below ends after 1 s and takes the object with it, so
    // the spirit disappears partly faded.
    Engine::Tweens::ColorTo(*spirit, Engine::Color::clear(), 3.0f);
    const auto& sprites = side == 0 ? _leftSprites : _rightSprites;
    // With no names for the chosen side the renderer keeps the sprite it already has.
    if (!sprites.empty())
        spirit->SetSprite(sprites[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(sprites.size()) - 1))]);
    const float x = side == 0 ? Engine::Random::Range(0.0f, 1.0f) : Engine::Random::Range(-1.0f, 0.0f);
    Engine::Ref<Engine::GameObject> root(&gameObject());
    Engine::Tweens::LocalMove(t, {x, 1.0f, 0.0f}, 1.0f).OnComplete([root] {
        if (auto* object = root.Get())
            Engine::Destroy(object);
    });
}
