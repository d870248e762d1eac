/*
 * Plays one hand object along a fixed timeline. Creation first puts the parts into a hidden, reset
 * state, then ShowHand starts everything at once: the skeleton animation, the claw-mark move, the
 * optional fire effects, the repeating damage ticks and the timed destruction. The controller only
 * decides when damage happens; what it does is the callback given to Setup. A level-complete
 * message cuts the timeline short.
 */
#include "Scripts/Character/Skills/SkillHandController.h"

#include "ApplicationLibrary/Common/DelayedCallback.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Engine/SkeletonView.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "Scripts/Core/Context.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Utils/SkillUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void SkillHandController::SetParts(const Parts& parts)
{
    _skeletonAnimation = parts.skeleton;
    _rectTransformRift = parts.rift;
    _nailsTracks = parts.nailsTracks;
    // Clearing first makes a second call replace the trails instead of adding to them.
    _fireTrails.clear();
    for (auto* trail : parts.fireTrails)
        _fireTrails.emplace_back(trail);
    _postFire = parts.postFire;
}

void SkillHandController::Setup(std::function<void()> makeDamageAction, std::function<void()> endSkillAction)
{
    // Either callback may be empty, as both are tested before use. The first damage tick comes a
    // full period after ShowHand, so a Setup made right after creation is still in time for it.
    _makeDamageAction = std::move(makeDamageAction);
    _endSkillAction = std::move(endSkillAction);
}

void SkillHandController::OnCreate()
{
    if (!_skeletonAnimation.Get())
        _skeletonAnimation = GetComponentInChildren<Engine::SkeletonView>(true);
    // The start position has to be read before RestartAnimation, which writes it back to the
    // marks. In the other order the marks would jump to the zero vector the field starts with.
    if (auto* marks = _nailsTracks.Get())
        _nailTracksStartPosition = marks->transform().localPosition();
    // Hidden until ShowPostFire turns it on, which happens only with the level-up.
    if (auto* postFire = _postFire.Get())
        postFire->SetActive(false);
    // Reset comes before show: RestartAnimation switches off the skeleton and the marks, and
    // ShowHand switches them on again.
    RestartAnimation();
    ShowHand();
}

void SkillHandController::OnEnable() { Listen(true); }
void SkillHandController::OnDisable() { Listen(false); }

void SkillHandController::Listen(bool listen)
{
    // The flag pairs each removal with an earlier add, so a repeated enable or disable has no
    // effect.
    if (listen == _listening)
        return;
    _listening = listen;
    const Messenger::BroadcastHandler end(this, &SkillHandController::OnEndGame);
    if (listen)
        Messenger::AddListener(MessengerKeys::ON_LEVEL_COMPLETE, end);
    else
        Messenger::RemoveListener(MessengerKeys::ON_LEVEL_COMPLETE, end);
}

void SkillHandController::RestartAnimation()
{
    if (auto* rift = _rectTransformRift.Get())
    {
        Engine::Tweens::Kill(rift->transform());
        rift->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    }
    if (auto* marks = _nailsTracks.Get())
    {
        // The tween is killed before the position is restored, otherwise a move still running
        // would overwrite the restored value.
        Engine::Tweens::Kill(marks->transform());
        marks->SetActive(false);
        marks->transform().SetLocalPosition(_nailTracksStartPosition);
    }
    if (auto* skeleton = _skeletonAnimation.Get())
    {
        skeleton->gameObject().SetActive(false);
        skeleton->ClearTracks();
    }
}

void SkillHandController::ShowHand()
{
    if (auto* skeleton = _skeletonAnimation.Get())
    {
        skeleton->gameObject().SetActive(true);
        skeleton->SetTimeScale(1.0f);
        // The pose is reset before the new animation is set, so nothing of an earlier pose is
        // carried into it. The final advance by zero spends no playing time.
        skeleton->SetToSetupPose();
        skeleton->SetAnimation(0, AnimationName, false);
        skeleton->Advance(0.0f);
    }
    if (auto* marks = _nailsTracks.Get())
    {
        marks->SetActive(true);
        // The marks wait 1.15 s and then slide 0.7 down in 0.65 s, ending 1.8 s after the start.
        // With the template's start height of 0.3 they end at -0.4.
        Engine::Tweens::LocalMoveY(marks->transform(), _nailTracksStartPosition.y - 0.7f, 0.65f)
            .SetDelay(1.15f)
            .SetEase(Engine::Ease::Linear);
    }
    const auto* map = Utils::SkillUtils::CurrentUpgradesMap();
    // Without an upgrades map the hand is treated as not levelled up, and both the trails and the
    // post-fire are skipped.
    if (map && map->IsSkillLevelUpAcquired(SKILLS::HAND))
    {
        for (auto& ref : _fireTrails)
            if (auto* trail = ref.Get())
            {
                trail->Play(true);
                Engine::Ref<Engine::ParticleSystem> stopRef(trail);
                // Delay, duration and easing equal those of the claw marks, so the trails burn
                // while the claws move and stop when that move ends at 1.8 s.
                Engine::Tweens::LocalMoveY(trail->transform(), _nailTracksStartPosition.y - 0.7f, 0.65f)
                    .SetDelay(1.15f)
                    .SetEase(Engine::Ease::Linear)
                    .OnComplete([stopRef] {
                        if (auto* t = stopRef.Get())
                            t->Stop(true);
                    });
            }
        if (auto* delayed = Core::Context::DelayedCallback())
        {
            // The delayed callback is held by a shared service and not by this object, and
            // OnEndGame does not cancel it. It can fire after the hand has been destroyed, so it
            // must go through the Ref.
            Engine::Ref<SkillHandController> self(this);
            delayed->Invoke(1.5f, Engine::Delegate<void()>([self] {
                                if (auto* hand = self.Get())
                                    hand->ShowPostFire();
                            }));
        }
    }
    // With 5 hits the period is 2 / 5 = 0.4 s, so the hits fall at 0.4, 0.8, 1.2, 1.6 and 2.0 s.
    // The fallback count avoids a division by zero.
    const float period = 2.0f / static_cast<float>(_makeDamagesCount > 0 ? _makeDamagesCount : DefaultDamagesCount);
    ScheduleRepeating("InvokeMakeDamageAction", period, period, [this] { InvokeMakeDamageAction(); });
    // The removal is timed from here and does not wait for the effects; by default the last hit is
    // 3 s earlier.
    Engine::Destroy(&gameObject(), LifeSeconds);
}

