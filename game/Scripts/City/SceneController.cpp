/*
 * Runs the attack scene: it builds the current city, points the player's shots at the attacked
 * house and carries out the skills, boosters and rewards that act on the houses. Start-up builds
 * the city first and then resets the player, because the target is looked up among the new houses.
 * Messenger broadcasts and the events of houses and the terrible tree drive most reactions, which
 * end in damage, debuffs, money or spawned effects. The city can be replaced while delayed work is
 * pending, so such work looks it up again or carries copied values. Many effect templates are
 * optional, and their visuals are skipped when absent.
 */
#include "Scripts/City/SceneController.h"

#include <cmath>
#include <memory>

#include "ApplicationLibrary/Common/DelayedCallback.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Log.h"
#include "Engine/Random.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Scripts/Character/PlayerController.h"
#include "Scripts/Character/Skills/SkillHandController.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/CityTemplates.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/HousesDistances.h"
#include "Scripts/Core/AnalyticEvents.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Dialogs/ComixViewController.h"
#include "Scripts/Effects/HouseDebuffs.h"
#include "Scripts/Effects/TreeWaveAttack.h"
#include "Scripts/Entities/Catcher.h"
#include "Scripts/Entities/PerkType.h"
#include "Scripts/Entities/TerribleTree.h"
#include "Scripts/Entities/VehicleController.h"
#include "Scripts/GameBalance.h"
#include "Scripts/ObjectPools/PoolsManager.h"
#include "Scripts/PooledObjects/PooledObject.h"
#include "Scripts/ResourceItemView.h"
#include "Scripts/Setups/CitiesSetup.h"
#include "Scripts/Setups/ComicsSetup.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Tags.h"
#include "Scripts/UI/CanvasLocationController.h"
#include "Scripts/UI/ExtensionUtils.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/CreaturesUtils.h"
#include "Scripts/Utils/EquipmentUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "Scripts/Utils/SkillUtils.h"
#include "Scripts/Utils/StatsUtils.h"
#include "Templates/ComixTemplates.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::CitiesUtils;

namespace
{
/// The city table and the templates when the scene wiring gives none (loaded once).
const Setups::CitiesSetup& DefaultCitiesSetup()
{
    // The function-local static loads the table on first use and keeps it for the rest of the
    // program, so the returned reference stays valid.
    static const Setups::CitiesSetup setup = Setups::CitiesSetup::Load();
    return setup;
}
const City::CityTemplates& DefaultCityTemplates()
{
    static const City::CityTemplates templates = City::CityTemplates::Load();
    return templates;
}

// Finds the dialogs container by tag through the object's scene. The result is null when the
// object has no scene, nothing carries the tag or the tagged object lacks the component, so
// callers must check it.
DialogsContainer* SceneDialogs(const Engine::GameObject& anyObject)
{
    auto* scene = anyObject.scene();
    auto* root = scene ? scene->FindWithTag(Assets::Scripts::Tags::DialogsContainer) : nullptr;
    return root ? root->GetComponent<DialogsContainer>() : nullptr;
}
} // namespace

SceneController::State& SceneController::Own() { return Core::State().attackScene; }

void SceneController::SetPlayerController(Character::PlayerController* player) { _playerController = player; }
void SceneController::SetVehicleController(VehicleController* vehicles) { _vehicleController = vehicles; }
void SceneController::SetComixParent(Engine::GameObject* parent) { _comixParent = parent; }
Character::PlayerController* SceneController::GetPlayerController() const { return _playerController.Get(); }
CityController* SceneController::GetCityController() const { return _cityController.Get(); }
HouseController* SceneController::GetSelectedHouse() const { return _fireballTarget.Get(); }

void SceneController::OnCreate()
{
    // The controller subscribes to its own city-changing events here, so raising one of them is
    // what updates the two state flags.
    instance = Engine::Ref<SceneController>(this);
    OnCityChangingIsAvailable += Engine::Delegate<void()>(this, &SceneController::OnCityChangingAvailableHandler);
    OnStartCityChanging += Engine::Delegate<void()>(this, &SceneController::OnStartCityChangingHandler);
    OnFinishCityChanging += Engine::Delegate<void()>(this, &SceneController::OnFinishCityChangingHandler);
}

