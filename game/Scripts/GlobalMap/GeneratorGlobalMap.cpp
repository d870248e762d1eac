/*
 * Answers a tap on the generator with a short punch of its scale and asks the canvas to change the
 * scene type when the punch completes. The tween's kill handler puts the scale back, so repeated
 * taps and disabling cannot leave the object deformed.
 */
#include "Scripts/GlobalMap/GeneratorGlobalMap.h"

#include "Engine/GameObject.h"
#include "Engine/Tweens.h"
#include "Scripts/CameraPack/TransparentCamera.h"
#include "Scripts/UI/GlobalMapCanvas.h"

namespace GlobalMap
{
// This is the GlobalMapCanvas of the global namespace, not the class of the same name in
// GlobalMap.
void GeneratorGlobalMap::SetCanvas(GlobalMapCanvas* canvas) { _globalMapCanvas = canvas; }

void GeneratorGlobalMap::SetGenerator(Engine::GameObject* generator) { _generator = generator; }

void GeneratorGlobalMap::OnPointerClick(Engine::PointerEventData&)
{
    if (TransparentCamera::IsManualMoving())
        return;
    Engine::GameObject* generator = _generator.Get();
    if (!generator)
        generator = &gameObject();
    // Kill comes before the scale is read: an interrupted punch first restores its resting scale,
    // which would otherwise be captured half shrunk.
    Engine::Tweens::Kill(generator->transform());
    const Engine::Vector3 scale = generator->transform().localScale();
    Engine::Ref<Engine::GameObject> target(generator);
    Engine::Ref<GlobalMapCanvas> canvas = _globalMapCanvas;
    Engine::Tweens::PunchScale(generator->transform(), {-0.1f, -0.1f, -0.1f}, 0.2f, 2, 1.0f)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([canvas] {
            if (GlobalMapCanvas* c = canvas.Get() ? canvas.Get() : GlobalMapCanvas::Instance())
                c->ClickChangeSceneType();
        })
        .OnKill([target, scale] {
            if (auto* object = target.Get())
                object->transform().SetLocalScale(scale);
        });
}

void GeneratorGlobalMap::OnDisable()
{
    Engine::GameObject* generator = _generator.Get() ? _generator.Get() : &gameObject();
    Engine::Tweens::Kill(generator->transform());
}
} // namespace GlobalMap
