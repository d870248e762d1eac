/*
 * Supplies crowd members from a pool, sets them on paths and keeps track of the white ones picked
 * as targets. Setup must come before OnBegin, which builds the pool from the template; without a
 * pool, CreateCrowd returns null and CreateHuman does nothing. White members pass through two
 * lists: _currentWhiteCrowMember, whose first entry gets the aim mark, and _targetWhiteCrowMember,
 * from which _targetCrowMember is drawn. RemoveWhiteMember takes the target out of both and picks
 * the next. Members are held through Ref, so each use checks for null.
 */
#include "Scripts/Crowd/CrowController.h"

#include <algorithm>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Physics2D.h"
#include "Engine/Random.h"
#include "Engine/SkeletonView.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/City/CityLayers.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Crowd/CrowdMemberAnimationController.h"
#include "Scripts/Crowd/CrowdMemberController.h"
#include "Scripts/Crowd/WayPoint.h"
#include "Scripts/Crowd/WayPointController.h"
#include "Scripts/ObjectPools/GameObjectPool.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/StatsUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

CrowController::State& CrowController::CrowdState() { return Core::State().crowd; }

CrowController::CrowController() = default;
// Defined in this source file, where GameObjectPool is a complete type, as destroying the
// unique_ptr to it requires.
CrowController::~CrowController() = default;

void CrowController::Setup(WayPointController* wayPoints, Engine::Template member)
{
    _wayPointController = wayPoints;
    _crowdMemberObject = std::move(member);
}

void CrowController::OnBegin()
{
    // Forgets the members of an earlier run before EnsurePool clears the pool they came from.
    _activeMembers.clear();
    EnsurePool();
    auto& data = Core::State().data;
    // Only a stored 1 means invulnerable; other values leave the crowd open to skills.
    CrowdState().MembersInvulnerable = data.GetLong(STR_INVULNERABLE_CROWD) == 1;
    // The limit itself still keeps the protection; one destroyed city more ends it. The flag is
    // cleared in the store too, so the next OnBegin does not bring it back.
    if (Utils::CitiesUtils::GetCountDestroyedCity() > InvulnerableCitiesLimit && CrowdState().MembersInvulnerable)
    {
        CrowdState().MembersInvulnerable = false;
        data.SetLong(STR_INVULNERABLE_CROWD, 0);
    }
}

void CrowController::EnsurePool()
{
    // The old pool is emptied before it is replaced or dropped, so a repeated OnBegin starts with
    // a new one.
    if (_crowdPool)
        _crowdPool->Clear();
    // Without a template the pool stays null, which is the state CreateCrowd and CreateHuman test
    // for.
    if (!_crowdMemberObject)
    {
        _crowdPool.reset();
        return;
    }
    _crowdPool = std::make_unique<GameObjectPool>(_crowdMemberObject, PoolCapacity, nullptr);
}

void CrowController::OnEnable()
{
    // The flag pairs each registration with one removal, so a repeated enable does not make
    // ResetAllMembers run twice per broadcast.
    if (_listening)
        return;
    Messenger::AddListener(MessengerKeys::ON_LEVEL_COMPLETE,
                           Messenger::BroadcastHandler(this, &CrowController::ResetAllMembers));
    _listening = true;
}

void CrowController::OnDisable()
{
    if (!_listening)
        return;
    // Must name the same object and method as the registration in OnEnable.
    Messenger::RemoveListener(MessengerKeys::ON_LEVEL_COMPLETE,
                              Messenger::BroadcastHandler(this, &CrowController::ResetAllMembers));
    _listening = false;
}

void CrowController::OnDestroy() { _crowdPool.reset(); }

CrowdMemberController* CrowController::CreateCrowd()
{
    if (!_crowdPool)
        return nullptr;
    auto ref = _crowdPool->Obtain();
    auto* object = ref.Get();
    if (!object)
        return nullptr;
    auto* member = object->GetComponent<CrowdMemberController>();
    if (!member)
        return nullptr;
    // The owner is set before the object is activated, so code that runs on activation can already
    // reach this controller.
    member->SetOwner(this);
    _activeMembers.emplace_back(member);
    object->SetActive(true);
    if (auto* wayPoints = _wayPointController.Get())
        object->SetParent(&wayPoints->gameObject(), true);
    return member;
}