void SceneController::OnEnable()
{
    // The flag keeps a repeated enable from registering the same handlers twice, which would run
    // each reaction more than once per broadcast.
    if (_listening)
        return;
    Messenger::AddListener(MessengerKeys::ON_PLAYER_CUSTOMS_DIALOG_OPENED,
                           Messenger::BroadcastHandler(this, &SceneController::Pause));
    Messenger::AddListener(MessengerKeys::ON_PLAYER_CUSTOMS_DIALOG_CLOSED,
                           Messenger::BroadcastHandler(this, &SceneController::Resume));
    ListenToReactions(true);
    _listening = true;
}

void SceneController::WaveAttack(Engine::Vector3 treePosition, float waveStepDuration, double damage, float maxDistance)
{
    // The number of affected houses comes from the tree of the current city and was stored when
    // that city was built.
    Effects::TreeWaveAttack::WaveAttack(*this, _cityController.Get(), treePosition, waveStepDuration, damage,
                                        maxDistance, _waveStepAffectedHouses);
}

void SceneController::SetDebuffOnHouse(Effects::DebuffType debuffType, HouseController* house,
                                       double damagePerDurationAppend)
{
    Effects::HouseDebuffs::SetDebuffOnHouse(debuffType, house, damagePerDurationAppend);
}

void SceneController::SetFireOnHouse(HouseController* house, bool golden, double damagePerDurationAppend)
{
    Effects::HouseDebuffs::SetFireOnHouse(house, golden, damagePerDurationAppend);
}

void SceneController::SetPoisonOnHouse(HouseController* house, double damagePerDurationAppend)
{
    Effects::HouseDebuffs::SetPoisonOnHouse(house, damagePerDurationAppend);
}

void SceneController::OnDisable()
{
    // The tree is released before the listening check, since its subscription is made by
    // ReinitializeCity and does not depend on the _listening flag.
    if (auto* city = _cityController.Get())
        if (auto* tree = city->CityTerribleTree())
            tree->OnEmitWave -= _treeWaveHandler;
    if (!_listening)
        return;
    // The handlers are built anew from the same object and methods as in OnEnable, and that pair
    // is what identifies the registration to remove. Any listener added there needs its
    // counterpart here.
    Messenger::RemoveListener(MessengerKeys::ON_PLAYER_CUSTOMS_DIALOG_OPENED,
                              Messenger::BroadcastHandler(this, &SceneController::Pause));
    Messenger::RemoveListener(MessengerKeys::ON_PLAYER_CUSTOMS_DIALOG_CLOSED,
                              Messenger::BroadcastHandler(this, &SceneController::Resume));
    ListenToReactions(false);
    _listening = false;
}

void SceneController::OnBegin()
{
    Engine::Input::SetMultiTouchEnabled(City::GlobalConfigOrDefaults().IsDebugActive);
    UpdateVehiclesActivation();
    // The order matters: the city must exist and the attacked house must be chosen before
    // ReinitializePlayer looks up the shot target.
    ReinitializeCity();
    CitiesUtils::SwitchAttackedHouse();
    ReinitializePlayer();
    Schedule("DelayedInitBroadcast", 1.5f, [] { Messenger::Broadcast(MessengerKeys::ON_HOME_SCENE_INITIALIZED); });
}

