/*
 * Fades a blight in by driving one float of the renderer's own material from 0 up to its default
 * value, and sets its resting and hidden looks. ActivateBlight starts the tween, and the tween's
 * end goes through SetDefaultMat before the caller's callback, so the next step finds the final
 * value already written.
 */
#include "Scripts/PlayerMainLocation/Entities/BlightController.h"

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"

namespace PlayerMainLocation::Entities
{
BlightController::BlightController() = default;
BlightController::~BlightController() = default;

void BlightController::OnCreate()
{
    if (!_sr.Get())
        _sr = GetComponent<Engine::SpriteRenderer>();
}

void BlightController::ActivateBlight(std::function<void()> onComplete)
{
    auto* renderer = _sr.Get();
    if (!renderer)
    {
        // With no renderer there is nothing to fade, but the callback still runs at once so that
        // the caller's sequence goes on.
        if (onComplete)
            onComplete();
        return;
    }
    gameObject().SetActive(true);
    Engine::Material& copy = renderer->material();
    copy.SetFloat(BlightDissolveProperty, 0.0f);
    // The blight may be destroyed before the tween ends, so the end step looks it up again; the
    // caller's callback runs either way.
    Engine::Ref<BlightController> self(this);
    Engine::Tweens::MaterialFloat(copy, std::string(BlightDissolveProperty), _defaultPropertyValue, _appearDuration)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([self, onComplete = std::move(onComplete)] {
            if (auto* blight = self.Get())
                blight->SetDefaultMat();
            if (onComplete)
                onComplete();
        });
}

void BlightController::SetDefaultMat()
{
    auto* renderer = _sr.Get();
    if (!renderer)
        return;
    const float value =
        _defaultMat ? _defaultMat->GetFloat(BlightDissolveProperty, _defaultPropertyValue) : _defaultPropertyValue;
    renderer->material().SetFloat(BlightDissolveProperty, value);
}

void BlightController::SetDeactiveView()
{
    gameObject().SetActive(false);
    if (auto* renderer = _sr.Get())
        renderer->material().SetFloat(BlightDissolveProperty, 0.0f);
}
} // namespace PlayerMainLocation::Entities
