/*
 * Sets up the game's long-lived root object, gives static access to its services and loads scenes
 * through SceneManager. InitializeGame registers the first Context as the instance, creates the
 * GameState from the data store, hooks the scene events and starts the seconds timer; a further
 * Context destroys itself. Getters for the services in References go through the instance, while
 * the countdown, ads timer and camera provider have statics of their own. LoadScene and
 * LoadSceneAsync call OnSceneTransition before loading, and the scene hooks then look after audio,
 * tweens and delayed callbacks.
 */
#include "Scripts/Core/Context.h"

#include "ApplicationLibrary/Canvas/SquareResizer.h"
#include "ApplicationLibrary/Common/DelayedCallback.h"
#include "ApplicationLibrary/Data/DataHelper.h"
#include "ApplicationLibrary/Service/CountdownContainer.h"
#include "Engine/Application.h"
#include "Engine/Error.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Object.h"
#include "Engine/Preferences.h"
#include "Engine/Tweens.h"
#include "Scripts/Ads/AdsHelper.h"
#include "Scripts/Ads/AdsTimerController.h"
#include "Scripts/CameraPack/TransparentCameraProvider.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/AudioController.h"
#include "Scripts/Core/Bootstrapper.h"
#include "Scripts/Core/Cheats/Cheats.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Utils/StatsUtils.h"