// Replaces the city object: detach from the old tree, destroy the old city, instantiate the
// template for the current one, then connect its tree and houses. A missing current city or
// template is logged and ends the build early.
void SceneController::ReinitializeCity()
{
    if (auto* oldCity = _cityController.Get())
        if (auto* oldTree = oldCity->CityTerribleTree())
            oldTree->OnEmitWave -= _treeWaveHandler;
    // The old city is searched for by tag before the new object receives the same tag; searching
    // later could find the new city.
    if (auto* scene = gameObject().scene())
        if (auto* oldCity = scene->FindWithTag(Assets::Scripts::Tags::City))
            Engine::Destroy(oldCity);

    const auto& city = CitiesUtils::CurrentCity();
    if (!city)
    {
        Engine::Log::Error("[SceneController] no current city to build");
        return;
    }
    // A table set by the scene wiring takes precedence over the shared default one.
    const auto& table = _citiesSetup ? *_citiesSetup : DefaultCitiesSetup();
    const Engine::TemplateRef* ref = table.GetCityObj(city->RelatedCity());
    Engine::Template prefab = ref ? DefaultCityTemplates().MakeTemplate(*ref) : Engine::Template{};
    if (!prefab)
    {
        Engine::Log::Error("[SceneController] no city template for " + Engine::EnumName(city->RelatedCity()));
        return;
    }
    auto& cityObject = Engine::Instantiate(prefab, &gameObject());
    cityObject.SetTag(Assets::Scripts::Tags::City);
    cityObject.transform().SetPosition(_localCityPosition);
    auto* cityController = cityObject.GetComponent<CityController>();
    // The reference is stored before the null check, so a template without a CityController clears
    // the old reference instead of leaving it in place.
    _cityController = cityController;
    if (!cityController)
        return;
    if (auto* tree = cityController->CityTerribleTree())
    {
        _waveStepAffectedHouses = tree->GetAffectedHousesCount();
        // The delegate is kept in a member because OnDisable and the next rebuild need the same
        // one to unsubscribe.
        _treeWaveHandler =
            Engine::Delegate<void(Engine::Vector3, float, double, float)>(this, &SceneController::WaveAttack);
        tree->OnEmitWave += _treeWaveHandler;
    }
    // Each build creates new house objects, so the kill handler has to be attached again every
    // time.
    for (auto* house : cityController->Houses())
        house->OnHouseKilled += Engine::Delegate<void(HouseController&)>(this, &SceneController::OnKillingHouse);
    cityController->ReinitializeOffsetPositionForGhosts();
    if (Utils::SettingsUtils::SoundIsOn())
        Utils::StatsUtils::AppendRoundsWithSounds();
    AnalyticsHelper::AppendLVLCount();
}

void SceneController::ReinitializePlayer()
{
    if (auto* player = _playerController.Get())
        player->ResetPlayer();
    // Called after the reset with the attacked house read afresh, which ties the target to the
    // city now in the scene.
    SetBulletPositionForPlayer(CitiesUtils::AttackedHouse());
}

void SceneController::SetBulletPositionForPlayer(HOUSES house)
{
    auto* city = _cityController.Get();
    // Without a city the target becomes null, so GetSelectedHouse can return null and its users
    // must allow for it.
    _fireballTarget = city ? city->GetHouse(house) : nullptr;
}

// Pays for a destroyed house, shows the coin and refreshes the counter, then retargets. The money
// is added before the refresh broadcast so that listeners read the new balance.
void SceneController::OnKillingHouse(HouseController& house)
{
    Utils::ResourcesUtils::AddMoney(GameBalance::GetAdditionalMoneyForDestroyingCity(), AnalyticParams::claim,
                                    "killing_house", true, true, false);
    InstantiateMoneyEffect(house.transform().position());
    Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_MONEY);
    // The main house additionally announces its fall with three broadcasts. They go out before the
    // retargeting below, so their listeners still see the previous shot target unless they change
    // it themselves.
    if (house.GetHouseType() == HOUSES::MAIN_HOME)
    {
        Messenger::Broadcast(MessengerKeys::MAIN_HOUSE_DESTROYED);
        Messenger::Broadcast(MessengerKeys::TAP_TO_X2);
        Messenger::Broadcast(MessengerKeys::OVERCOME_TUTORIAL_CITY);
    }
    // The attacked house may have changed inside the death handling.
    SetBulletPositionForPlayer(CitiesUtils::AttackedHouse());
}

// A missing dialogs container is logged but does not stop the flow: the win animation still plays
// and the city change still becomes available.
void SceneController::ShowNextLevelDialog()
{
    Messenger::Broadcast(MessengerKeys::ON_LEVEL_COMPLETE);
    if (auto* dialogs = SceneDialogs(gameObject()))
        dialogs->ShowNextLvlDialog();
    else
        Engine::Log::Error("[SceneController] the scene has no dialogs container");
    if (auto* player = _playerController.Get())
        player->SetWinAnimation();
    OnCityChangingIsAvailable.Invoke();
}

