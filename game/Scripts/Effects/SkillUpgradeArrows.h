#pragma once
// The arrows framing the buy button of the dream-location skill panel: while the offer can be taken they blink
// and rise one after another, 0.1 s apart; otherwise a still image of them shows instead.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"

namespace Engine::Ui
{
class Image;
class RectTransform;
} // namespace Engine::Ui

namespace Effects
{
class SkillUpgradeArrows : public Engine::Behaviour
{
public:
    static constexpr float FadeTime = 0.5f;
    static constexpr float HoldTime = 0.15f;
    static constexpr float RiseTime = 0.5f;
    static constexpr float RiseHold = 0.65f;
    static constexpr float Stagger = 0.1f;

    class Arrow
    {
    public:
        Arrow() = default;
        Arrow(Engine::Ui::Image* image, Engine::Sequence blinking, Engine::Sequence moving,
              Engine::Vector2 targetPosition);

        Engine::Ref<Engine::Ui::Image> Image;
        /// Its anchored y is the arrow's rising goal.
        Engine::Ref<Engine::Ui::RectTransform> Target;
        /// The arrow image's own rectangle.
        Engine::Ref<Engine::Ui::RectTransform> Transform;
        Engine::Sequence BlinkingSequence;
        Engine::Sequence MovingSequence;

        /// Fully transparent at once; its rectangle is kept.
        void Init();
    };

    std::vector<Arrow> _arrows;
    /// Shown instead of the animated arrows while the offer cannot be taken.
    Engine::Ref<Engine::GameObject> _disabledArrows;

    bool AnimationIsActive() const { return _animationIsActive; }
    void SetAnimationIsActive(bool value);
    void HideDisabledArrows();
    void Blinking();
    void Kill();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _animationIsActive = false;
};
} // namespace Effects
