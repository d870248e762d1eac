/*
 * Connects a house in the scene with its Building from the city roster, which holds the hit
 * points. Hits enter through MakeHitDamage, which refuses them for a dead or shielded house,
 * applies the damage and then pays money, plays effects and reports the hit. The building's events
 * come back through OnHPChange, OnDeath and OnResurrection, which pass them on with this house as
 * argument or to the message bus. OnCreate finds the building and OnEnable subscribes to it, so
 * Setup must have set the address earlier. The fountain timer and the tap event are shared by all
 * houses.
 */
#include "Scripts/City/HouseController.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Log.h"
#include "Engine/Physics2D.h"
#include "Engine/Random.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "Scripts/Character/PlayerController.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/City/BuildingRendererModule.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/EnergyShieldController.h"
#include "Scripts/City/HealthBar.h"
#include "Scripts/City/HousesWindowsController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Crowd/CrowController.h"
#include "Scripts/Entities/PerkType.h"
#include "Scripts/Entities/WhiteVehicle.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/PerkSources.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/StatsUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::CitiesUtils;
using Utils::ResourcesUtils;
using Utils::StatsUtils;

namespace
{
// One tick is 100 nanoseconds.
constexpr int64_t TicksPerSecond = 10'000'000;

void AddMoneyFromHouse(double money) { ResourcesUtils::AddMoney(money, AnalyticParams::none, "", true, true, false); }
} // namespace

HouseController::State& HouseController::Own() { return Core::State().houses; }

HouseController::HouseController() = default;
HouseController::~HouseController() = default;

void HouseController::SetWindowsController(HousesWindowsController* windows) { _housesWindowsController = windows; }
void HouseController::SetHealthBar(HealthBar* healthBar) { _healthBar = healthBar; }
// The downcast holds because SetWindowsController accepts no other type; an empty reference stays
// null.
HousesWindowsController* HouseController::GetWindowsController() const
{
    return static_cast<HousesWindowsController*>(_housesWindowsController.Get());
}
HealthBar* HouseController::GetHealthBar() const { return static_cast<HealthBar*>(_healthBar.Get()); }

void HouseController::Setup(const Def& def)
{
    _houses = def.houses;
    _offsetPosition = def.offsetPosition;
    _needFlipXForFears = def.needFlipXForFears;
    _pathIndex = def.pathIndex;
    _startIndexPoint = def.startIndexPoint;
}

void HouseController::SetShield(EnergyShieldController* shield) { _shield = shield; }

bool HouseController::IsMain() const { return _building && _building->GetAddress() == HOUSES::MAIN_HOME; }
// A house without a building reports 0 HP, so hits and selection treat it like a dead one.
double HouseController::GetHP() const { return _building ? _building->GetHP() : 0.0; }
double HouseController::GetMaxHP() const { return _building ? _building->GetMaxHP() : 0.0; }

// Searching the parents lets a collider on a child object stand for its house.
HouseController* HouseController::FindHouse(const Engine::Collider2D& collider)
{
    return collider.gameObject().GetComponentInParent<HouseController>();
}

bool HouseController::HasProtectingShield() const
{
    auto* shield = _shield.Get();
    return shield && shield->IsProtect();
}

