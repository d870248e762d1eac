/*
 * Sweeps the booster's eye across the city and damages the houses its trigger enters. AnimateEye
 * ties the sweep to the booster's total and remaining time, so its position follows from the clock
 * and not from when the eye was made. DestroyEye is the common end, reached from either message or
 * from the periodic check.
 */
#include "Scripts/Character/Skills/SkillEyeController.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Physics2D.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void SkillEyeController::SetEye(Engine::GameObject* eye) { _eye = eye; }

void SkillEyeController::OnCreate()
{
    City::PlaySound(transform(), SoundType::SKILL_EYE);
    AnimateEye();
}

void SkillEyeController::OnEnable() { Listen(true); }
void SkillEyeController::OnDisable() { Listen(false); }

void SkillEyeController::Listen(bool listen)
{
    // Guards against adding the same listeners twice.
    if (listen == _listening)
        return;
    _listening = listen;
    const Messenger::BroadcastHandler destroy(this, &SkillEyeController::DestroyEye);
    if (listen)
    {
        Messenger::AddListener(MessengerKeys::ON_LEVEL_COMPLETE, destroy);
        Messenger::AddListener(MessengerKeys::ON_EYE_BOOSTER_FINISHED, destroy);
    }
    else
    {
        Messenger::RemoveListener(MessengerKeys::ON_LEVEL_COMPLETE, destroy);
        Messenger::RemoveListener(MessengerKeys::ON_EYE_BOOSTER_FINISHED, destroy);
    }
}

void SkillEyeController::AnimateEye()
{
    // A second way out beside the messages: if the booster is found inactive, the eye goes at the
    // next check, at most about 1.5 s later.
    ScheduleRepeating("CheckAvailability", CheckPeriod, CheckPeriod, [this] { CheckAvailability(); });
    const auto total = static_cast<float>(BoostersManager::GetBoosterDurationMilliseconds(BoosterType::EYE));
    const auto remain = static_cast<float>(BoostersManager::GetBoosterRemainDurationMilliseconds(BoosterType::EYE));
    transform().SetPosition({_startDeltaPosition, -1.0f, 0.0f});
    _sweep = Engine::Tweens::MoveX(transform(), -_startDeltaPosition, total / 1000.0f).SetEase(_movingEase);
    // Skips the part already run: with 60000 ms in total and 45000 ms left, the sweep jumps to 15
    // s of its 60 and plays on. A total of 0 has nothing to skip.
    if (total > 0.0f)
        _sweep.Goto((total - remain) / 1000.0f, true);
    // The bob moves the child in local Y while the sweep moves the root in X, so the two tweens do
    // not fight over one transform.
    if (auto* eye = _eye.Get())
        Engine::Tweens::LocalMoveY(eye->transform(), -0.7f, 1.0f)
            .SetEase(Engine::Ease::InOutSine)
            .SetLoops(-1, Engine::LoopType::Yoyo);
}

void SkillEyeController::CheckAvailability()
{
    if (!BoostersManager::IsBoosterActive(BoosterType::EYE))
        DestroyEye();
}

void SkillEyeController::DestroyEye()
{
    Cancel("CheckAvailability");
    // The bob loops without end, so both tweens are stopped before the objects they move are
    // destroyed.
    if (auto* eye = _eye.Get())
        Engine::Tweens::Kill(eye->transform());
    Engine::Tweens::Kill(transform());
    Engine::Destroy(&gameObject());
}

void SkillEyeController::OnTriggerEnter(Engine::Collider2D& other)
{
    if (other.gameObject().layer() == Engine::Layers::IgnoreRaycast)
        return;
    auto* scene = SceneController::instance.Get();
    if (scene && scene->IsAttackStopped())
        return;
    HouseController* house = HouseController::FindHouse(other);
    if (!house || house->IsDead())
        return;
    // Damage is a share of the maximum, not of what is left: at 0.15 a house with 200 maximum HP
    // loses 30, however damaged it already is.
    house->MakeHitDamage(house->GetMaxHP() * static_cast<double>(_damage), DMG_PLACE::FIREBALL);
}

Engine::Template SkillEyeController::MakeTemplate()
{
    return Engine::Template{
        "SkillEye", [](Engine::GameObject& root) {
            // This layer is what OnTriggerEnter and SkillContact::Hit test to ignore other
            // effects, so the eye is not taken for a target.
            root.SetLayer(Engine::Layers::IgnoreRaycast);
            root.AddComponent<Engine::BoxCollider2D>(Engine::BoxCollider2DDef{.isTrigger = true, .size = {1.2f, 9.0f}});
            auto& eye = Engine::CreateObject("Eye", &root);
            eye.SetLayer(Engine::Layers::IgnoreRaycast);
            eye.transform().SetLocalScale({1.4f, 1.4f, 1.0f});
            auto& sprite = eye.AddComponent<Engine::SpriteRenderer>();
            sprite.SetSprite("booster_eye");
            sprite.SetSortingOrder(330);
            root.AddComponent<SkillEyeController>().SetEye(&eye);
        }};
}
