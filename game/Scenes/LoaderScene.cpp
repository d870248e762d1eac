#include "Scenes/LoaderScene.h"

#include <memory>

#include "ApplicationLibrary/Common/DelayedCallback.h"
#include "ApplicationLibrary/Data/DataHelper.h"
#include "ApplicationLibrary/Service/AnimationSource.h"
#include "ApplicationLibrary/Service/CountdownContainer.h"
#include "Engine/ConfigLoader.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Scripts/Ads/AdsHelper.h"
#include "Scripts/Ads/AdsTimerController.h"
#include "Scripts/Ads/InterstitialSetup.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/AudioController.h"
#include "Scripts/Core/Bootstrapper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameInputController.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Setups/ComicsSetup.h"
#include "Scripts/Setups/FireballSkinsSetup.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Setups/GlobalMapSceneConfig.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Setups/PrizesSetup.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Setups/TapsUpgradeSetup.h"

namespace Scenes
{
namespace
{
/// The asset over its class defaults; a broken asset is reported and the defaults are used.
template <class T> std::shared_ptr<T> LoadConfig()
{
    try
    {
        return std::make_shared<T>(T::Load());
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error(std::string("[Context] ") + e.what() + " (using the built-in values)");
        return std::make_shared<T>();
    }
}
} // namespace

void BuildLoaderScene(Engine::Scene& scene)
{
    namespace Data = CodeBase::ApplicationLibrary::Data;
    namespace Common = CodeBase::ApplicationLibrary::Common;

    auto& object = scene.CreateObject("Context");
    Engine::KeepAcrossLoads(object);

    Core::Context::References refs;
    refs.dataHelper = &object.AddComponent<Data::DataHelper>();
    refs.delayedCallback = &object.AddComponent<Common::DelayedCallback>();
    refs.audioController = &object.AddComponent<AudioController>();
    refs.adsHelper = &object.AddComponent<AdsHelper>();
    refs.analyticsHelper = &object.AddComponent<AnalyticsHelper>();
    refs.bootstrapper = &object.AddComponent<Assets::Scripts::Bootstrapper>();
    refs.animationSource = &object.AddComponent<AnimationSource>();
    refs.gameInputController = &object.AddComponent<Assets::Scripts::GameInputController>();
    object.AddComponent<CountdownContainer>();
    object.AddComponent<AdsTimerController>();

    refs.setupGlobalConfig = LoadConfig<Setups::GlobalConfig>();
    refs.globalMapSceneConfig = LoadConfig<Setups::GlobalMapSceneConfig>();
    refs.playerAttackSetup = std::make_shared<Setups::PlayerAttackSetup>();
    refs.comicsSetup = std::make_shared<Setups::ComicsSetup>();
    refs.skillsSetup = std::make_shared<Setups::SkillsSetup>();
    refs.interstitialSetup = std::make_shared<InterstitialSetup>();
    refs.upgradesMapSetup = std::make_shared<GameUpgradesMap::UpgradesMapSetup>();
    refs.tapsUpgradeSetup = std::make_shared<Setups::TapsUpgradeSetup>();
    refs.fireballSkinsSetup = std::make_shared<Setups::FireballSkinsSetup>();
    refs.prizesSetup = std::make_shared<Setups::PrizesSetup>();
    refs.kingdomConfigs = std::make_shared<Setups::KingdomConfigs>();

    auto& context = object.AddComponent<Core::Context>();
    context.SetReferences(std::move(refs));
}
} // namespace Scenes
