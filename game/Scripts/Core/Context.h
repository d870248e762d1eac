#pragma once
// The one long-lived game component. It sits on the loader scene's object kept across loads and hands out the
// store, delayed callbacks, audio, advertising, analytics, the input switch, the reward animation, the map
// cameras' provider and every configuration asset. Its nested SceneManager is the only way the game changes
// scene.
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Behaviour.h"
#include "Engine/Routine.h"
#include "Engine/Scene.h"
#include "Scripts/Core/SCENES_TYPE.h"

namespace CodeBase::ApplicationLibrary::Data
{
class DataHelper;
}
namespace CodeBase::ApplicationLibrary::Common
{
class DelayedCallback;
}
namespace Setups
{
struct GlobalConfig;
struct GlobalMapSceneConfig;
class PlayerAttackSetup;
class ComicsSetup;
class SkillsSetup;
class TapsUpgradeSetup;
class FireballSkinsSetup;
class PrizesSetup;
class KingdomConfigs;
} // namespace Setups
namespace GameUpgradesMap
{
class UpgradesMapSetup;
}
namespace Assets::Scripts
{
class Bootstrapper;
class GameInputController;
} // namespace Assets::Scripts

class AudioController;
class AdsHelper;
class AnalyticsHelper;
class AnimationSource;
class InterstitialSetup;
class CountdownContainer;
class AdsTimerController;
class TransparentCameraProvider;

namespace Core
{
class GameState;

class Context : public Engine::Behaviour
{
public:
    /// Right after the data store (-1000) and before the other components of its object, so that the game state
    /// exists when they begin.
    static constexpr int ExecutionOrder = -900;

    /// What the loader scene wires onto the context's object (the editor references, in their order).
    struct References
    {
        CodeBase::ApplicationLibrary::Data::DataHelper* dataHelper = nullptr;
        CodeBase::ApplicationLibrary::Common::DelayedCallback* delayedCallback = nullptr;
        AudioController* audioController = nullptr;
        AdsHelper* adsHelper = nullptr;
        AnalyticsHelper* analyticsHelper = nullptr;
        std::shared_ptr<Setups::GlobalConfig> setupGlobalConfig;
        Assets::Scripts::Bootstrapper* bootstrapper = nullptr;
        std::shared_ptr<Setups::PlayerAttackSetup> playerAttackSetup;
        std::shared_ptr<Setups::ComicsSetup> comicsSetup;
        std::shared_ptr<Setups::SkillsSetup> skillsSetup;
        std::shared_ptr<InterstitialSetup> interstitialSetup;
        std::shared_ptr<GameUpgradesMap::UpgradesMapSetup> upgradesMapSetup;
        AnimationSource* animationSource = nullptr;
        Assets::Scripts::GameInputController* gameInputController = nullptr;
        std::shared_ptr<Setups::TapsUpgradeSetup> tapsUpgradeSetup;
        std::shared_ptr<Setups::FireballSkinsSetup> fireballSkinsSetup;
        std::shared_ptr<Setups::PrizesSetup> prizesSetup;
        std::shared_ptr<Setups::KingdomConfigs> kingdomConfigs;
        std::shared_ptr<Setups::GlobalMapSceneConfig> globalMapSceneConfig;
        std::shared_ptr<Engine::Template> canvasLoader;
    };

    Context();
    ~Context() override;

    void SetReferences(References references);
    const References& references() const { return _refs; }

    // Getters: valid once InitializeGame has kept the instance (null before).
    static CodeBase::ApplicationLibrary::Data::DataHelper* DataHelper();
    static CodeBase::ApplicationLibrary::Common::DelayedCallback* DelayedCallback();
    static ::AudioController* AudioController();
    static ::AdsHelper* AdsHelper();
    static ::AnalyticsHelper* AnalyticsHelper();
    static ::AnimationSource* AnimationSource();
    static Assets::Scripts::GameInputController* GameInputController();
    static const Engine::Template* CanvasLoaderController();
    static Setups::GlobalConfig* GlobalConfig();
    static Setups::PlayerAttackSetup* PlayerAttackSetup();
    static Setups::ComicsSetup* ComicsSetup();
    static Setups::SkillsSetup* SkillsSetup();
    static ::InterstitialSetup* InterstitialConfig();
    static GameUpgradesMap::UpgradesMapSetup* UpgradesMapSetup();
    static Setups::TapsUpgradeSetup* TapsUpgradeSetup();
    static Setups::FireballSkinsSetup* FireballSkinsSetup();
    static Setups::PrizesSetup* PrizesSetup();
    static Setups::KingdomConfigs* KingdomConfigs();
    static Setups::GlobalMapSceneConfig* GlobalMapSceneConfig();

    static ::CountdownContainer* CountdownContainer();
    static void SetCountdownContainer(::CountdownContainer* value);
    static ::AdsTimerController* AdsTimerController();
    static void SetAdsTimerController(::AdsTimerController* value);
    /// Created with its default constructor on first use.
    static ::TransparentCameraProvider& TransparentCameraProvider();
    static void SetTransparentCameraProvider(std::shared_ptr<::TransparentCameraProvider> value);

    /// How many times the game has been started on this device ("first_session").
    static int counterSession();
    static Context* instance();

    void InitializeGame();
    void LoadGameUtils();
    void SendTechnicalAnalytics(const std::string& stepName);
    static void OnSceneTransition();
    /// A copy of the loading-panel template in the current scene.
    static void SpawnLoadingPanel();

    class SceneManager
    {
    public:
        static SCENES_TYPE CurrentScene();
        /// Sets the current scene, runs the transition and loads the scene; an unmapped type throws
        /// InvalidOperationError("Scene not found") after setting the current scene.
        static void LoadScene(SCENES_TYPE type);
        static std::shared_ptr<Engine::AsyncOperation> LoadSceneAsync(SCENES_TYPE type);
        static std::shared_ptr<Engine::AsyncOperation> LoadHomeScene();

        /// The scene names of LoadScene and LoadSceneAsync ("" when the type has none).
        static std::string_view SceneName(SCENES_TYPE type);
        static std::string_view AsyncSceneName(SCENES_TYPE type);

        /// Back to LOADER (a fresh start of the game).
        static void Reset();
    };

    /// Forgets the kept instance and the static references (between tests and on a full restart).
    static void ResetStatics();
    /// Drops the game state the kept context owns (a full restart); Core::State() throws until a context makes
    /// the next one.
    static void DropGameState();

protected:
    void OnBegin() override;
    void OnDestroy() override;

private:
    Engine::Routine GameSecondsTimer();
    void OnSceneLoaded(Engine::Scene& scene);
    void OnSceneUnloaded(Engine::Scene& scene);

    References _refs;
    std::unique_ptr<GameState> _gameState;
    Engine::WaitSeconds _secondsTimer{1.0f};
    Engine::Delegate<void(Engine::Scene&)> _loadedHook;
    Engine::Delegate<void(Engine::Scene&)> _unloadedHook;
    bool _hooksRegistered = false;
};
} // namespace Core
