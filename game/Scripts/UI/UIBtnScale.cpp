/*
 * Runs an endless scale pulse on the button's transform while the component is enabled.
 */
#include "Scripts/UI/UIBtnScale.h"

#include "Engine/GameObject.h"
#include "Engine/Tweens.h"

void UIBtnScale::OnCreate() { _defaultScale = transform().localScale(); }

void UIBtnScale::OnEnable()
{
    // The kill in OnDisable can leave the scale midway, so each enable starts again from the
    // stored one.
    transform().SetLocalScale(_defaultScale);
    Engine::Tweens::Scale(transform(), _maxScale, _durationTime).SetEase(_ease).SetLoops(-1, Engine::LoopType::Yoyo);
}

void UIBtnScale::OnDisable() { Engine::Tweens::Kill(transform()); }
