/*
 * Turns taps into attacks and runs the spooky party. A press on the area or a tap reported by a
 * house ends in SpawnWaveOnTouch, which converts the point to world space, drops it if it lies
 * above or below the collider, and passes it to AttackArea and the circle effect. The setup's
 * attack type then selects waves or a warm projectile. The party runs on its own schedule:
 * ActivateSpookyParty shuffles the living houses, and each tick of SpawnDanceOfSpirits places a
 * ghost whose action spawns a pooled wave.
 */
#include "Scripts/Character/TouchesArea.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Physics2D.h"
#include "Engine/Random.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Scripts/Character/Skills/SpookyPartyGhostController.h"
#include "Scripts/Character/TouchWave.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Crowd/CrowController.h"
#include "Scripts/Crowd/CrowdMemberController.h"
#include "Scripts/Effects/SpookyPartyWave.h"
#include "Scripts/Effects/TouchWarm.h"
#include "Scripts/Entities/PerkType.h"
#include "Scripts/Entities/SKILLS.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/ObjectPools/PoolsManager.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/PerkSources.h"
#include "Scripts/Utils/SkillUtils.h"
#include "Scripts/Utils/StatsUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace
{
// Identifies the repeating schedule; starting and cancelling must use the same name.
constexpr const char* DanceOfSpirits = "SpawnDanceOfSpirits";
constexpr float RadToDeg = 57.29577951308232f;

// Null when there is no scene controller; the callers treat that as a city without houses.
CityController* SceneCity()
{
    auto* scene = SceneController::instance.Get();
    return scene ? scene->GetCityController() : nullptr;
}
} // namespace

TouchesArea::State& TouchesArea::Own() { return Core::State().touchesArea; }

void TouchesArea::Setup(Def def) { _def = std::move(def); }
void TouchesArea::SetCamera(Engine::Camera* camera) { _camera = Engine::Ref<Engine::Camera>(camera); }
void TouchesArea::SetTouchCollider(Engine::Collider2D* collider)
{
    _touchCollider = Engine::Ref<Engine::Collider2D>(collider);
}

const Setups::PlayerAttackSetup& TouchesArea::AttackSetup()
{
    // A setup placed in the game state wins over the one from the context, and built-in defaults
    // come last. The defaults are static, so the returned reference stays valid after the call.
    if (Own()._attackSetup)
        return *Own()._attackSetup;
    if (const auto* fromContext = Core::Context::PlayerAttackSetup())
        return *fromContext;
    static const Setups::PlayerAttackSetup defaults{};
    return defaults;
}

void TouchesArea::OnCreate()
{
    // The area created last becomes the shared instance.
    _instance = Engine::Ref<TouchesArea>(this);
    if (!_touchCollider)
        _touchCollider = Engine::Ref<Engine::Collider2D>(GetComponent<Engine::Collider2D>());
}

void TouchesArea::OnEnable()
{
    Messenger::AddListener(MessengerKeys::ON_LEVEL_COMPLETE,
                           Messenger::BroadcastHandler(this, &TouchesArea::OnEndGame));
    HouseController::Own().OnHouseTapped += Engine::Delegate<void(Engine::Vector2)>(this, &TouchesArea::OnHouseTap);
    _listening = true;
}

void TouchesArea::OnDisable()
{
    // Guards against removing handlers that OnEnable never added, or removing them twice.
    if (!_listening)
        return;
    Messenger::RemoveListener(MessengerKeys::ON_LEVEL_COMPLETE,
                              Messenger::BroadcastHandler(this, &TouchesArea::OnEndGame));
    // After a full restart the game state, and the event with it, is gone already.
    if (Core::HasState())
        HouseController::Own().OnHouseTapped -= Engine::Delegate<void(Engine::Vector2)>(this, &TouchesArea::OnHouseTap);
    _listening = false;
}

Engine::Camera* TouchesArea::CameraOrMain() const
{
    if (auto* camera = _camera.Get())
        return camera;
    return Engine::Camera::main();
}

// A tap on a house comes through the house's event and not OnPointerDown, so the check for a
// stopped attack has to be made here as well.
void TouchesArea::OnHouseTap(Engine::Vector2 screenPosition)
{
    auto* scene = SceneController::instance.Get();
    if (scene && scene->IsAttackStopped())
        return;
    SpawnWaveOnTouch(screenPosition);
}