HouseController* HouseController::MakeHitDamage(double damage, DMG_PLACE place)
{
    const bool protectedHouse = HasProtectingShield();
    // A refused hit is announced only while the house lives; a destroyed house gives no shield
    // flash.
    if (GetHP() > 0.0 && protectedHouse)
        Messenger::Broadcast(MessengerKeys::HIT_MAIN_HOUSE);
    if (GetHP() <= 0.0 || protectedHouse)
        return this;

    // Positive HP was established above, and GetHP gives 0 without a building, so the pointer
    // cannot be null here.
    const double maxHP = _building->GetMaxHP();
    // Death or HP-changed handling runs inside, before the hit's own money.
    _building->MakeDamage(damage);

    // Direct attacks and skills go to separate totals; the crowd, poison and both fires are added
    // to neither.
    switch (place)
    {
    case DMG_PLACE::FIREBALL:
    case DMG_PLACE::TOUCH:
    case DMG_PLACE::BOOBLE_SPEACH:
        StatsUtils::AppendCachedDmg(damage);
        break;
    case DMG_PLACE::SKILL_FOG:
    case DMG_PLACE::SKILL_SPOOKY_PARTY:
    case DMG_PLACE::SKILL_HAND:
    case DMG_PLACE::BOOSTER_DARKNESS:
        StatsUtils::AppendCachedDmgSkills(damage);
        break;
    default:
        break;
    }

    // The reward follows the part of the full HP that was hit: 50 damage on a house of 200 gives a
    // share of 0.25.
    const float share = static_cast<float>(damage) / static_cast<float>(maxHP);
    AddMoneyFromHouse(GameBalance::GetDMGToMoney(share));
    Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_MONEY);

    auto* scene = SceneController::instance.Get();
    // About half of the hits show the money effect; the money itself has been paid already.
    if (scene && Engine::Random::Range(0.0f, 100.0f) < 50.0f)
        scene->InstantiateMoneyEffect(transform().position());

    const auto& config = City::GlobalConfigOrDefaults();
    auto& t = transform();
    if (config.offsetPosYOnHit != 0.0f)
    {
        // The resting height saved in OnEnable is used, not the current one, so hits during a
        // running bounce do not shift the house step by step.
        const float baseY = defaultPositionHouse.y;
        Engine::Tweens::LocalMoveY(t, baseY + config.offsetPosYOnHit, 0.2f)
            .OnComplete([ref = Engine::Ref<HouseController>(this), baseY] {
                // The house may be destroyed before the first tween ends, so the return move
                // starts only if the reference still resolves.
                if (auto* house = ref.Get())
                    Engine::Tweens::LocalMoveY(house->transform(), baseY, 0.2f);
            });
    }
    if (config.scalePowerOnHit != 0.0f)
    {
        const float p = config.scalePowerOnHit;
        // As with the height, the saved scale is the base, so quick hits cannot make the house
        // grow.
        const Engine::Vector3 baseScale = defaultScaleHouse;
        Engine::Tweens::Scale(t, Engine::Vector3{baseScale.x + p, baseScale.y + p, 1.0f}, 0.1f)
            .OnComplete([ref = Engine::Ref<HouseController>(this), baseScale] {
                if (auto* house = ref.Get())
                    Engine::Tweens::Scale(house->transform(), baseScale, 0.2f);
            });
    }

    OnHit.Invoke();
    Messenger::Broadcast(MessengerKeys::HIT_HOUSE);

    const float r = Engine::Random::Range(0.0f, 100.0f);
    // The sum acts as a percentage: 20 succeeds on about one hit in five, and 0 never does because
    // the comparison is strict.
    if (Utils::PerkSources::UpgradesMapSum(PerkType::tap_bonus_money_chance) > r)
        SpawnFountainMoney(transform().position());

    SpawnDMGTxt(damage, place);
    return this;
}

void HouseController::SpawnFountainMoney(Engine::Vector3 startPos)
{
    const int64_t now = Engine::Clock::LocalNowTicks();
    const int64_t delay = City::GlobalConfigOrDefaults().secondsDelayBetweenFountain * TicksPerSecond;
    // More than the full delay must have passed since the last payout of whichever house. A delay
    // of 30 s is 300,000,000 ticks.
    if (Own().lastTimeHouseBonus + delay >= now)
        return;
    Own().lastTimeHouseBonus = now;
    if (auto* scene = SceneController::instance.Get())
        scene->InstantiateFlyingMoney(startPos, 5);
    // The bonus is credited even when no scene is there to show the coins.
    AddMoneyFromHouse(GameBalance::GetFountainMoney());
}

void HouseController::Heal(double addedHP)
{
    if (!_building)
        return;
    _building->Heal(addedHP);
    OnHouseHeal.Invoke();
    // The number shows the amount asked for, not the HP actually gained.
    SpawnHealTxt(addedHP, DMG_PLACE::WHITE_CROWD);
}

void HouseController::Select(bool viewSelector)
{
    (void)viewSelector;
    City::PlaySound(transform(), SoundType::HOUSE_SELECT);
    // The target is stored before the player is told to fire, so the attack begins with this house
    // already chosen.
    CitiesUtils::SetAttackedHouse(_houses);
    if (auto* scene = SceneController::instance.Get())
    {
        if (auto* player = scene->GetPlayerController())
        {
            if (City::GlobalConfigOrDefaults().isAttackHousePerClick)
                player->StartSpawnFireballs();
            else
                player->Shoot();
        }
    }
    Messenger::Broadcast(MessengerKeys::TAP_TO_HOUSE);
}

void HouseController::OnPointerDown(Engine::PointerEventData& eventData)
{
    auto* scene = SceneController::instance.Get();
    // Selection is blocked while the city changes or is ready to change, and for a house without
    // HP.
    if (scene && !scene->IsCityChanging() && !scene->IsCityChangingAvailable() && GetHP() > 0.0)
        Select(false);
    const int count = Engine::Input::touchCount();
    const int pointer = eventData.pointerId;
    // Only the first two fingers are reported, and each only if that many touches exist, which
    // keeps GetTouch within its range. This runs for destroyed houses too.
    if (count >= 1 && (pointer == 0 || (pointer == 1 && count >= 2)))
        Own().OnHouseTapped.Invoke(Engine::Input::GetTouch(pointer).position);
}

HouseController* HouseController::SpawnHitEffect()
{
    if (auto* scene = SceneController::instance.Get())
        scene->InstantiateHitEffect(transform().position());
    return this;
}

void HouseController::SpawnDMGTxt(double dmg, DMG_PLACE place)
{
    if (auto* scene = SceneController::instance.Get())
        scene->SpawnTXTDmg(dmg, transform().position(), place);
}

void HouseController::SpawnHealTxt(double heal, DMG_PLACE place)
{
    if (auto* scene = SceneController::instance.Get())
        scene->SpawnTXTDmg(heal, transform().position(), place);
}

