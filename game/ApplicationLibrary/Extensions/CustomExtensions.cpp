/*
 * Builds a scale tween that swells a transform and brings it back.
 */
#include "ApplicationLibrary/Extensions/CustomExtensions.h"

#include "Engine/GameObject.h"

namespace CodeBase::ApplicationLibrary::Extensions
{
Engine::Tween CustomExtensions::DOPulse(Engine::Transform& target, int pulseAmount, float maxScaleValue)
{
    auto tween = Engine::Tweens::Scale(target, maxScaleValue, 0.05f);
    // One pulse is two loops, out and back: 3 pulses make 6 loops, 0.3 s.
    tween.SetLoops(2 * pulseAmount, Engine::LoopType::Yoyo);
    return tween;
}
} // namespace CodeBase::ApplicationLibrary::Extensions