void TouchesArea::OnPointerDown(Engine::PointerEventData& eventData)
{
    const int count = Engine::Input::touchCount();
    const int pointer = eventData.pointerId;
    // Accepts the first two fingers only. Pointer 1 needs at least two touches, because
    // GetTouch(1) would otherwise have nothing to read; pointer 2 and negative ids are ignored.
    if (count <= 0 || pointer < 0 || pointer > 1 || (pointer == 1 && count <= 1))
        return;
    const Engine::Vector2 screen = Engine::Input::GetTouch(pointer).position;
    const auto* scene = gameObject().scene();
    // In this scene a tap attacks without asking whether the attack is stopped, and it is also
    // announced to listeners.
    if (scene && scene->name() == "FirstScene")
    {
        SpawnWaveOnTouch(screen);
        Messenger::Broadcast(MessengerKeys::TAP);
        return;
    }
    auto* controller = SceneController::instance.Get();
    // Without a scene controller nothing can have stopped the attack, so the tap counts.
    if (!controller || !controller->IsAttackStopped())
        SpawnWaveOnTouch(screen);
}

void TouchesArea::SpawnWaveOnTouch(Engine::Vector2 screenPosition)
{
    auto* camera = CameraOrMain();
    if (!camera)
        return;
    Engine::Vector3 point = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0f});
    if (auto* collider = _touchCollider.Get())
    {
        // Only the height is tested: a collider of height 10 centred on y 0 accepts points from -5
        // to 5 at any x. A house tap did not have to hit this collider, so the test matters for it
        // too.
        const auto bounds = collider->bounds();
        if (point.y > bounds.max.y || point.y < bounds.min.y)
            return;
    }
    // Replaces the depth that came from the camera, so the attack and the circle share one z.
    point.z = 10.0f;
    AttackArea(AttackSetup().playerTouchAttackType, point);
    SpawnUnderTouchCircle(point);
}

void TouchesArea::AttackArea(TOUCH_ATTACK_TYPE type, Engine::Vector3 touchPosition)
{
    switch (type)
    {
    case TOUCH_ATTACK_TYPE::DAMAGE_EXPANDING_AREA:
        // Runs as a routine because extra waves from upgrades follow after pauses.
        StartRoutine(SpawnTouchWave(touchPosition));
        break;
    case TOUCH_ATTACK_TYPE::HORIZONTAL_WAVE:
        // No target: the projectile gets a random turn.
        SpawnWarm(touchPosition, nullptr);
        break;
    case TOUCH_ATTACK_TYPE::TOUCH_NEAREST_ATTACK:
    {
        // No house left to aim at: the tap has no target and does nothing.
        auto* city = SceneCity();
        auto* house = city ? city->GetNearestHouseForAttack(touchPosition) : nullptr;
        if (house)
            SpawnWarm(touchPosition, &house->transform());
        break;
    }
    default:
        break;
    }
}

Engine::Routine TouchesArea::SpawnTouchWave(Engine::Vector3 sourcePosition)
{
    for (int i = 0;; ++i)
    {
        // Read again on each pass, so an upgrade bought between two waves still counts. A sum of 2
        // gives 3 waves, for i = 0, 1 and 2; with no upgrade there is one.
        const double waves = Utils::PerkSources::UpgradesMapSum(PerkType::additional_waves_count) + 1.0;
        if (!(static_cast<double>(i) < waves))
            co_return;
        const auto echoChance = static_cast<float>(Utils::PerkSources::UpgradesMapSum(PerkType::tap_echo_chance));
        if (auto* wave =
                dynamic_cast<TouchWave*>(PoolsManager::GetPooledObject(PooledObjectType::TOUCH_WAVE, sourcePosition)))
            wave->Emmit(echoChance);
        // Each wave counts as a touch, even when the pool had none to give. It must follow Emmit,
        // which tests the count before this wave is added.
        Utils::StatsUtils::AppendCachedTouches(1.0);
        co_await Engine::WaitSeconds{MultiWaveWait};
    }
}

void TouchesArea::SpawnUnderTouchCircle(Engine::Vector3 touchPosition)
{
    if (!_def.touchCircleOriginal)
        return;
    auto& circle = Engine::Instantiate(_def.touchCircleOriginal, touchPosition);
    auto* sprite = circle.GetComponentInChildren<Engine::SpriteRenderer>();
    if (!sprite)
    {
        // A copy without a sprite would have no tween to end it, so it is removed at once.
        Engine::Destroy(&circle);
        return;
    }
    // Starts clear whatever colour the template has, so the fade to white begins from nothing.
    sprite->SetColor(Engine::Color::clear());
    Engine::Ref<Engine::GameObject> copy(&circle);
    auto sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::Tweens::ColorTo(*sprite, Engine::Color::white(), _def.touchDuration))
        .Append(Engine::Tweens::ColorTo(*sprite, Engine::Color::clear(), _def.touchDuration));
    // Removal is tied to the kill and not to the last fade, so a sequence stopped early takes its
    // circle along. The reference covers a circle that has already been destroyed.
    sequence.SetTarget(Engine::TweenTarget::Of(circle.transform())).OnKill([copy] {
        if (auto* object = copy.Get())
            Engine::Destroy(object);
    });
}

