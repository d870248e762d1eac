#include "Scripts/City/SceneController.h"

#include <cmath>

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
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/CityTemplates.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/Core/AnalyticEvents.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/ComixViewController.h"
#include "Scripts/Effects/HouseDebuffs.h"
#include "Scripts/Effects/TreeWaveAttack.h"
#include "Scripts/Entities/TerribleTree.h"
#include "Scripts/Entities/VehicleController.h"
#include "Scripts/GameBalance.h"
#include "Scripts/ObjectPools/PoolsManager.h"
#include "Scripts/PooledObjects/PooledObject.h"
#include "Scripts/ResourceItemView.h"
#include "Scripts/Setups/CitiesSetup.h"
#include "Scripts/Setups/ComicsSetup.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Tags.h"
#include "Scripts/UI/ExtensionUtils.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/CreaturesUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SettingsUtils.h"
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
    static const Setups::CitiesSetup setup = Setups::CitiesSetup::Load();
    return setup;
}
const City::CityTemplates& DefaultCityTemplates()
{
    static const City::CityTemplates templates = City::CityTemplates::Load();
    return templates;
}

DialogsContainer* SceneDialogs(const Engine::GameObject& anyObject)
{
    auto* scene = anyObject.scene();
    auto* root = scene ? scene->FindWithTag(Assets::Scripts::Tags::DialogsContainer) : nullptr;
    return root ? root->GetComponent<DialogsContainer>() : nullptr;
}
} // namespace

void SceneController::SetPlayerController(Character::PlayerController* player) { _playerController = player; }
void SceneController::SetVehicleController(VehicleController* vehicles) { _vehicleController = vehicles; }
void SceneController::SetComixParent(Engine::GameObject* parent) { _comixParent = parent; }
Character::PlayerController* SceneController::GetPlayerController() const { return _playerController.Get(); }
CityController* SceneController::GetCityController() const { return _cityController.Get(); }
HouseController* SceneController::GetSelectedHouse() const { return _fireballTarget.Get(); }

void SceneController::OnCreate()
{
    instance = Engine::Ref<SceneController>(this);
    OnCityChangingIsAvailable += Engine::Delegate<void()>(this, &SceneController::OnCityChangingAvailableHandler);
    OnStartCityChanging += Engine::Delegate<void()>(this, &SceneController::OnStartCityChangingHandler);
    OnFinishCityChanging += Engine::Delegate<void()>(this, &SceneController::OnFinishCityChangingHandler);
}

void SceneController::OnEnable()
{
    if (_listening)
        return;
    Messenger::AddListener(MessengerKeys::ON_PLAYER_CUSTOMS_DIALOG_OPENED,
                           Messenger::BroadcastHandler(this, &SceneController::Pause));
    Messenger::AddListener(MessengerKeys::ON_PLAYER_CUSTOMS_DIALOG_CLOSED,
                           Messenger::BroadcastHandler(this, &SceneController::Resume));
    _listening = true;
}

void SceneController::WaveAttack(Engine::Vector3 treePosition, float waveStepDuration, double damage, float maxDistance)
{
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
    if (auto* city = _cityController.Get())
        if (auto* tree = city->CityTerribleTree())
            tree->OnEmitWave -= _treeWaveHandler;
    if (!_listening)
        return;
    Messenger::RemoveListener(MessengerKeys::ON_PLAYER_CUSTOMS_DIALOG_OPENED,
                              Messenger::BroadcastHandler(this, &SceneController::Pause));
    Messenger::RemoveListener(MessengerKeys::ON_PLAYER_CUSTOMS_DIALOG_CLOSED,
                              Messenger::BroadcastHandler(this, &SceneController::Resume));
    _listening = false;
}

void SceneController::OnBegin()
{
    Engine::Input::SetMultiTouchEnabled(City::GlobalConfigOrDefaults().IsDebugActive);
    UpdateVehiclesActivation();
    ReinitializeCity();
    CitiesUtils::SwitchAttackedHouse();
    ReinitializePlayer();
    Schedule("DelayedInitBroadcast", 1.5f, [] { Messenger::Broadcast(MessengerKeys::ON_HOME_SCENE_INITIALIZED); });
}