void SceneController::OnCityChangingAvailableHandler() { _isCityChangingAvailable = true; }
void SceneController::OnStartCityChangingHandler()
{
    // Starting a change withdraws the availability, and finishing clears both flags, so a new
    // change has to be offered again through OnCityChangingIsAvailable.
    _isCityChanging = true;
    _isCityChangingAvailable = false;
}
void SceneController::OnFinishCityChangingHandler()
{
    _isCityChanging = false;
    _isCityChangingAvailable = false;
}

// Shows the comic for a creature freed by this city, or goes straight to the callback. The
// creature is marked as caught on either path when it is due. With a viewer, the callback waits
// until the comic is hidden; without one it runs immediately.
void SceneController::ShowComicsAndGetCreatureIfNeed(std::function<void()> callback, bool isFirstTime)
{
    const CREATURES creature = CitiesUtils::GetCurrentCityCreature();
    // A comic is due only on the first pass, for a city that has a creature, and while that
    // creature is not yet caught.
    const bool freesCreature =
        isFirstTime && creature != CREATURES::NONE && !Utils::CreaturesUtils::GetCreatureState(creature);
    const Setups::ComicsSetup* comics = _comicsSetup ? _comicsSetup : Core::Context::ComicsSetup();
    // An empty comics table shows no comic: the creature is still caught and the game goes on at once.
    const Engine::Template prefab =
        freesCreature && comics ? Templates::FindComixTemplate(comics->GetComix(creature).name) : Engine::Template{};
    if (!prefab)
    {
        if (freesCreature)
            Utils::CreaturesUtils::CatchCreature(creature);
        if (callback)
            callback();
        return;
    }
    Engine::GameObject* parent = _comixParent.Get();
    auto& comic = Engine::Instantiate(prefab, parent ? parent : &gameObject());
    const std::string comicsId = Engine::EnumName(creature);
    AnalyticsHelper::SendEvent(AnalyticEvents::comics_started, {{"comics_id", comicsId}});
    if (auto* viewer = comic.GetComponentInChildren<Dialogs::ComixViewController>(true))
    {
        // The settings and the hide action are in place before Show, so a comic that closes early
        // still reports its end and continues the game. The action owns the callback and a copy of
        // the id because it outlives this call.
        viewer->autoclosing = false;
        viewer->_onHideAction = [callback = std::move(callback), comicsId] {
            AnalyticsHelper::SendEvent(AnalyticEvents::comics_finished, {{"comics_id", comicsId}});
            if (callback)
                callback();
        };
        viewer->Show();
    }
    else if (callback)
        callback();
    ExtensionUtils::SetAccentHallBtn(1);
    // The catch is recorded as soon as the comic has been started, not when it is closed, so
    // leaving midway does not lose the creature.
    Utils::CreaturesUtils::CatchCreature(creature);
    Messenger::Broadcast(MessengerKeys::ON_COMIX_SHOW);
}

void SceneController::ShowLoading()
{
    if (_objInfoLoading)
        Engine::Instantiate(_objInfoLoading, nullptr);
}

void SceneController::ShowAnimationChangingCity()
{
    if (auto* player = _playerController.Get())
        player->SetPlayerAnimation(Character::PLAYER_ANIMATIONS::next);
    // The rebirth broadcast is held back 0.4 s so that the player's animation has begun before
    // listeners react to it.
    Schedule("SpawnCityAndChange", 0.4f, [] { Messenger::Broadcast(MessengerKeys::ON_CITY_REBIRTH); });
}

// The time scale is global and is not counted: one Resume restores normal speed however many times
// Pause was called before it.
void SceneController::Pause() { Engine::Time::SetTimeScale(0.0f); }
void SceneController::Resume() { Engine::Time::SetTimeScale(1.0f); }

void SceneController::UpdateVehiclesActivation()
{
    if (auto* vehicles = _vehicleController.Get())
        vehicles->gameObject().SetActive(true);
}

void SceneController::SetDebugCity(int cityNumber) { (void)cityNumber; }

// Creates the number without a parent, so it does not move with the house, and leaves its text and
// style to the injected set-up function.
void SceneController::SpawnTXTDmg(double dmg, Engine::Vector3 position, DMG_PLACE place)
{
    if (!_objDMGTxt)
        return;
    auto& number = Engine::Instantiate(_objDMGTxt, position, nullptr);
    number.transform().SetLocalRotationZ(0.0f);
    if (_dmgTxtSetup)
        _dmgTxtSetup(number, dmg, place);
}

