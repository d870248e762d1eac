/*
 * Extends the plain toggle with an icon that follows the world map's scene variant and with a
 * punch animation. The variant listener is held only while the toggle is enabled, and the base
 * class handlers are called explicitly so that the click listener keeps working.
 */
#include "Scripts/UI/SwitcherElementMap.h"

#include "Engine/GameObject.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Image.h"
#include "Scripts/GlobalMap/GlobalMapScene.h"
#include "Scripts/GlobalMap/GlobalMapServices.h"

void SwitcherElementMap::OnEnable()
{
    SwitcherElement::OnEnable();
    // Catches up with a variant that was set while this toggle was not listening; later changes
    // arrive through the event.
    if (GlobalMap::GlobalMapScene::Initialized())
        OnSceneVariantChanged(GlobalMap::GlobalMapScene::CurrentSceneVariant());
    GlobalMap::GlobalMapScene::CurrentSceneVariantChanged().Add(
        Engine::Delegate<void(GlobalMap::SceneVariant)>(this, &SwitcherElementMap::OnSceneVariantChanged));
}

void SwitcherElementMap::OnDisable()
{
    GlobalMap::GlobalMapScene::CurrentSceneVariantChanged().Remove(
        Engine::Delegate<void(GlobalMap::SceneVariant)>(this, &SwitcherElementMap::OnSceneVariantChanged));
    // Stops a punch still in progress, so that no tween keeps driving the icon of a disabled
    // toggle.
    if (auto* icon = _icon.Get())
        Engine::Tweens::Kill(icon->transform());
    SwitcherElement::OnDisable();
}

void SwitcherElementMap::OnSceneVariantChanged(GlobalMap::SceneVariant variant)
{
    if (auto* icon = _icon.Get())
        icon->SetSprite(variant == GlobalMap::SceneVariant::Kingdoms ? _kingdomsVariant.name : _playerBaseVariant.name);
}

void SwitcherElementMap::PlayClickAnimation()
{
    auto* icon = _icon.Get();
    if (!icon)
        return;
    Engine::Transform& t = icon->transform();
    // The old punch is killed before the scale is read: its OnKill puts the resting scale back.
    // Read the other way round, a quick second tap would take a half-punched scale as the resting
    // one.
    Engine::Tweens::Kill(t);
    const Engine::Vector3 scale = t.localScale();
    // The callback can run after the image is gone, so it holds a Ref and checks it instead of
    // keeping the raw pointer.
    Engine::Ref<Engine::Ui::Image> ref(icon);
    Engine::Tweens::PunchScale(t, {-0.2f, -0.2f, -0.2f}, 0.2f, 2, 1.0f)
        .SetEase(Engine::Ease::Linear)
        .OnKill([ref, scale] {
            if (auto* i = ref.Get())
                i->transform().SetLocalScale(scale);
        });
}

void SwitcherElementMap::PlaySound() { GlobalMap::GlobalMapServices::PlaySound(transform(), SoundType::START, 0.8f); }
