#pragma once
// The look of a house, tower or shaman sprite through its material: alive, or pale with an outline and a
// wavering motion blur once destroyed, and a warmer gradient at sunrise.
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"

namespace Engine
{
class Material;
class SpriteRenderer;
} // namespace Engine

class BuildingRendererModule
{
public:
    static constexpr Engine::Color AliveColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color KilledColor{0.74f, 1.0f, 1.0f, 1.0f};
    static constexpr float OutlineBaseAlpha = 0.3f;
    static constexpr float InnerOutlineAlpha = 0.8f;
    static constexpr float StartMotionBlurDistance = 0.0f;
    static constexpr float EndMotionBlurDistance = 0.3f;
    static constexpr float MotionBlurDuration = 2.5f;
    static constexpr float FinalGradientBlend = 0.172f;

    static constexpr const char* ColorParam = "_Color";
    static constexpr const char* OutlineAlphaParam = "_OutlineAlpha";
    static constexpr const char* InnerOutlineAlphaParam = "_InnerOutlineAlpha";
    static constexpr const char* MotionBlurDistParam = "_MotionBlurDist";
    static constexpr const char* GradBlendParam = "_GradBlend";

    /// Works on the renderer's own material; null renderer: every call does nothing.
    BuildingRendererModule(Engine::SpriteRenderer* spriteRenderer, bool enableMotionBlur);
    /// Works on the given material, motion blur on.
    explicit BuildingRendererModule(Engine::Material& material);

    bool IsAlive() const { return _isAlive; }
    /// Sets the flag and applies the alive or destroyed look.
    void SetIsAlive(bool value) { SetAlive(value); }
    void SetAlive(bool isAlive);
    /// "_GradBlend" to FinalGradientBlend over `duration` seconds; an inactive tween without a material.
    Engine::Tween IlluminateBySunrise(float duration);
    void SetDefaultGradientBlend();

private:
    Engine::Material* MaterialOrNull() const { return _material.Get(); }

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Engine::Material> _material;
    Engine::Tween _motionBlurTweener;
    bool _isAlive = true;
    bool _enableMotionBlur = true;
};