void SceneController::InstantiateHitEffect(Engine::Vector3 position)
{
    // Limits hit effects to one per 0.2 s of real time, which also holds while the time scale is
    // 0. After an effect at 10.0 s, a hit at 10.1 s is dropped and one at 10.3 s shows again.
    const auto now = static_cast<float>(Engine::Time::realtimeSinceStartup());
    if (delayHitEffectTime >= now)
        return;
    delayHitEffectTime = now + 0.2f;
    PoolsManager::GetPooledObject(PooledObjectType::HIT_EFFECT_FIREWORK, position);
}

// Creates the items at once and spreads their flight through the delay given to the set-up
// function. With a step of 0.5 and three items the delays are 0, 0.5 and 1.0; a step of 0 lets
// them go together. A count of zero or less creates nothing.
void SceneController::SpawnFlyingItems(Engine::Vector3 start, Engine::Vector3 end, Utils::ResourceType type, int count,
                                       float delayStep)
{
    if (!_fearItemPrefab)
        return;
    for (int i = 0; i < count; ++i)
    {
        auto& item = Engine::Instantiate(_fearItemPrefab, start, nullptr);
        if (_flyingItemSetup)
            _flyingItemSetup(item, start, end, type, delayStep * static_cast<float>(i));
    }
}

void SceneController::InstantiateMoneyEffect(Engine::Vector3 startPosition)
{
    // The rising coin of a destroyed house, not a flight to the counter.
    if (!_fearItemPrefab)
        return;
    auto& item = Engine::Instantiate(_fearItemPrefab, startPosition, nullptr);
    if (auto* view = item.GetComponent<ResourceItemView>())
        view->Setup(startPosition, Utils::ResourceType::MONEY);
}

void SceneController::InstantiateFlyingMoney(Engine::Vector3 position, int count)
{
    City::PlaySound(transform(), SoundType::PROJECTILE_HIT);
    // Start and end are the same point, so any spread or movement comes from the item's set-up and
    // not from this call.
    SpawnFlyingItems(position, position, Utils::ResourceType::MONEY, count, 0.0f);
}

void SceneController::InstantiateFlyingDreams(Engine::Vector3 position, float count)
{
    City::PlaySound(transform(), SoundType::PROJECTILE_HIT);
    // The fractional count is rounded up, so 2.1 dreams give three items, released a thirtieth of
    // a second apart.
    SpawnFlyingItems(position, position, Utils::ResourceType::DREAMS, static_cast<int>(std::ceil(count)), 1.0f / 30.0f);
}

void SceneController::ShowEffectWhiteExplosion(Engine::Vector3 position)
{
    City::PlaySound(transform(), SoundType::DREAM_EXPLOSION);
    if (_explosionPrefab)
        Engine::Instantiate(_explosionPrefab, position, nullptr);
}

void SceneController::SpawnFearItem(Engine::Vector3 start, Engine::Vector3 end, int spawnCounter)
{
    SpawnFlyingItems(start, end, Utils::ResourceType::MONEY, spawnCounter, 0.0f);
}

void SceneController::SetCityFogColor(Engine::Color color, float time)
{
    auto* city = _cityController.Get();
    auto* fog = city ? city->GetFog() : nullptr;
    if (!fog)
        return;
    // A fade still running on the fog is stopped first; otherwise two tweens would write the
    // colour at the same time.
    Engine::Tweens::Kill(fog->transform());
    // The fog belongs to the city and may be destroyed before the fade ends, so the completion
    // holds a weak reference.
    Engine::Tweens::ColorTo(*fog, color, time).OnComplete([ref = Engine::Ref<Engine::SpriteRenderer>(fog)] {
        if (auto* f = ref.Get())
            Engine::Tweens::Kill(f->transform());
    });
}

void SceneController::OnUpdate()
{
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape))
        return;
    auto* scene = gameObject().scene();
    // While an object tagged CloseDialog is in the scene, Escape is left to it and the exit dialog
    // does not open on top.
    if (scene && scene->FindWithTag("CloseDialog"))
        return;
    if (auto* dialogs = SceneDialogs(gameObject()))
        dialogs->ShowExitDialog();
}

// ---- Skill and booster reactions ----

