/*
 * Starts endless turn or scale tweens on the element's own transform, which run until StopEffect
 * kills them, at the latest on destruction.
 */
#include "Scripts/UI/UIEffects.h"

#include "Engine/GameObject.h"
#include "Engine/Tweens.h"

void UIEffects::Rotate()
{
    Engine::Tweens::LocalRotate(transform(), -360.0f, _durationTime, Engine::RotateMode::Beyond360)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Restart);
}

void UIEffects::Scale()
{
    Engine::Tweens::Scale(transform(), _maxScale, _durationTime).SetEase(_ease).SetLoops(-1, Engine::LoopType::Yoyo);
}

void UIEffects::StopEffect() { Engine::Tweens::Kill(transform()); }
