/*
 * Runs the utilities' Initialize calls in four ordered groups that two loading paths share.
 * LoadGameUtils hands over the equipment setups, then picks a path: a routine that waits between
 * the groups while the bar grows, or one straight pass. Either path sets the loaded flag in the
 * session's state and then runs the caller's callback. SetEquipmentSetups has to come before
 * LoadGameUtils, which gives the setups away and keeps none.
 */
#include "Scripts/Core/Bootstrapper.h"

#include "ApplicationLibrary/Extensions/SpriteRendererExtensions.h"
#include "Engine/Error.h"
#include "Engine/Log.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/Setups/CatcherSetup.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Setups/NecklaceSetup.h"
#include "Scripts/Setups/StaffsSetup.h"
#include "Scripts/Tasks/TasksUtils.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/CreaturesUtils.h"
#include "Scripts/Utils/EquipmentUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Scripts/Utils/LocationUpgradesUtils.h"
#include "Scripts/Utils/PerkUtils.h"
#include "Scripts/Utils/PlayerUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "Scripts/Utils/SkillUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace Assets::Scripts
{
namespace
{
void Step1()
{
    Tasks::TasksUtils::Initialize();
    Utils::StatsUtils::Initialize();
}
void Step2()
{
    Utils::EquipmentUtils::Initialize();
    Utils::GlobalMapUtils::Initialize();
    Utils::CitiesUtils::Initialize();
    Utils::ResourcesUtils::Initialize();
    Utils::PlayerUtils::Initialize();
}
void Step3()
{
    Utils::CreaturesUtils::Initialize();
    Utils::SettingsUtils::Initialize();
    LocationUpgradesUtils::Initialize();
    Utils::PerkUtils::Initialize();
}
void Step4() { Utils::SkillUtils::Initialize(); }
} // namespace

Bootstrapper::State& Bootstrapper::Own() { return Core::State().bootstrapper; }

// Only holds the setups until LoadGameUtils passes them on; calling it again before then replaces
// them.
void Bootstrapper::SetEquipmentSetups(std::shared_ptr<const Setups::StaffsSetup> staffs,
                                      std::shared_ptr<const Setups::NecklaceSetup> necklaces,
                                      std::shared_ptr<const Setups::CatcherSetup> catchers)
{
    _staffsSetup = std::move(staffs);
    _necklaceSetup = std::move(necklaces);
    _catcherSetup = std::move(catchers);
}

void Bootstrapper::LoadGameUtils(std::function<void()> onLoadedCallback)
{
    // Stands before the hand-over because the first load empties the three members: a repeat call
    // would otherwise pass null setups to EquipmentUtils.
    if (Own()._isLoaded)
        return;
    // The setups go in before either path reaches Step2, where EquipmentUtils::Initialize runs.
    Utils::EquipmentUtils::SetStaffsSetup(std::move(_staffsSetup));
    Utils::EquipmentUtils::SetNecklacesSetup(std::move(_necklaceSetup));
    Utils::EquipmentUtils::SetCatcherSetup(std::move(_catcherSetup));
    // Lets go of the setups here whether or not the setters really moved from them.
    _staffsSetup.reset();
    _necklaceSetup.reset();
    _catcherSetup.reset();

    auto* config = Core::Context::GlobalConfig();
    const bool skipPreloader = config && config->skipPreloader;
    // The stepped path needs the loader scene, a preloader that is not skipped and a bar to draw
    // on. A null config counts as not skipped.
    if (Core::Context::SceneManager::CurrentScene() == SCENES_TYPE::LOADER && !skipPreloader && _loadingProgressView)
    {
        // Held in a member because the routine goes on using the module's fields after this method
        // has returned.
        _loaderViewModule = std::make_unique<LoaderViewModule>(_loadingProgressView);
        _loaderViewModule->LoadUtilsAndScene(*this, [onLoadedCallback] {
            // Set before the callback, so code that asks isLoaded() from inside it gets true.
            Own()._isLoaded = true;
            if (onLoadedCallback)
                onLoadedCallback();
        });
        return;
    }
    QuickLoadUtilsAndScene();
    Own()._isLoaded = true;
    if (onLoadedCallback)
        onLoadedCallback();
}

void Bootstrapper::QuickLoadUtilsAndScene()
{
    Step1();
    Step2();
    Step3();
    Step4();
    // The flag starts false, so the quick path leaves the current scene alone unless something has
    // set it.
    if (Own()._loadMainScene)
        LoadNextSceneAsync();
}

void Bootstrapper::LoadNextSceneAsync()
{
    auto* config = Core::Context::GlobalConfig();
    const bool tutorSkipped = config && config->isTutorSkipped;
    SCENES_TYPE choice;
    // The tutorial scene needs both conditions: its state not yet set and no skip in the config.
    // With the skip on, a new player goes straight to the city check and, with the first city
    // unfinished, lands in HOME.
    if (!Utils::CitiesUtils::GetStateTutorFirstScene() && !tutorSkipped)
        choice = SCENES_TYPE::TUTOR_SCENE;
    else
    {
        // Filled by the call as an out parameter; only the returned bool matters here.
        std::shared_ptr<GlobalMap::GlobalMapCity> firstCity;
        choice = Utils::CitiesUtils::IsFirstCityCompleted(firstCity) ? SCENES_TYPE::GLOBAL_MAP : SCENES_TYPE::HOME;
    }
    Core::Context::SceneManager::LoadSceneAsync(choice);
}

// ---- The stepped loader ----

void Bootstrapper::LoaderViewModule::LoadUtilsAndScene(Engine::Behaviour& context, std::function<void()> callback)
{
    _context = &context;
    _waitForNextUtils = Engine::WaitSeconds{NextUtilsDelay};
    _context->StartRoutine(LoadSteps(std::move(callback)));
}

Engine::Routine Bootstrapper::LoaderViewModule::LoadSteps(std::function<void()> callback)
{
    // The shares add up to the whole bar: 0.2, then 0.35, 0.7, 0.9 and 1 as running totals. A new
    // step needs its share taken from the others, or the total leaves the range SetLoadingProgress
    // accepts.
    InitLoadingProgress();
    Step1();
    AddToProgress(0.2f);
    // The wait is as long as the bar's 0.2 s animation, so one step's growth can play before the
    // next group runs.
    co_await _waitForNextUtils;
    Step2();
    AddToProgress(0.15f);
    co_await _waitForNextUtils;
    Step3();
    AddToProgress(0.35f);
    co_await _waitForNextUtils;
    Step4();
    AddToProgress(0.2f);
    co_await _waitForNextUtils;
    // Asked for regardless of _loadMainScene, which only the quick path reads, and before the
    // callback marks the load as done.
    LoadNextSceneAsync();
    AddToProgress(0.1f);
    if (callback)
        callback();
}

void Bootstrapper::LoaderViewModule::InitLoadingProgress()
{
    if (_loadingProgressView)
    {
        auto size = _loadingProgressView->size();
        _loadingProgressView->SetSize({0.0f, size.y});
    }
    _currentProgress = 0.0f;
}

void Bootstrapper::LoaderViewModule::AddToProgress(float addend)
{
    _currentProgress += addend;
    SetLoadingProgress(_currentProgress);
}

void Bootstrapper::LoaderViewModule::SetLoadingProgress(float progressValue)
{
    if (progressValue < 0.0f || progressValue > 1.0f)
        Engine::Log::Exception(Engine::ArgumentOutOfRangeError("progressValue: Valid range: from 0.0f to 1.0f."),
                               "[Bootstrapper]");
    // Turns the share into a bar width: 0.35 gives 0.35 x 3.7 = 1.295.
    AnimateLoading(progressValue * MaxProgress, 0.2f);
}

void Bootstrapper::LoaderViewModule::AnimateLoading(float endValue, float duration)
{
    if (_loadingProgressView)
        CodeBase::ApplicationLibrary::Extensions::SpriteRendererExtensions::DoSizeX(*_loadingProgressView, endValue,
                                                                                    duration);
}
} // namespace Assets::Scripts