namespace Core
{
namespace
{
Engine::Ref<Context> g_instance;
Engine::Ref<::CountdownContainer> g_countdownContainer;
Engine::Ref<::AdsTimerController> g_adsTimerController;
std::shared_ptr<::TransparentCameraProvider> g_transparentCameraProvider;
int g_counterSession = 0;
SCENES_TYPE g_currentScene = SCENES_TYPE::LOADER;

// Null before InitializeGame registers a Context and again after its OnDestroy, so the getters
// built on this can return null and callers must check.
const Context::References* Refs()
{
    Context* context = g_instance.Get();
    return context ? &context->references() : nullptr;
}
template <class T> T* Get(T* Context::References::*field)
{
    auto* refs = Refs();
    return refs ? refs->*field : nullptr;
}
template <class T> T* Get(std::shared_ptr<T> Context::References::*field)
{
    auto* refs = Refs();
    return refs ? (refs->*field).get() : nullptr;
}
} // namespace

Context::Context() = default;
Context::~Context() = default;

void Context::SetReferences(References references) { _refs = std::move(references); }

CodeBase::ApplicationLibrary::Data::DataHelper* Context::DataHelper() { return Get(&References::dataHelper); }
CodeBase::ApplicationLibrary::Common::DelayedCallback* Context::DelayedCallback()
{
    return Get(&References::delayedCallback);
}
::AudioController* Context::AudioController() { return Get(&References::audioController); }
::AdsHelper* Context::AdsHelper() { return Get(&References::adsHelper); }
::AnalyticsHelper* Context::AnalyticsHelper() { return Get(&References::analyticsHelper); }
::AnimationSource* Context::AnimationSource() { return Get(&References::animationSource); }
Assets::Scripts::GameInputController* Context::GameInputController() { return Get(&References::gameInputController); }
const Engine::Template* Context::CanvasLoaderController() { return Get(&References::canvasLoader); }
Setups::GlobalConfig* Context::GlobalConfig() { return Get(&References::setupGlobalConfig); }
Setups::PlayerAttackSetup* Context::PlayerAttackSetup() { return Get(&References::playerAttackSetup); }
Setups::ComicsSetup* Context::ComicsSetup() { return Get(&References::comicsSetup); }
Setups::SkillsSetup* Context::SkillsSetup() { return Get(&References::skillsSetup); }
::InterstitialSetup* Context::InterstitialConfig() { return Get(&References::interstitialSetup); }
GameUpgradesMap::UpgradesMapSetup* Context::UpgradesMapSetup() { return Get(&References::upgradesMapSetup); }
Setups::TapsUpgradeSetup* Context::TapsUpgradeSetup() { return Get(&References::tapsUpgradeSetup); }
Setups::FireballSkinsSetup* Context::FireballSkinsSetup() { return Get(&References::fireballSkinsSetup); }
Setups::PrizesSetup* Context::PrizesSetup() { return Get(&References::prizesSetup); }
Setups::KingdomConfigs* Context::KingdomConfigs() { return Get(&References::kingdomConfigs); }
Setups::GlobalMapSceneConfig* Context::GlobalMapSceneConfig() { return Get(&References::globalMapSceneConfig); }

::CountdownContainer* Context::CountdownContainer() { return g_countdownContainer.Get(); }
void Context::SetCountdownContainer(::CountdownContainer* value)
{
    g_countdownContainer = Engine::Ref<::CountdownContainer>(value);
}
::AdsTimerController* Context::AdsTimerController() { return g_adsTimerController.Get(); }
void Context::SetAdsTimerController(::AdsTimerController* value)
{
    g_adsTimerController = Engine::Ref<::AdsTimerController>(value);
}
::TransparentCameraProvider& Context::TransparentCameraProvider()
{
    // Made on first use, and again after ResetStatics or after the setter was given null.
    // Replacing the provider can free the old one, so the returned reference should not be held
    // across a set.
    if (!g_transparentCameraProvider)
        g_transparentCameraProvider = std::make_shared<::TransparentCameraProvider>();
    return *g_transparentCameraProvider;
}
void Context::SetTransparentCameraProvider(std::shared_ptr<::TransparentCameraProvider> value)
{
    g_transparentCameraProvider = std::move(value);
}

int Context::counterSession() { return g_counterSession; }
Context* Context::instance() { return g_instance.Get(); }

// Frees the state while the Context stays registered, so a non-null instance() does not prove that
// a game state exists.
void Context::DropGameState()
{
    if (Context* context = g_instance.Get())
        context->_gameState.reset();
}

// Forgets the registered objects without destroying them; the camera provider is freed unless
// someone else shares it. The session number stored in Preferences is left as it is.
void Context::ResetStatics()
{
    g_instance = {};
    g_countdownContainer = {};
    g_adsTimerController = {};
    g_transparentCameraProvider.reset();
    g_counterSession = 0;
    g_currentScene = SCENES_TYPE::LOADER;
}

void Context::OnBegin() { InitializeGame(); }

void Context::InitializeGame()
{
    // The number is kept between runs: a stored 0 becomes 1. It is written back before the first
    // analytics step, because SendTechnicalAnalytics reads it from Preferences again.
    g_counterSession = Engine::Preferences::GetInt("first_session") + 1;
    Engine::Preferences::SetInt("first_session", g_counterSession);

    // Another Context is already registered, so this one goes. It has neither hooks nor the
    // instance slot, and its OnDestroy therefore leaves those of the first one alone.
    if (g_instance)
    {
        Engine::Destroy(&gameObject());
        return;
    }
    // Registered before the first analytics step, because AnalyticsHelper() finds the helper
    // through the instance.
    g_instance = Engine::Ref<Context>(this);
    if (!_refs.dataHelper)
        throw Engine::InvalidOperationError("[Context] No data store: the game state cannot be made");
    _gameState = std::make_unique<GameState>(*_refs.dataHelper);
    SendTechnicalAnalytics("01_start_loading_scene");
    // Without this the next scene load could destroy the object, and the game state with it.
    Engine::KeepAcrossLoads(gameObject());

    if (_refs.audioController)
        _refs.audioController->Initialize();

    SetCountdownContainer(gameObject().GetComponent<::CountdownContainer>());
    SetAdsTimerController(gameObject().GetComponent<::AdsTimerController>());

    auto& scenes = Engine::Application::Current().scenes();
    // Kept as members so that OnDestroy can remove the very same delegates.
    _loadedHook = Engine::Delegate<void(Engine::Scene&)>(this, &Context::OnSceneLoaded);
    _unloadedHook = Engine::Delegate<void(Engine::Scene&)>(this, &Context::OnSceneUnloaded);
    scenes.sceneLoaded += _loadedHook;
    scenes.sceneUnloaded += _unloadedHook;
    _hooksRegistered = true;

    CodeBase::ApplicationLibrary::ScreenFitting::SquareResizer::Initialize();
    SendTechnicalAnalytics("02_user_consent_checking");
    LoadGameUtils();
    if (_refs.upgradesMapSetup)
        _refs.upgradesMapSetup->Initialize();
    StartRoutine(GameSecondsTimer());
    Core::Cheats::Cheats::Own().IsEnabled = false;
}

void Context::OnDestroy()
{
    // Only a Context that got as far as hooking has something to remove, and at shutdown the scene
    // manager may be gone along with the application.
    if (_hooksRegistered && Engine::Application::Exists())
    {
        auto& scenes = Engine::Application::Current().scenes();
        scenes.sceneLoaded -= _loadedHook;
        scenes.sceneUnloaded -= _unloadedHook;
    }
    _hooksRegistered = false;
    if (g_instance.Get() == this)
        g_instance = {};
    _gameState.reset();
}

void Context::LoadGameUtils()
{
    if (_refs.bootstrapper)
        _refs.bootstrapper->LoadGameUtils(nullptr);
    SendTechnicalAnalytics("04_initialize_data");
}

void Context::SendTechnicalAnalytics(const std::string& stepName)
{
    // Read back from Preferences so that first_start is 1 only in session number 1; session 2
    // reports 0.
    g_counterSession = Engine::Preferences::GetInt("first_session");
    std::map<std::string, std::string> parameters{
        {std::string(Engine::EnumName(AnalyticParams::step_name)), stepName},
        {std::string(Engine::EnumName(AnalyticParams::first_start)), g_counterSession == 1 ? "1" : "0"},
    };
    if (auto* analytics = AnalyticsHelper())
        analytics->SendAppmetricsAnalytics(AnalyticEvents::technical, parameters, true);
}

// Runs before a load begins: callbacks still waiting were set up in the scene being left and could
// otherwise fire during or after the change.
void Context::OnSceneTransition()
{
    if (auto* delayed = DelayedCallback())
        delayed->RemoveAll();
    if (auto* audio = AudioController())
        audio->OnSceneTransition();
}

void Context::SpawnLoadingPanel()
{
    // The pointer is null without a Context, and the template itself can be unset; in both cases
    // no panel appears.
    if (auto* panel = CanvasLoaderController(); panel && *panel)
        Engine::Instantiate(*panel);
}

// Each wait on _secondsTimer has to last one second, since a whole second is then added to the
// interstitial timer and to the play time. The loop ends once the component is found disabled, and
// only InitializeGame starts it.
Engine::Routine Context::GameSecondsTimer()
{
    while (enabled())
    {
        co_await _secondsTimer;
        ::AdsHelper::Own().interstitialTimer += 1.0f;
        Utils::StatsUtils::AppendCachedSecondInGame();
    }
}

void Context::OnSceneLoaded(Engine::Scene& scene)
{
    if (_refs.audioController)
        _refs.audioController->Initialize();
    // The scene is recognised by name, so this literal must stay equal to what SceneName gives for
    // HOME.
    if (scene.name() == "Home")
        Engine::Tweens::SetCapacity(1000, 75);
    else
        Engine::Tweens::SetCapacity(250, 50);
}

void Context::OnSceneUnloaded(Engine::Scene& scene)
{
    (void)scene;
    // Delayed callbacks and tweens may still refer to objects of the scene that has gone, so both
    // are cleared on every unload, whoever started it.
    if (_refs.delayedCallback)
        _refs.delayedCallback->RemoveAll();
    Engine::Tweens::KillAll(false);
}

// ---- Scene manager ----

SCENES_TYPE Context::SceneManager::CurrentScene() { return g_currentScene; }

// An empty name means the type cannot be loaded, as with LOADER, and LoadScene turns that into an
// error. A new scene type needs a case here.
std::string_view Context::SceneManager::SceneName(SCENES_TYPE type)
{
    switch (type)
    {
    case SCENES_TYPE::HOME:
        return "Home";
    case SCENES_TYPE::TUTOR_SCENE:
        return "FirstScene";
    case SCENES_TYPE::HALL:
        return "Hall";
    case SCENES_TYPE::ASYLUM:
        return "Asylum";
    case SCENES_TYPE::FOREST:
        return "Forest";
    case SCENES_TYPE::VAMPIRE:
        return "Vampire";
    case SCENES_TYPE::PREM_SHOP:
        return "PremShop";
    case SCENES_TYPE::PLAYER_CUSTOMS:
        return "PlayerCustoms";
    case SCENES_TYPE::GLOBAL_MAP:
        return "GlobalMap";
    case SCENES_TYPE::UPGRADES_MAP:
        return "UpgradesMap";
    default:
        return {};
    }
}

// The three types listed can be loaded only with LoadScene; their empty name makes LoadSceneAsync
// throw.
std::string_view Context::SceneManager::AsyncSceneName(SCENES_TYPE type)
{
    switch (type)
    {
    case SCENES_TYPE::PREM_SHOP:
    case SCENES_TYPE::PLAYER_CUSTOMS:
    case SCENES_TYPE::UPGRADES_MAP:
        return {};
    default:
        return SceneName(type);
    }
}

void Context::SceneManager::LoadScene(SCENES_TYPE type)
{
    g_currentScene = type;
    auto name = SceneName(type);
    if (name.empty())
        throw Engine::InvalidOperationError("Scene not found");
    // The name is checked first, so a type without a scene throws before callbacks and audio are
    // disturbed.
    OnSceneTransition();
    Engine::Application::Current().scenes().LoadScene(name);
}

std::shared_ptr<Engine::AsyncOperation> Context::SceneManager::LoadSceneAsync(SCENES_TYPE type)
{
    g_currentScene = type;
    auto name = AsyncSceneName(type);
    if (name.empty())
        throw Engine::InvalidOperationError("Scene not found");
    OnSceneTransition();
    return Engine::Application::Current().scenes().LoadSceneAsync(name);
}

// Unlike LoadSceneAsync, this does not call OnSceneTransition, so waiting callbacks stay in place
// until the unload hook clears them.
std::shared_ptr<Engine::AsyncOperation> Context::SceneManager::LoadHomeScene()
{
    g_currentScene = SCENES_TYPE::HOME;
    return Engine::Application::Current().scenes().LoadSceneAsync("Home");
}

void Context::SceneManager::Reset() { g_currentScene = SCENES_TYPE::LOADER; }
} // namespace Core