void SceneController::ListenToReactions(bool listen)
{
    // Both branches use the same four handlers, which keeps adding and removing symmetrical. A new
    // reaction needs a line in each branch.
    const Messenger::BroadcastHandler money(this, &SceneController::SkillMoney);
    const Messenger::BroadcastHandler darknessOn(this, &SceneController::BeginDarknessThunderstorm);
    const Messenger::BroadcastHandler darknessOff(this, &SceneController::FinishDarknessThunderstorm);
    const Messenger::BroadcastHandler catcher(this, &SceneController::OnCatcherButtonUsed);
    if (listen)
    {
        Messenger::AddListener(MessengerKeys::ON_MONEY_BOOSTER_EXECUTED, money);
        Messenger::AddListener(MessengerKeys::ON_DARKNESS_BOOSTER_EXECUTED, darknessOn);
        Messenger::AddListener(MessengerKeys::ON_DARKNESS_BOOSTER_FINISHED, darknessOff);
        Messenger::AddListener(MessengerKeys::ON_CATCHER_BUTTON_USED, catcher);
    }
    else
    {
        Messenger::RemoveListener(MessengerKeys::ON_MONEY_BOOSTER_EXECUTED, money);
        Messenger::RemoveListener(MessengerKeys::ON_DARKNESS_BOOSTER_EXECUTED, darknessOn);
        Messenger::RemoveListener(MessengerKeys::ON_DARKNESS_BOOSTER_FINISHED, darknessOff);
        Messenger::RemoveListener(MessengerKeys::ON_CATCHER_BUTTON_USED, catcher);
    }
}

void SceneController::SetRavensFog(Engine::GameObject* fog) { _ravensFog = fog; }

void SceneController::InstantiateSkillFog()
{
    // The statistic counts uses of the skill, so it grows even when no fog template is set.
    Utils::StatsUtils::AppendSpawnedFog(1);
    if (_skillFog)
        Engine::Instantiate(_skillFog, nullptr);
}

void SceneController::InstantiateMultiplyHandsWithDelay()
{
    const Skill* hand = Utils::SkillUtils::GetSkill(SKILLS::HAND);
    // A missing skill or perk value gives one wave. With three waves and a delay of 0.5 the hands
    // come at 0, 0.5 and 1.0 s; each wave picks its houses when it fires, so houses destroyed in
    // between are no longer chosen.
    const int waves = hand ? static_cast<int>(hand->GetPerkValue(PerkType::scratches_count, 1.0)) : 1;
    const float delay = Utils::SkillUtils::CurrentSkillsSetup().handDelayBetweenRespawn;
    for (int i = 0; i < waves; ++i)
        Schedule("InstantiateMultiplyHands", delay * static_cast<float>(i), [this] { InstantiateMultiplyHands(); });
}

void SceneController::InstantiateMultiplyHands()
{
    City::PlaySound(transform(), SoundType::SKILL_CLAWS, 1.0f, 1.0f);
    auto* city = _cityController.Get();
    if (!city)
        return;
    HousesDistances houses;
    houses.InitializeAliveHouseWithoutSorting(*city);
    // While the main house may not be damaged yet, it is taken out so that no hand is spent on it.
    if (CitiesUtils::IsMainHouseOnCity() && !CitiesUtils::IsActiveMainHouseForDMG())
        houses.RemoveHouse(HOUSES::MAIN_HOME);
    const int hands = GameBalance::GetScratchHandsCount();
    Utils::StatsUtils::AppendSpawnedHand(hands);
    const auto& listed = houses.GetHousesDistance();
    // Hands go to the first living houses in city order, one each: five hands over three houses
    // start three routines. The routine receives the house type by value, so it does not depend on
    // the local list after this method returns.
    for (int i = 0; i < hands && i < static_cast<int>(listed.size()); ++i)
        StartRoutine(InstantiateHand(listed[static_cast<size_t>(i)].house));
}

void SceneController::SkillHands(HOUSES selectedHouse) { StartRoutine(InstantiateHand(selectedHouse)); }

