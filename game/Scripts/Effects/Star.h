#pragma once
// A star of the night sky: it twinkles and creeps to the left, and comes back at the right edge of the sky once
// it has left it.
#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Assets::Scripts::Effects
{
class Star : public Engine::Behaviour
{
public:
    /// The sky area (world units).
    struct SceneConstraints
    {
        static constexpr float Left = -7.0f;
        static constexpr float Right = 7.0f;
        static constexpr float Top = 13.0f;
        static constexpr float Bottom = 2.0f;
    };
    struct Range
    {
        float Min = 0.0f;
        float Max = 0.001f;
    };
    struct SpeedRange
    {
        Range Horizontal;
        Range Vertical;
    };
    /// World units per second added to every star's and meteor's horizontal speed.
    static constexpr float GlobalHorizontalSpeed = -0.05f;
    static constexpr float AttenuationDuration = 0.75f;
    static constexpr float FlashDuration = 0.5f;

    void SetSpriteRenderer(Engine::SpriteRenderer* sprite);
    void SetSelfSpeedRange(SpeedRange range) { _selfSpeedRange = range; }
    Engine::Vector2 SelfSpeed() const { return _selfSpeed; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnBegin() override;
    void OnUpdate() override;
    void OnDisable() override;

    virtual Engine::Vector2 GetSelfSpeed();
    virtual bool IsOffScreen() const;
    virtual void Restart();
    virtual void Blinking();

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    SpeedRange _selfSpeedRange;
    Engine::Vector2 _selfSpeed{};
    Engine::Vector2 _sourcePosition{};
    Engine::Vector2 _cachedPosition{};
    Engine::Sequence _blinkingSequence;
};
} // namespace Assets::Scripts::Effects