Engine::Vector3 HouseController::GetExpSpawnPosition() const
{
    const auto p = transform().position();
    return {p.x + _offsetPosition.x, p.y + _offsetPosition.y, 0.0f};
}

void HouseController::SpawnHuman()
{
    // A draw of 0 sends nobody out, so not every call produces a human.
    if (Engine::Random::Range(0, 4) <= 0)
        return;
    auto* scene = SceneController::instance.Get();
    auto* city = scene ? scene->GetCityController() : nullptr;
    if (auto* crowd = city ? city->CrowController() : nullptr)
        crowd->CreateHuman(_pathIndex, _startIndexPoint);
}

void HouseController::TestInviteWhiteHuman()
{
    auto* scene = gameObject().scene();
    if (!scene)
        return;
    const auto vehicles = scene->FindComponents<WhiteVehicle>(true);
    if (!vehicles.empty())
        vehicles.front()->TestSpawnWhiteHumans(*this);
}

void HouseController::IlluminateBySunrise(float duration)
{
    if (!_houseRendererModule)
        return;
    // The windows go dark only after the sunrise tween has finished, and only if the house still
    // exists then.
    _houseRendererModule->IlluminateBySunrise(duration).OnComplete([ref = Engine::Ref<HouseController>(this)] {
        if (auto* house = ref.Get())
            if (auto* windows = house->GetWindowsController())
                windows->TurnOffAllWindows(true);
    });
}

void HouseController::OnCreate()
{
    _building = CitiesUtils::GetHouse(_houses);
    if (_building && _building->GetAddress() != _houses)
    {
        // The roster answers another house for an address it lacks; such a house takes no part.
        Engine::Log::Error("[HouseController] the roster of the current city has no " + Engine::EnumName(_houses));
        // Dropping the building leaves the house with 0 HP and keeps OnEnable from subscribing to
        // another house's events.
        _building.reset();
    }
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>())
        _houseRendererModule = std::make_shared<BuildingRendererModule>(renderer, true);
}

void HouseController::OnEnable()
{
    if (!City::GlobalConfigOrDefaults().isActiveHousesForTouching)
        if (auto* box = GetComponent<Engine::BoxCollider2D>())
            box->SetEnabled(false);
    // Enabling a house counts as a payout, so the first fountain has to wait a full delay; as the
    // time is shared, this holds for all houses.
    Own().lastTimeHouseBonus = Engine::Clock::LocalNowTicks();
    // The resting pose for the hit tweens is taken here, so the house must already stand at its
    // final place and scale when enabled.
    defaultScaleHouse = transform().localScale();
    defaultPositionHouse = transform().localPosition();
    // The flag pairs each subscription with one removal in OnDisable, so repeated enabling cannot
    // double the events.
    if (_building && !_subscribed)
    {
        _building->OnHPChange += Engine::Delegate<void(Building&)>(this, &HouseController::OnHPChange);
        _building->OnDeath += Engine::Delegate<void(Building&)>(this, &HouseController::OnDeath);
        _building->OnResurrection += Engine::Delegate<void(Building&)>(this, &HouseController::OnResurrection);
        _subscribed = true;
    }
}

void HouseController::OnDisable()
{
    if (_building && _subscribed)
    {
        _building->OnHPChange -= Engine::Delegate<void(Building&)>(this, &HouseController::OnHPChange);
        _building->OnDeath -= Engine::Delegate<void(Building&)>(this, &HouseController::OnDeath);
        _building->OnResurrection -= Engine::Delegate<void(Building&)>(this, &HouseController::OnResurrection);
        _subscribed = false;
    }
}

// The hit tweens run on this transform and must not outlive it.
void HouseController::OnDestroy() { Engine::Tweens::Kill(transform()); }

// Runs inside MakeDamage. Direct listeners such as the energy tower hear of the death through
// OnHouseKilled first; the HOUSE_DESTROY broadcast, on which the shield tests whether to break,
// follows after the bonus is paid. Choosing the next attacked house comes last, once all of them
// have reacted.
void HouseController::OnDeath(Building& building)
{
    (void)building;
    StatsUtils::AppendDestroyedBuildings(1);
    StatsUtils::AppendHumans(0);
    StatsUtils::SaveCahedDmgToBD();
    StatsUtils::SaveCahedDmgSkillToBD();
    City::PlaySound(transform(), SoundType::HOUSE_DESTROY, 0.75f, 1.0f);
    OnHouseKilled.Invoke(*this);
    AddMoneyFromHouse(GameBalance::GetFearBonusForDestroyingBuilding());
    Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_MONEY);
    Messenger::Broadcast(MessengerKeys::HOUSE_DESTROY);
    CitiesUtils::SwitchAttackedHouse();
}

// Passes the building's event on with the house as its argument, so listeners need not know the
// building.
void HouseController::OnHPChange(Building& building)
{
    (void)building;
    OnHPChanged.Invoke(*this);
}

void HouseController::OnResurrection(Building& building)
{
    (void)building;
    StatsUtils::AppendResurrectedHouses(1);
    OnResurrected.Invoke(*this);
}