void SkillHandController::ShowPostFire()
{
    if (auto* postFire = _postFire.Get())
        postFire->SetActive(true);
}

bool SkillHandController::PostFireShown() const
{
    // A missing post-fire object counts as not shown.
    auto* postFire = _postFire.Get();
    return postFire && postFire->activeSelf();
}

void SkillHandController::InvokeMakeDamageAction()
{
    // The repeat ends itself one tick late: with 5 hits, the sixth tick at 2.4 s finds the count
    // at 0 and cancels.
    if (_makeDamagesCount <= 0)
    {
        Cancel("InvokeMakeDamageAction");
        return;
    }
    // The count drops before the callback runs, so code reading MakeDamagesCount inside the first
    // hit sees 4, not 5.
    --_makeDamagesCount;
    if (_makeDamageAction)
        _makeDamageAction();
}

void SkillHandController::DoSkillAction()
{
    if (_endSkillAction)
        _endSkillAction();
}

void SkillHandController::SetSkeletonAlpha(float alpha)
{
    if (auto* skeleton = _skeletonAnimation.Get())
        skeleton->SetAlpha(alpha);
}

void SkillHandController::OnEndGame()
{
    // The ticks are cancelled first, so no further hit depends on when the destruction takes
    // effect.
    Cancel("InvokeMakeDamageAction");
    Engine::Destroy(&gameObject());
}

Engine::Template SkillHandController::MakeTemplate()
{
    return Engine::Template{"SkillHand", [](Engine::GameObject& root) {
                                root.SetLayer(Engine::Layers::IgnoreRaycast);
                                auto& skeletonObject = Engine::CreateObject("Hand", &root);
                                auto& skeleton = skeletonObject.AddComponent<Engine::SkeletonView>();
                                skeleton.SetSkeleton("skill_hand");
                                skeleton.SetSortingOrder(345);
                                auto& rift = Engine::CreateObject("Rift", &root);
                                auto& marks = Engine::CreateObject("NailsTracks", &root);
                                marks.transform().SetLocalPosition({-0.3f, 0.3f, 0.0f});
                                auto& marksSprite = marks.AddComponent<Engine::SpriteRenderer>();
                                marksSprite.SetSprite("claw_marks");
                                marksSprite.SetSortingOrder(344);
                                // The trail is a child of the claw marks and shares their position
                                // and active state. ShowHand therefore activates the marks before
                                // it plays the trails.
                                auto& trailObject = Engine::CreateObject("FireTrail", &marks);
                                auto& trail = trailObject.AddComponent<Engine::ParticleSystem>();
                                // The trail must stay silent for a hand without the level-up, so
                                // only ShowHand starts it.
                                trail.main().playOnAwake = false;
                                trail.main().startColor = Engine::MinMaxColor::Constant({1.0f, 0.55f, 0.2f, 0.9f});
                                trail.main().startLifetime = Engine::MinMax{0.3f, 0.6f};
                                trail.main().rateOverTime = 30.0f;
                                // At 30 particles a second living at most 0.6 s, about 18 exist at
                                // once, so the cap of 30 is not reached.
                                trail.main().maxParticles = 30;
                                trail.SetSortingOrder(346);
                                auto& postFire = Engine::CreateObject("PostFire", &root);
                                auto& fire = postFire.AddComponent<Engine::SpriteRenderer>();
                                fire.SetSprite("particle");
                                fire.SetColor({1.0f, 0.45f, 0.15f, 0.8f});
                                // Sorting orders run from the post-fire at 343 through the marks
                                // at 344 and the hand at 345 to the trail at 346.
                                fire.SetSortingOrder(343);
                                root.AddComponent<SkillHandController>().SetParts({.skeleton = &skeleton,
                                                                                   .rift = &rift,
                                                                                   .nailsTracks = &marks,
                                                                                   .fireTrails = {&trail},
                                                                                   .postFire = &postFire});
                            }};
}
