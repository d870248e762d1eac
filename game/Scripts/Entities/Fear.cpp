/*
 * Runs a fear from its animation to one of two ends. PlayAnimation can schedule SelfDestroy, which
 * shrinks the fear away without reward, while a tap goes to Break, which pays dreams and money and
 * damages the source house. Both ends set _broken, so whichever comes first shuts out the other
 * and the destroy callback is not run by both.
 */
#include "Scripts/Entities/Fear.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SkeletonView.h"
#include "Engine/Tweens.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/AnalyticEvents.h"
#include "Scripts/Entities/Building.h"
#include "Scripts/GameBalance.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/StatsUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void Fear::OnCreate()
{
    if (!_skeletonAnimation.Get())
        _skeletonAnimation = GetComponent<Engine::SkeletonView>();
}

void Fear::OnDestroy() { _bubbleSequence.Kill(); }

void Fear::SetSourceHouse(HouseController* house) { _sourceHouse = house; }

HouseController* Fear::SourceHouse() const { return _sourceHouse.Get(); }

void Fear::RecordAnimation(AnimationType type, float timeScale, bool selfDestroy, float lifetimeConstraint)
{
    _lastAnimation = {type, timeScale, selfDestroy, lifetimeConstraint, true};
}

void Fear::PlayAnimation(AnimationType animationType, float animationTimeScale, bool selfDestroy,
                         float lifetimeConstraint)
{
    // Recorded first, so lastAnimation reports the request even when no clip matches and the
    // method returns early.
    RecordAnimation(animationType, animationTimeScale, selfDestroy, lifetimeConstraint);
    City::PlaySound(transform(), _soundType);
    const AnimationInfo* info = nullptr;
    for (const auto& entry : _animations)
        if (entry.Type == animationType)
        {
            info = &entry;
            break;
        }
    if (!info)
        return;
    if (auto* skeleton = _skeletonAnimation.Get())
    {
        skeleton->SetTimeScale(animationTimeScale);
        skeleton->SetAnimation(0, info->Name, true);
    }
    if (!selfDestroy)
        return;
    // A limit of zero or more wins; a negative one means the clip's length at its speed, so AWAKE
    // at speed 2 lasts 1.5 / 2 = 0.75 s. Speed 0 counts as 1 to avoid dividing by zero.
    const float after = lifetimeConstraint >= 0.0f
                            ? lifetimeConstraint
                            : info->Duration / (animationTimeScale != 0.0f ? animationTimeScale : 1.0f);
    Schedule(SelfDestroyTimer, after, [this] { SelfDestroy(); });
}

void Fear::SelfDestroy()
{
    Engine::Ref<Fear> self(this);
    Engine::Tweens::Scale(transform(), Engine::Vector3{0.0f, 0.0f, 1.0f}, FadingTime).OnComplete([self] {
        auto* fear = self.Get();
        // A tap still works during the fade; the reference and the flag then stop this completion
        // from ending the fear twice.
        if (!fear || fear->_broken)
            return;
        fear->_broken = true;
        fear->CancelAll();
        auto callback = std::move(fear->_onDestroyCallback);
        Engine::Destroy(&fear->gameObject());
        if (callback)
            callback();
    });
}

void Fear::OnPointerDown(Engine::PointerEventData& eventData)
{
    (void)eventData;
    Break();
}

void Fear::Break()
{
    if (_broken)
        return;
    _broken = true;
    const Engine::Vector3 p = transform().position() + Engine::Vector3{isFlipped ? 0.5f : -0.5f, 0.5f, 0.0f};
    if (auto* scene = SceneController::instance.Get())
    {
        scene->InstantiateFlyingDreams(p, 5.0f);
        scene->ShowEffectWhiteExplosion(p);
    }
    Utils::StatsUtils::AppendDestroyedWhiteDreams(1);
    Utils::ResourcesUtils::AddDreams(GameBalance::GetFearBonusFromBubbleEffect(), false);
    ResourceCounter::RefreshAnimated(Utils::ResourceType::DREAMS, 1.25f);

    // The callback and the house are taken into locals so that nothing below relies on members
    // once Destroy has been called.
    auto callback = std::move(_onDestroyCallback);
    auto* house = _sourceHouse.Get();
    Engine::Destroy(&gameObject());
    if (callback)
        callback();
    if (house)
    {
        const auto& config = City::GlobalConfigOrDefaults();
        Utils::ResourcesUtils::AddMoney(GameBalance::GetDMGToMoney(config.damagePercents), AnalyticParams::claim,
                                        "house_dreams", true, true, false);
        const auto building = Utils::CitiesUtils::GetHouse(house->GetHouseType());
        // The blow is a share of the full hit points, not of those left: 200 at a damagePercents
        // of 0.1 gives 20. Without a building record it is 0.
        const double fullHP = building ? building->GetMaxHP() : 0.0;
        house->MakeHitDamage(fullHP * static_cast<double>(config.damagePercents), DMG_PLACE::BOOBLE_SPEACH);
    }
    // Sent for a fear without a house too.
    Messenger::Broadcast(MessengerKeys::CATCH_FEAR);
}