// Walks the city's houses and waits 0.1 s for each one ahead of the selected house, so the fourth
// house gets its hand after about 0.3 s. Hands started together thus appear one after another. An
// address not in the city ends the routine without a hand.
Engine::Routine SceneController::InstantiateHand(HOUSES selectedHouseAddress)
{
    auto* city = _cityController.Get();
    if (!city)
        co_return;
    const std::vector<HouseController*> houses = city->Houses();
    // Only the house types are kept across the waits, since house pointers could dangle if the
    // city were rebuilt in the meantime.
    std::vector<HOUSES> order;
    order.reserve(houses.size());
    for (auto* house : houses)
        order.push_back(house->GetHouseType());
    const Skill* hand = Utils::SkillUtils::GetSkill(SKILLS::HAND);
    auto scratches =
        std::make_shared<int>(hand ? static_cast<int>(hand->GetPerkValue(PerkType::scratches_count, 1.0)) : 1);
    for (HOUSES address : order)
    {
        if (address != selectedHouseAddress)
        {
            co_await Engine::WaitSeconds{0.1f};
            continue;
        }
        // After the waits the city is read again, and the routine stops if it or the house is
        // gone.
        city = _cityController.Get();
        HouseController* target = city ? city->GetHouse(address) : nullptr;
        if (!target || !_skill1Prefab)
            co_return;
        auto& handObject = Engine::Instantiate(
            _skill1Prefab, target->transform().position() + Engine::Vector3{0.5f, -0.6f, 0.0f}, nullptr);
        handObject.transform().SetLocalScale({1.2f, 1.2f, 0.0f});
        if (auto* controller = handObject.GetComponent<SkillHandController>())
        {
            Engine::Ref<SceneController> self(this);
            // The callback runs later than this routine, so it finds the scene, city and house
            // anew and deals nothing if one is missing. Each call deals a fifth of the skill
            // damage: 50 gives 10 per call.
            controller->Setup(
                [self, address, scratches] {
                    auto* scene = self.Get();
                    auto* cityNow = scene ? scene->GetCityController() : nullptr;
                    if (HouseController* house = cityNow ? cityNow->GetHouse(address) : nullptr)
                        house->MakeHitDamage(GameBalance::GetSkillDamage(SKILLS::HAND) / 5.0, DMG_PLACE::SKILL_HAND);
                    --*scratches;
                },
                {});
        }
        co_return;
    }
}

void SceneController::SkillMoney()
{
    City::PlaySound(transform(), SoundType::GETTING_MONEY, 1.0f, 1.0f);
    // One item flies from each house, destroyed ones included. The items are for show; the booster
    // amount does not depend on their number and is added once, a second later.
    if (auto* city = _cityController.Get())
        for (auto* house : city->Houses())
            SpawnFearItem(house->GetExpSpawnPosition(), CanvasLocationController::Own().MoneyCounter, 1);
    Schedule("AddMoney", 1.0f, [this] { AddMoney(); });
}

void SceneController::AddMoney()
{
    Utils::ResourcesUtils::AddMoney(GameBalance::GetMoneyBooster(), AnalyticParams::ad_watch, "bonus_money", true, true,
                                    false);
    Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_MONEY);
}

void SceneController::BeginDarknessThunderstorm()
{
    ++_darknessSeries;
    // The first strike comes after 1.5 s and then one follows every 1.5 s.
    // FinishDarknessThunderstorm cancels by this name, so the two strings must stay equal.
    ScheduleRepeating("DelayedDarknessThunderstorm", 1.5f, 1.5f, [this] { DelayedDarknessThunderstorm(); });
}

void SceneController::FinishDarknessThunderstorm()
{
    Cancel("DelayedDarknessThunderstorm");
    _darknessSeries = 0;
}

// Strikes one random living house. The list is rebuilt on each strike because houses may have
// fallen since the last one, and with none left the strike is skipped without sound.
void SceneController::DelayedDarknessThunderstorm()
{
    auto* city = _cityController.Get();
    if (!city)
        return;
    std::vector<HouseController*> alive;
    for (auto* house : city->Houses())
        if (house->GetHP() > 0.0)
            alive.push_back(house);
    if (alive.empty())
        return;
    // The upper bound of the integer range is exclusive, so the index stays inside the list; the
    // empty check above guarantees at least one entry.
    HouseController* house = alive[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(alive.size())))];
    City::PlaySound(transform(), SoundType::BOOSTER_COVER_OF_DARKNESS_THUNDER, 1.0f, 1.0f);
    if (_skill3Prefab)
        Engine::Instantiate(_skill3Prefab, house->transform().position(), nullptr);
    // The damage scales with the house: 5% of the maximum HP, so 10 for a house with 200, however
    // much HP it has left.
    house->MakeHitDamage(house->GetMaxHP() * 0.05, DMG_PLACE::BOOSTER_DARKNESS);
}