void TouchesArea::SpawnWarm(Engine::Vector3 sourcePosition, Engine::Transform* targetPoint)
{
    if (!_def.warmOriginal)
        return;
    auto& copy = Engine::Instantiate(_def.warmOriginal, sourcePosition);
    auto* warm = copy.GetComponentInChildren<Entities::TouchWarm>();
    if (!warm)
        return;
    if (!targetPoint)
    {
        // Adds to the copy's present rotation instead of replacing it.
        copy.transform().SetRotationZ(copy.transform().rotationZ() + warm->GetRandomRotationAngle());
        return;
    }
    const Engine::Vector3 target = targetPoint->position();
    const float dx = target.x - sourcePosition.x;
    const float dy = target.y - sourcePosition.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The angle from the vertical: a target 3 to the right and 4 up is 5 away, and acos(4 / 5) is
    // about 36.9 degrees. The zero check avoids a division by zero when the tap is right on the
    // target, and the min keeps rounding from pushing the ratio above 1, where acos has no result.
    const float angle = distance > 0.0f ? std::acos(std::min(1.0f, std::fabs(dy) / distance)) * RadToDeg : 0.0f;
    // The sign picks the side: a target to the right gives -36.9 in that example, one to the left
    // +36.9.
    copy.transform().SetRotationZ(sourcePosition.x < target.x ? -angle : angle);
    // Only an aimed projectile gets these settings; the randomly turned one has returned above and
    // keeps the template's.
    warm->SetLifetime(-1.0f)->SetDestroyOnTrigger(true);
}

// ---- Spooky party ----

void TouchesArea::InitializeSpookyParty()
{
    // Set before the city is checked, so the houses are gathered on the first activation and later
    // ones only filter that list.
    _spookyPartyInitialized = true;
    auto* city = SceneCity();
    _crowController = Engine::Ref<CrowController>(city ? city->CrowController() : nullptr);
    _houses.clear();
    _mainHouse = {};
    _lowestBuildingPoint = {};
    if (!city)
        return;
    for (auto* house : city->Houses())
    {
        // The main house is kept apart, so ghosts do not pick it like the others; it is used on
        // boss levels when no other house is left.
        if (house->GetHouseType() == HOUSES::MAIN_HOME)
            _mainHouse = Engine::Ref<HouseController>(house);
        else
            _houses.emplace_back(house);
        const auto position = house->transform().position();
        // The search starts at the origin, so the result is never above y 0. Houses at 1, -2 and
        // -1.5 give -2, and the margin below makes it -2.5. The main house takes part as well.
        if (position.y < _lowestBuildingPoint.y)
            _lowestBuildingPoint = position;
    }
    _lowestBuildingPoint.y -= 0.5f;
}

void TouchesArea::ActivateSpookyParty()
{
    if (!_spookyPartyInitialized)
        InitializeSpookyParty();

    // Filtered from the previous list: a house dropped once does not come back.
    std::vector<std::pair<float, Engine::Ref<HouseController>>> keyed;
    for (const auto& ref : _houses)
        if (auto* house = ref.Get(); house && house->GetHP() > 0.0)
            keyed.emplace_back(Engine::Random::Value(), ref);
    // Each house got its random key before sorting, which makes this a shuffle with a consistent
    // comparison; drawing random numbers inside the comparator would break the ordering the sort
    // relies on.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    _houses.clear();
    for (auto& [key, ref] : keyed)
        _houses.push_back(ref);

    // A dance still running must end first, or two schedules would advance the same counter.
    Cancel(DanceOfSpirits);
    City::PlaySound(transform(), SoundType::BTN_SPOOKY_PARTY_CLICK, 0.8f, 1.0f);
    const auto voice = static_cast<float>(
        Utils::PerkSources::SkillPerk(SKILLS::SPOOKY_PARTY, PerkType::increasing_duration_simple, 0.2));
    City::PlaySound(transform(), SoundType::GHOST_VOICE, 1.0f, 0.9f, voice);
    const float period = Utils::SkillUtils::CurrentSkillsSetup().repeatSpeedSpawnGhosts;
    ScheduleRepeating(DanceOfSpirits, 0.2f, period, [this] { SpawnDanceOfSpirits(); });
    // Records the full number at the start, not ghost by ghost.
    Utils::StatsUtils::AppendSpawnedGhosts(GameBalance::GetCountGhosts());
}

