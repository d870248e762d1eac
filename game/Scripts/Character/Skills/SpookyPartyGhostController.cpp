/*
 * Runs one ghost from creation to removal. SetPartyAnimation sets up its whole life in one go: a
 * short growth, a slow rise whose length is also the ghost's lifetime, and a repeating call of the
 * action supplied from outside. The end of the rise or a level-complete message destroys the
 * object. The upgraded flag is read during that setup, so it has to be set beforehand.
 */
#include "Scripts/Character/Skills/SpookyPartyGhostController.h"

#include <string>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/SkeletonView.h"
#include "Engine/Tweens.h"
#include "Scripts/Entities/PerkType.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Utils/SkillUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void SpookyPartyGhostController::SetGhost(Engine::GameObject* ghost) { _ghost = ghost; }
void SpookyPartyGhostController::SetSkeleton(Engine::SkeletonView* skeleton) { _skeletonAnimation = skeleton; }

int SpookyPartyGhostController::PartyDuration()
{
    const Skill* skill = Utils::SkillUtils::GetSkill(SKILLS::SPOOKY_PARTY);
    // The cast drops the fraction, so a perk value of 7.9 gives 7 seconds. A missing skill gives
    // 0.
    return skill ? static_cast<int>(skill->GetPerkValue(PerkType::increasing_duration_simple, 0.0)) : 0;
}

void SpookyPartyGhostController::OnCreate()
{
    // Parts that were not assigned fall back to the own object and to a skeleton found below it,
    // before SetPartyAnimation uses them.
    if (!_ghost.Get())
        _ghost = &gameObject();
    if (!_skeletonAnimation.Get())
        _skeletonAnimation = GetComponentInChildren<Engine::SkeletonView>(true);
    SetPartyAnimation();
}

void SpookyPartyGhostController::OnEnable() { Listen(true); }
void SpookyPartyGhostController::OnDisable() { Listen(false); }

void SpookyPartyGhostController::Listen(bool listen)
{
    // Only a real change of state passes, which keeps adds and removals of the listener in pairs.
    if (listen == _listening)
        return;
    _listening = listen;
    const Messenger::BroadcastHandler end(this, &SpookyPartyGhostController::OnEndGame);
    if (listen)
        Messenger::AddListener(MessengerKeys::ON_LEVEL_COMPLETE, end);
    else
        Messenger::RemoveListener(MessengerKeys::ON_LEVEL_COMPLETE, end);
}

void SpookyPartyGhostController::SetPartyAnimation()
{
    Engine::GameObject* ghost = _ghost.Get();
    if (!ghost)
        return;
    // The scale is set to zero first so that the tween grows the ghost from nothing to 0.6 in 0.3
    // s; Z stays 1 throughout.
    ghost->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    Engine::Tweens::Scale(ghost->transform(), Engine::Vector3{0.6f, 0.6f, 1.0f}, 0.3f);
    const float duration = static_cast<float>(PartyDuration());
    Engine::Ref<SpookyPartyGhostController> self(this);
    // The target height is taken from the position at this moment, so the ghost must already stand
    // in its place: from y = 1.0 it rises to 1.3. The completion goes through a Ref because the
    // controller may be gone by then.
    Engine::Tweens::LocalMoveY(ghost->transform(), ghost->transform().position().y + 0.3f, duration).OnComplete([self] {
        if (auto* controller = self.Get())
            Engine::Destroy(&controller->gameObject());
    });
    const float period = Utils::SkillUtils::CurrentSkillsSetup().ghostsDanceAttackReloadTime;
    // A zero or negative reload time is replaced by 0.5 s. The first run has no delay, and runs
    // made before SetAction are skipped by the test in DoGhostAction.
    ScheduleRepeating("DoGhostAction", 0.0f, period > 0.0f ? period : 0.5f, [this] { DoGhostAction(); });
    // An upgraded ghost keeps the dance its template has set. The others get a looping dance with
    // a random number, for example "ghost_dance-3".
    if (!_isUpgraded)
        if (auto* skeleton = _skeletonAnimation.Get())
        {
            skeleton->SetTimeScale(1.0f);
            skeleton->SetAnimation(0, "ghost_dance-" + std::to_string(Engine::Random::Range(1, 5)), true);
        }
}

void SpookyPartyGhostController::DoGhostAction()
{
    if (_action)
        _action();
}

void SpookyPartyGhostController::OnEndGame()
{
    // Stopping the repeat first ensures that the action is not run again while the object is being
    // removed.
    Cancel("DoGhostAction");
    Engine::Destroy(&gameObject());
}

Engine::Template SpookyPartyGhostController::MakeTemplate(bool upgraded)
{
    // The flag is captured by value because the builder can run after MakeTemplate has returned.
    return Engine::Template{upgraded ? "SpookyPartyGhostUpgraded" : "SpookyPartyGhost",
                            [upgraded](Engine::GameObject& root) {
                                // The ghost is the root itself, placed at the scene root, so its local
                                // rise is a rise in the world.
                                root.SetLayer(Engine::Layers::IgnoreRaycast);
                                auto& ghost = root;
                                auto& skeleton = ghost.AddComponent<Engine::SkeletonView>();
                                skeleton.SetSkeleton("party_ghost");
                                skeleton.SetSortingOrder(350);
                                if (upgraded)
                                {
                                    skeleton.SetColor({1.0f, 0.8f, 0.45f, 1.0f});
                                    skeleton.SetAnimation(0, "ghost_dance-1", true);
                                }
                                auto& controller = root.AddComponent<SpookyPartyGhostController>();
                                controller.SetGhost(&ghost);
                                controller.SetSkeleton(&skeleton);
                                // This flag is what makes SetPartyAnimation leave the dance chosen
                                // above alone.
                                controller.SetIsUpgraded(upgraded);
                            }};
}