void SceneController::OnCatcherButtonUsed()
{
    const Catcher* catcher = Utils::EquipmentUtils::CurrentCatcher();
    if (!catcher)
        return;
    // The perk value is extra damage passed on to the debuff; a catcher with none of these perks
    // adds 0, and the debuff is still applied.
    const double value =
        catcher->GetPerkValue({PerkType::debuff_basic_fire_damage_simple, PerkType::debuff_golden_fire_damage_simple,
                               PerkType::debuff_poison_damage_simple},
                              0.0);
    SetDebuffOnAllHouses(catcher->DebuffType(), value);
}

void SceneController::SetDebuffOnAllHouses(Effects::DebuffType debuffType, double damagePerDurationAppend)
{
    auto* city = _cityController.Get();
    if (!city)
        return;
    for (auto* house : city->Houses())
        if (house->GetHP() > 0.0)
            SetDebuffOnHouse(debuffType, house, damagePerDurationAppend);
}

void SceneController::SpawnRavensFog()
{
    // This fog is an existing scene object that is switched on, unlike the skill fog, which is
    // instantiated on each use.
    if (auto* fog = _ravensFog.Get())
        fog->SetActive(true);
    City::PlaySound(transform(), SoundType::BOOSTER_RAVER, 1.0f, 1.0f);
}

// Places the jaws at the attacked house and damages the living houses within 2 units of them. If
// the attacked house is not found, no jaws appear and the distance is measured from the world
// origin.
void SceneController::Skill2()
{
    City::PlaySound(transform(), SoundType::SKILL_JAWS, 1.0f, 1.0f);
    Engine::Vector3 centre{};
    auto* city = _cityController.Get();
    if (HouseController* attacked = city ? city->GetHouse(CitiesUtils::AttackedHouse()) : nullptr)
    {
        centre = attacked->transform().position();
        if (_skill2Prefab)
        {
            auto& jaws = Engine::Instantiate(_skill2Prefab, centre - Engine::Vector3{0.0f, 0.3f, 0.0f}, nullptr);
            jaws.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
            // The centre moves down with the jaws, which shifts the area. For an attacked house at
            // (1, 1) it becomes (1, 0.7), so a house at (3, 1) is about 2.02 away and is missed;
            // without a jaws template it would be exactly 2 away and hit.
            centre = jaws.transform().position();
        }
    }
    if (!city)
        return;
    for (auto* house : city->Houses())
    {
        const Engine::Vector3 p = house->transform().position();
        const float dx = p.x - centre.x;
        const float dy = p.y - centre.y;
        if (std::sqrt(dx * dx + dy * dy) > 2.0f || house->GetHP() <= 0.0)
            continue;
        // The damage goes directly to the building's HP through CitiesUtils, not through the
        // house's MakeHitDamage as with the hand and the thunder.
        CitiesUtils::DecreaseBuildingsHP(house->GetHouseType(), Utils::SkillUtils::GetSkillDamage(SKILLS::VAMPIRISM));
        if (auto* delayed = Core::Context::DelayedCallback())
        {
            Engine::Ref<SceneController> self(this);
            // The coin flies 1.5 s after the bite. The position is copied because the house may be
            // gone by then, and the scene is held weakly for the same reason.
            delayed->Invoke(1.5f, Engine::Delegate<void()>([self, p] {
                                if (auto* scene = self.Get())
                                    scene->SpawnFearItem(p, CanvasLocationController::Own().MoneyCounter, 1);
                            }));
        }
    }
}

void SceneController::Skill3()
{
    // The eye appears at a fixed point left of the origin whatever the city looks like, and this
    // method itself deals no damage.
    City::PlaySound(transform(), SoundType::SKILL_EYE, 1.0f, 1.0f);
    if (_skill3Eye)
        Engine::Instantiate(_skill3Eye, Engine::Vector3{-5.0f, 0.0f, 0.0f}, nullptr);
}