void CrowController::CreateHuman(int indexPath, int startPointPath)
{
    if (!_crowdPool)
        return;
    auto* wayPoints = _wayPointController.Get();
    const auto path = wayPoints ? wayPoints->GetPath(indexPath) : std::vector<WayPoint*>{};
    // Missing way points give an empty path, which this check refuses as well. A path of 4 points
    // accepts 0 to 3. It runs before CreateCrowd, so a bad index takes nothing from the pool.
    if (startPointPath < 0 || startPointPath >= static_cast<int>(path.size()))
        return;
    auto* member = CreateCrowd();
    if (!member)
        return;
    // A pooled member may carry values from its last use, and CreateCrowd may just have changed
    // its parent, so scale and position are set afresh here.
    member->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    member->transform().SetPosition(path[static_cast<size_t>(startPointPath)]->transform().position());
    member->SetPath(path, startPointPath);
    if (auto* figure = member->AnimationController())
        figure->SetOffsetOrder(0);
    // Reached only when a member was placed; the early returns above leave the count alone.
    Utils::StatsUtils::AppendCashedHumans();
}

void CrowController::DeactivateCrowdMemberController(Engine::GameObject& member)
{
    // Hidden first, so the object is inactive when the pool takes it back; with no pool it is just
    // hidden.
    member.SetActive(false);
    if (_crowdPool)
        _crowdPool->Free(Engine::Ref<Engine::GameObject>(member));
}

void CrowController::ResetAllMembers()
{
    // ResetCrowMember must not lead to CreateCrowd, since growing _activeMembers would invalidate
    // this loop.
    for (auto& ref : _activeMembers)
        if (auto* member = ref.Get())
            member->ResetCrowMember();
}

CrowdMemberController* CrowController::GetFirstActiveWhiteMember() const
{
    // Deactivated members stay in the list, so the active check is what passes over those back in
    // the pool.
    for (const auto& ref : _activeMembers)
        if (auto* member = ref.Get())
            if (member->gameObject().activeInHierarchy() && member->CrowMemberType() == CROW_MEMBER_TYPE::WHITE)
                return member;
    return nullptr;
}

void CrowController::AddWhiteMember(CrowdMemberController& member)
{
    const auto listed = std::find_if(_targetWhiteCrowMember.begin(), _targetWhiteCrowMember.end(),
                                     [&](const auto& ref) { return ref.Get() == &member; });
    // A member already listed is ignored, so it has one entry and one chance in the random pick.
    if (listed != _targetWhiteCrowMember.end())
        return;
    _targetWhiteCrowMember.emplace_back(&member);
    member.ActivateTargetObject();
    // Once a target is chosen, the aim mark on the first current member is taken away.
    if (!_currentWhiteCrowMember.empty())
        if (auto* first = _currentWhiteCrowMember.front().Get())
            first->DeactivateAimObject();
    // The first member added stays the target until RemoveWhiteMember; later ones wait in the
    // list.
    if (!_targetCrowMember.Get())
        _targetCrowMember = &member;
}

void CrowController::AddAllWhiteMember(CrowdMemberController& member)
{
    _currentWhiteCrowMember.emplace_back(&member);
    // Size 1 after the insertion means the list was empty, so a second or third member gets no
    // mark.
    if (_currentWhiteCrowMember.size() == 1)
        member.ActivateAimObject();
}

