#pragma once
// A dancing ghost of the spooky party: it grows in, rises slowly for the party's duration (the skill's perk
// increasing_duration_simple, whole seconds) and then goes; meanwhile it runs its action (a party wave from its
// place) at once and every ghostsDanceAttackReloadTime seconds.
#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

namespace Engine
{
class GameObject;
class SkeletonView;
} // namespace Engine

class SpookyPartyGhostController : public Engine::Behaviour
{
public:
    void SetPartyAnimation();
    void SetAction(std::function<void()> action) { _action = std::move(action); }
    void DoGhostAction();
    void OnEndGame();

    /// Whole seconds the ghost dances.
    static int PartyDuration();

    // ---- Scene data ----
    void SetGhost(Engine::GameObject* ghost);
    void SetSkeleton(Engine::SkeletonView* skeleton);
    void SetIsUpgraded(bool upgraded) { _isUpgraded = upgraded; }
    static Engine::Template MakeTemplate(bool upgraded);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen(bool listen);

    Engine::Ref<Engine::GameObject> _ghost;
    Engine::Ref<Engine::SkeletonView> _skeletonAnimation;
    bool _isUpgraded = false;
    /// Read by nothing.
    Engine::Vector3 _endPosition{};
    std::function<void()> _action;
    bool _listening = false;
};