void SceneController::ReinitializeCity()
{
    if (auto* oldCity = _cityController.Get())
        if (auto* oldTree = oldCity->CityTerribleTree())
            oldTree->OnEmitWave -= _treeWaveHandler;
    if (auto* scene = gameObject().scene())
        if (auto* oldCity = scene->FindWithTag(Assets::Scripts::Tags::City))
            Engine::Destroy(oldCity);

    const auto& city = CitiesUtils::CurrentCity();
    if (!city)
    {
        Engine::Log::Error("[SceneController] no current city to build");
        return;
    }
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
    _cityController = cityController;
    if (!cityController)
        return;
    if (auto* tree = cityController->CityTerribleTree())
    {
        _waveStepAffectedHouses = tree->GetAffectedHousesCount();
        _treeWaveHandler =
            Engine::Delegate<void(Engine::Vector3, float, double, float)>(this, &SceneController::WaveAttack);
        tree->OnEmitWave += _treeWaveHandler;
    }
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
    SetBulletPositionForPlayer(CitiesUtils::AttackedHouse());
}

void SceneController::SetBulletPositionForPlayer(HOUSES house)
{
    auto* city = _cityController.Get();
    _fireballTarget = city ? city->GetHouse(house) : nullptr;
}

void SceneController::OnKillingHouse(HouseController& house)
{
    Utils::ResourcesUtils::AddMoney(GameBalance::GetAdditionalMoneyForDestroyingCity(), AnalyticParams::claim,
                                    "killing_house", true, true, false);
    InstantiateMoneyEffect(house.transform().position());
    Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_MONEY);
    if (house.GetHouseType() == HOUSES::MAIN_HOME)
    {
        Messenger::Broadcast(MessengerKeys::MAIN_HOUSE_DESTROYED);
        Messenger::Broadcast(MessengerKeys::TAP_TO_X2);
        Messenger::Broadcast(MessengerKeys::OVERCOME_TUTORIAL_CITY);
    }
    // The attacked house may have changed inside the death handling.
    SetBulletPositionForPlayer(CitiesUtils::AttackedHouse());
}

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
    _isCityChanging = true;
    _isCityChangingAvailable = false;
}
void SceneController::OnFinishCityChangingHandler()
{
    _isCityChanging = false;
    _isCityChangingAvailable = false;
}

void SceneController::ShowComicsAndGetCreatureIfNeed(std::function<void()> callback, bool isFirstTime)
{
    const CREATURES creature = CitiesUtils::GetCurrentCityCreature();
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
    Schedule("SpawnCityAndChange", 0.4f, [] { Messenger::Broadcast(MessengerKeys::ON_CITY_REBIRTH); });
}

void SceneController::Pause() { Engine::Time::SetTimeScale(0.0f); }
void SceneController::Resume() { Engine::Time::SetTimeScale(1.0f); }

void SceneController::UpdateVehiclesActivation()
{
    if (auto* vehicles = _vehicleController.Get())
        vehicles->gameObject().SetActive(true);
}

void SceneController::SetDebugCity(int cityNumber) { (void)cityNumber; }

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
    const auto now = static_cast<float>(Engine::Time::realtimeSinceStartup());
    if (delayHitEffectTime >= now)
        return;
    delayHitEffectTime = now + 0.2f;
    PoolsManager::GetPooledObject(PooledObjectType::HIT_EFFECT_FIREWORK, position);
}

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
    SpawnFlyingItems(position, position, Utils::ResourceType::MONEY, count, 0.0f);
}

void SceneController::InstantiateFlyingDreams(Engine::Vector3 position, float count)
{
    City::PlaySound(transform(), SoundType::PROJECTILE_HIT);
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
    Engine::Tweens::Kill(fog->transform());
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
    if (scene && scene->FindWithTag("CloseDialog"))
        return;
    if (auto* dialogs = SceneDialogs(gameObject()))
        dialogs->ShowExitDialog();
}