void CrowController::RemoveWhiteMember()
{
    auto* target = _targetCrowMember.Get();
    if (!target)
        return;
    auto drop = [target](std::vector<Engine::Ref<CrowdMemberController>>& list) {
        std::erase_if(list, [target](const auto& ref) { return ref.Get() == target; });
    };
    // Both lists are purged before the next pick, so the removed member cannot be drawn again.
    drop(_targetWhiteCrowMember);
    drop(_currentWhiteCrowMember);
    target->ReversePath();
    target->DeactivateAimObject();
    target->OffAllObjects();
    _targetCrowMember = nullptr;
    // The upper bound must be exclusive: with 3 members left, the index runs from 0 to 2. With
    // none left the target stays null, and the next AddWhiteMember call fills it.
    if (!_targetWhiteCrowMember.empty())
        _targetCrowMember = _targetWhiteCrowMember[static_cast<size_t>(Engine::Random::Range(
                                                       0, static_cast<int>(_targetWhiteCrowMember.size())))]
                                .Get();
}

void CrowController::OnSkillTouchedMember(Engine::Collider2D& trigger)
{
    // The collider may sit on a child box of the member, so the controller is looked up through
    // the parents.
    auto* member = trigger.gameObject().GetComponentInParent<CrowdMemberController>();
    if (!member || member->CrowMemberType() != CROW_MEMBER_TYPE::WHITE || CrowdState().MembersInvulnerable)
        return;
    member->ReversePath();
}

namespace
{
// Builds one hidden figure with its skeleton and passes the animation controller back through the
// reference, straight into a field of Parts.
Engine::GameObject& AddFigure(Engine::GameObject& root, const char* name, const char* skeletonName,
                              CrowdMemberAnimationController*& controller)
{
    auto& figure = Engine::CreateObject(name, &root);
    auto& skeleton = figure.AddComponent<Engine::SkeletonView>();
    skeleton.SetSkeleton(skeletonName);
    skeleton.SetSortingOrder(1010);
    controller = &figure.AddComponent<CrowdMemberAnimationController>();
    controller->SetSkeleton(&skeleton);
    figure.SetActive(false);
    return figure;
}

Engine::GameObject& AddBox(Engine::GameObject& root, const char* name, Engine::Vector2 size, bool trigger)
{
    auto& object = Engine::CreateObject(name, &root);
    object.AddComponent<Engine::BoxCollider2D>(
        Engine::BoxCollider2DDef{.offset = {0.0f, size.y * 0.5f}, .isTrigger = trigger, .size = size});
    return object;
}
} // namespace

Engine::Template CrowController::MakeMemberTemplate()
{
    // The builder captures nothing, so each run makes a complete member from the given root alone.
    return Engine::Template{"CrowdMember", [](Engine::GameObject& root) {
                                root.SetLayer(Engine::Layers::IgnoreRaycast);
                                CrowdMemberController::Parts parts;
                                AddFigure(root, "WhiteMember", "crowd_white", parts.white);
                                AddFigure(root, "BlackMember", "crowd_black", parts.black);

                                auto& aim = Engine::CreateObject("Aim", &root);
                                aim.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
                                aim.transform().SetLocalScale({0.3f, 0.3f, 1.0f});
                                aim.AddComponent<Engine::SpriteRenderer>().SetSprite("ring");
                                aim.SetActive(false);
                                auto& target = Engine::CreateObject("Target", &root);
                                target.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
                                target.transform().SetLocalScale({0.3f, 0.3f, 1.0f});
                                target.AddComponent<Engine::SpriteRenderer>().SetSprite("ring");
                                target.SetActive(false);

                                auto& poof = Engine::CreateObject("Poof", &root);
                                parts.poof = &poof.AddComponent<Engine::ParticleSystem>();

                                // The skills' target and the pointer box follow the member's layer; the
                                // walking trigger stays on the layer that meets only the way points.
                                parts.colliders.push_back(&AddBox(root, "trigger", {0.25f, 0.35f}, true));
                                parts.colliders.push_back(&AddBox(root, "touch", {0.35f, 0.45f}, false));
                                auto& walker = AddBox(root, "walker", {0.1f, 0.1f}, true);
                                walker.SetTag(WayPoint::CrowdMemberTag);
                                walker.SetLayer(City::CityLayers::CrowdWalker);

                                auto& member = root.AddComponent<CrowdMemberController>();
                                // Comes last, when the figures, the particle system and the two
                                // boxes are all recorded in parts; the walker is left out of them.
                                member.SetParts(parts);
                            }};
}
