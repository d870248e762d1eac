/*
 * Starts an endless linear turn when enabled and kills the transform's tweens on destruction.
 */
#include "Scripts/UI/UIRotate.h"

#include "Engine/Ease.h"
#include "Engine/GameObject.h"
#include "Engine/Tweens.h"

void UIRotate::OnEnable()
{
    // Beyond360 keeps the full turn; a shortest-path rotation by -360 degrees would not move.
    Engine::Tweens::LocalRotate(transform(), -360.0f, durationTime, Engine::RotateMode::Beyond360)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Restart);
}

void UIRotate::OnDestroy() { Engine::Tweens::Kill(transform()); }
