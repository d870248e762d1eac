/*
 * Switches a material between two looks by writing its colour and outline values at once, and
 * leaves blur and sunrise to tweens. The blur loop has no end of its own, so its handle is kept
 * here to stop it, while the sunrise tween is handed to the caller.
 */
#include "Scripts/City/BuildingRendererModule.h"

#include "Engine/Material.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"

BuildingRendererModule::BuildingRendererModule(Engine::SpriteRenderer* spriteRenderer, bool enableMotionBlur)
    : _spriteRenderer(spriteRenderer), _enableMotionBlur(enableMotionBlur)
{
    if (spriteRenderer)
        _material = Engine::Ref<Engine::Material>(&spriteRenderer->material());
}

BuildingRendererModule::BuildingRendererModule(Engine::Material& material) : _material(&material) {}

void BuildingRendererModule::SetAlive(bool isAlive)
{
    // Set before the material check, so IsAlive() is right even when there is nothing to draw on.
    _isAlive = isAlive;
    Engine::Material* material = MaterialOrNull();
    if (!material)
        return;
    if (isAlive)
    {
        material->SetColor(ColorParam, AliveColor);
        material->SetFloat(OutlineAlphaParam, 0.0f);
        material->SetFloat(InnerOutlineAlphaParam, 0.0f);
        if (_enableMotionBlur)
        {
            // The loop has to stop first, or it would overwrite the reset distance.
            _motionBlurTweener.Kill();
            material->SetFloat(MotionBlurDistParam, StartMotionBlurDistance);
        }
        return;
    }
    material->SetColor(ColorParam, KilledColor);
    material->SetFloat(OutlineAlphaParam, OutlineBaseAlpha);
    material->SetFloat(InnerOutlineAlphaParam, InnerOutlineAlpha);
    if (_enableMotionBlur)
    {
        // Without this, a second call for a destroyed building would leave two endless loops
        // writing the same value.
        _motionBlurTweener.Kill();
        // From 0 the blur rises to 0.3 in 2.5 s and falls back in the next 2.5 s.
        _motionBlurTweener =
            Engine::Tweens::MaterialFloat(*material, MotionBlurDistParam, EndMotionBlurDistance, MotionBlurDuration)
                .SetEase(Engine::Ease::Linear)
                .SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

Engine::Tween BuildingRendererModule::IlluminateBySunrise(float duration)
{
    Engine::Material* material = MaterialOrNull();
    if (!material)
        return {};
    return Engine::Tweens::MaterialFloat(*material, GradBlendParam, FinalGradientBlend, duration);
}

void BuildingRendererModule::SetDefaultGradientBlend()
{
    if (Engine::Material* material = MaterialOrNull())
        material->SetFloat(GradBlendParam, 0.0f);
}