// Chooses the place by priority: an active white crowd member above the lowest building, then the
// shuffled houses, and with no house left a point in the open or near the main house.
Engine::Vector3 TouchesArea::NextGhostPosition()
{
    if (auto* crowd = _crowController.Get())
        if (auto* healer = crowd->GetFirstActiveWhiteMember())
            if (healer->transform().position().y > _lowestBuildingPoint.y)
                return healer->transform().position();
    std::vector<HouseController*> houses;
    for (const auto& ref : _houses)
        if (auto* house = ref.Get())
            houses.push_back(house);
    if (!houses.empty())
    {
        const int count = static_cast<int>(houses.size());
        // The first ghosts take one house each in shuffled order. With 3 houses, ghosts 0, 1 and 2
        // get their own, and from ghost 3 on a random house is used with an offset of at most 1
        // unit.
        if (counterSpookySpirits < count)
            return houses[static_cast<size_t>(counterSpookySpirits)]->transform().position();
        const int index = Engine::Random::Range(0, count - 1);
        const auto offset = Engine::Random::InsideUnitCircle();
        return houses[static_cast<size_t>(index)]->transform().position() + Engine::Vector3{offset.x, offset.y, 0.0f};
    }
    const auto& city = Utils::CitiesUtils::CurrentCity();
    // Outside boss levels, or with no current city, the ghost appears anywhere in the band that
    // holds the houses' colliders.
    if (!city || !city->IsBossLevel())
        return {Engine::Random::Range(-3.0f, 3.0f),
                Engine::Random::Range(CityController::Own().minYposColliders, CityController::Own().maxYposColliders),
                0.0f};
    const auto offset = Engine::Random::InsideUnitCircle();
    // Falls back to the origin when the main house is gone or was never found.
    const Engine::Vector3 main = _mainHouse ? _mainHouse->transform().position() : Engine::Vector3{};
    return main + Engine::Vector3{offset.x, offset.y, 0.0f};
}

void TouchesArea::SpawnDanceOfSpirits()
{
    // The dance ends on the tick after the last ghost: with 5 ghosts, the sixth tick cancels the
    // schedule and resets the counter for the next party.
    if (counterSpookySpirits >= GameBalance::GetCountGhosts())
    {
        Cancel(DanceOfSpirits);
        counterSpookySpirits = 0;
        return;
    }
    const Engine::Vector3 position = NextGhostPosition();
    const auto* map = Utils::SkillUtils::CurrentUpgradesMap();
    const bool upgraded = map && map->IsSkillLevelUpAcquired(SKILLS::SPOOKY_PARTY);
    const Engine::Template& ghostTemplate = upgraded ? _def.spookyPartyUpgradedGhost : _def.spookyPartyGhost;
    if (ghostTemplate)
    {
        auto& ghost = Engine::Instantiate(ghostTemplate, position);
        if (auto* controller = ghost.GetComponentInChildren<SpookyPartyGhostController>())
        {
            Engine::Ref<TouchesArea> self(this);
            // Position and upgrade state are copied when the ghost appears, so its waves start at
            // the spawn point even if the ghost has drifted. The area is held by reference and
            // checked, since the ghost may outlive it.
            controller->SetAction([self, position, upgraded] {
                if (auto* area = self.Get())
                    area->SpawnSpookyWave(position, upgraded);
            });
        }
    }
    // Counts even when no template is set, so the dance still comes to its end.
    ++counterSpookySpirits;
}

void TouchesArea::SpawnSpookyWave(Engine::Vector3 sourcePosition, bool isLevelUpped)
{
    auto* wave = dynamic_cast<TouchEffects::SpookyPartyWave*>(
        PoolsManager::GetPooledObject(PooledObjectType::SPOOKY_WAVE, sourcePosition));
    if (!wave)
        return;
    // Set on each use and before the wave starts, because a pooled wave may still carry the level
    // of its last use.
    wave->SetLevelUpped(isLevelUpped);
    wave->Emmit();
}

void TouchesArea::SpawnGhostEffect(Engine::Vector3 position)
{
    if (_def.touchGhost)
        Engine::Instantiate(_def.touchGhost, position);
}

// Stops further ghosts when the level is complete; those already out are left to finish.
void TouchesArea::OnEndGame() { Cancel(DanceOfSpirits); }
