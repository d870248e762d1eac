#pragma once
// The picture that pops out of the opened prize box.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"

namespace Engine::Ui
{
class Image;
class RectTransform;
} // namespace Engine::Ui

namespace Dialogs
{
class Prize : public Engine::Behaviour
{
public:
    struct Def
    {
        Engine::Ui::RectTransform* rectTransform = nullptr;
        Engine::Ui::Image* icon = nullptr;
        /// Seconds of MoveToTarget.
        float duration = 0.6f;
        Engine::Vector3 endScale{1.5f, 1.5f, 1.0f};
        Engine::Vector3 maxPulsingScale{1.25f, 1.25f, 0.0f};
        float pulsingHalfDuration = 2.0f;
    };

    Prize() = default;
    explicit Prize(const Def& def);

    /// The icon and its native size.
    void SetSprite(const std::string& sprite);
    /// From scale 0 to the scale it was made with, over 0.5 s (out-back).
    Engine::Tween Show();
    /// Endless scale to the pulsing scale and back, each way over the half duration (linear).
    Engine::Tween Pulsing();
    /// To the target's anchored position while scaling to the end scale, over the duration (out-circular).
    Engine::Tween MoveToTarget(Engine::Ui::RectTransform& target);

    Engine::Vector3 DefaultScale() const { return _defaultScale; }
    Engine::Ui::Image* Icon() const { return _icon.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Ui::RectTransform> _rectTransform;
    Engine::Ref<Engine::Ui::Image> _icon;
    float _duration = 0.6f;
    Engine::Vector3 _endScale{1.5f, 1.5f, 1.0f};
    Engine::Vector3 _maxPulsingScale{1.25f, 1.25f, 0.0f};
    float _pulsingHalfDuration = 2.0f;
    Engine::Vector3 _defaultScale{1.0f, 1.0f, 1.0f};
};
} // namespace Dialogs
