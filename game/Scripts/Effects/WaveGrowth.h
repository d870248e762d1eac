#pragma once
// The growth of a pooled wave (the tap's and the spooky party's): its ellipse, the trigger that hits and the ring
// that shows it, grows from the rest scale to the scale multiplier times the radius while the ring's colour
// intensity fades to 0, and the wave goes back to its pool when grown.
#include "Engine/Ease.h"
#include "Engine/Material.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"

namespace TouchEffects::WaveGrowth
{
/// The material parameter the fade runs down.
inline constexpr const char* ColorIntensityParam = "_ColorMultiplier";

struct Settings
{
    float maxRadius;
    /// Seconds of game time, for the growth and the fade alike.
    float duration;
    Engine::Ease expansionEase;
    Engine::Ease fadeEase;
    /// The ellipse's rest scale (x wider than y).
    Engine::Vector3 scaleMultiplier;
};

/// Ends an earlier growth's tweens, then grows `wave` (with a fade of `material`, when there is one); when
/// grown, `wave.StopAndRelease()` runs, unless the wave is gone by then.
template <class Wave> void Start(Wave& wave, Engine::Material* material, const Settings& settings,
                                 Engine::Tween& expansion, Engine::Tween& fade)
{
    expansion.Kill();
    fade.Kill();
    const Engine::Vector3 end{settings.scaleMultiplier.x * settings.maxRadius,
                              settings.scaleMultiplier.y * settings.maxRadius, 1.0f};
    Engine::Ref<Wave> self(&wave);
    expansion = Engine::Tweens::Scale(wave.transform(), end, settings.duration)
                    .SetEase(settings.expansionEase)
                    .OnComplete([self] {
                        if (auto* grown = self.Get())
                            grown->StopAndRelease();
                    });
    if (material)
        fade = Engine::Tweens::MaterialFloat(*material, ColorIntensityParam, 0.0f, settings.duration)
                   .SetEase(settings.fadeEase);
}
} // namespace TouchEffects::WaveGrowth
